#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ByteWriter.h"
#include "game/records/WireValues.h"
#include "game/rpc/RpcValues.h"

/// The argument codec: values to an argument block and back. docs/protocol.md has the forms.
namespace pelor::BinaryProtocolProvider {

/// Each appends one argument of a request, or returns false if its count would not fit.
bool serializeObject(int value, ByteWriter& out);
bool serializeObject(const std::string& text, ByteWriter& out);
bool serializeObject(EntityId id, ByteWriter& out);
bool serializeObject(Int64 value, ByteWriter& out);
bool serializeObject(const std::vector<int>& list, ByteWriter& out);

/// Fills in the byte count that `block` begins with. None if the values are too many for it.
std::optional<Bytes> closeBlock(ByteWriter& block);

/// The argument block of a request, with its count. None if the wire cannot carry the arguments.
template <class... Args>
std::optional<Bytes> encodeArguments(const Args&... args) {
  ByteWriter block;
  block.writeU16(0);
  if (!(serializeObject(args, block) && ...)) return std::nullopt;
  return closeBlock(block);
}

template <class T>
void decodeVariant(ByteReader& in, RpcValues& values) {
  if (in.atEnd()) return;
  T value{};
  readValue(in, value);
  values.add(std::move(value));
}

/// Reads a block that has been cut out by its count. It may end before any value, and what follows
/// the last one is ignored. Throws `Error` if it ends inside a value.
template <class... Ts>
RpcValues decodeArguments(ByteView block) {
  [[maybe_unused]] ByteReader in(block);
  RpcValues values;
  values.reserve(sizeof...(Ts));
  (decodeVariant<Ts>(in, values), ...);
  return values;
}

}  // namespace pelor::BinaryProtocolProvider
