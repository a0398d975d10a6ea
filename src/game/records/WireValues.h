#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ByteReader.h"
#include "engine/base/Ref.h"
#include "engine/base/WireInt.h"
#include "game/data/EntityId.h"
#include "game/data/Int64.h"

// The forms in which values come from the server. Every reader throws `Error` on bad bytes.

namespace pelor {

/// An unsigned LEB128 number of at most five bytes and 32 bits.
std::uint32_t readUnsignedAutoInt(ByteReader& in);

/// The length of a list. It never exceeds the bytes left, since each element takes at least one.
std::size_t readListCount(ByteReader& in);

inline void readValue(ByteReader& in, int& value) {
  value = in.readI32();
}
inline void readValue(ByteReader& in, WireInt& value) {
  value = in.readI32();
}
inline void readValue(ByteReader& in, bool& value) {
  value = in.readBool();
}
inline void readValue(ByteReader& in, double& value) {
  value = in.readF64();
}
inline void readValue(ByteReader& in, std::string& value) {
  value = in.readShortText();
}
inline void readValue(ByteReader& in, EntityId& value) {
  value = EntityId::deserialize(in);
}
inline void readValue(ByteReader& in, Int64& value) {
  value = Int64::deserialize(in);
}

/// A record behind its presence byte.
template <class Record>
void readValue(ByteReader& in, Ref<Record>& record) {
  record = in.readBool() ? make<Record>() : Ref<Record>();
  if (record) record->deserialize(in);
}

template <class Element>
void readValue(ByteReader& in, std::vector<Element>& list) {
  list = std::vector<Element>(readListCount(in));
  for (std::size_t i = 0; i < list.size(); ++i) readValue(in, list[i]);
}

/// A list is only ever absent because its block has ended, so one that is read is present.
template <class List>
void readValue(ByteReader& in, std::optional<List>& list) {
  readValue(in, list.emplace());
}

}  // namespace pelor
