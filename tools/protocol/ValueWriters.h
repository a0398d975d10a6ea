#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ByteWriter.h"
#include "engine/base/Ref.h"
#include "engine/base/WireInt.h"
#include "game/data/EntityId.h"
#include "game/data/Int64.h"
#include "tools/protocol/RecordWriters.h"

// The forms in which a server sends values: the opposite of game/records/WireValues.h.

namespace pelor::server {

/// An unsigned LEB128 number.
inline void writeListCount(ByteWriter& out, std::size_t count) {
  constexpr std::size_t continues = 0x80;
  for (; count >= continues; count /= continues) {
    out.writeU8(static_cast<std::uint8_t>(count | continues));
  }
  out.writeU8(static_cast<std::uint8_t>(count));
}

inline void writeValue(ByteWriter& out, int value) {
  out.writeI32(value);
}
inline void writeValue(ByteWriter& out, WireInt value) {
  out.writeI32(value);
}
inline void writeValue(ByteWriter& out, bool value) {
  out.writeBool(value);
}
inline void writeValue(ByteWriter& out, const std::string& text) {
  out.writeShortText(text);
}
inline void writeValue(ByteWriter& out, EntityId id) {
  id.serialize(out);
}
inline void writeValue(ByteWriter& out, Int64 value) {
  value.serialize(out);
}

template <class Record>
void writeValue(ByteWriter& out, const Ref<Record>& record) {
  out.writeBool(static_cast<bool>(record));
  if (record) writeFields(out, *record);
}

template <class Element>
void writeValue(ByteWriter& out, const std::vector<Element>& list) {
  writeListCount(out, list.size());
  for (std::size_t i = 0; i < list.size(); ++i) writeValue(out, list[i]);
}

/// Writes one value of a block, and tells whether the block goes on.
template <class T>
bool writeBlockValue(ByteWriter& out, const T& value) {
  writeValue(out, value);
  return true;
}

/// An absent list ends its block.
template <class List>
bool writeBlockValue(ByteWriter& out, const std::optional<List>& list) {
  return list && writeBlockValue(out, *list);
}

/// The values of a reply or push, without the block's count.
template <class... Ts>
Bytes encodeValues(const Ts&... values) {
  ByteWriter out;
  static_cast<void>((writeBlockValue(out, values) && ...));
  return out.take();
}

}  // namespace pelor::server
