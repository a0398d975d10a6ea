/*
 * Writes request arguments one after another and then fills in the block's byte count. Each size
 * is checked before it is narrowed, so an oversized value is refused, not cut short.
 */
#include "game/rpc/BinaryProtocolProvider.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace pelor::BinaryProtocolProvider {

bool serializeObject(int value, ByteWriter& out) {
  out.writeI32(value);
  return true;
}

bool serializeObject(const std::string& text, ByteWriter& out) {
  if (!std::in_range<std::uint16_t>(text.size())) return false;
  out.writeShortText(text);
  return true;
}

bool serializeObject(EntityId id, ByteWriter& out) {
  id.serialize(out);
  return true;
}

bool serializeObject(Int64 value, ByteWriter& out) {
  value.serialize(out);
  return true;
}

bool serializeObject(const std::vector<int>& list, ByteWriter& out) {
  // A request list has a one-byte count, so 255 elements at most, unlike the variable-length count
  // of lists that are read.
  if (!std::in_range<std::uint8_t>(list.size())) return false;
  out.writeU8(static_cast<std::uint8_t>(list.size()));
  for (const int element : list) out.writeI32(element);
  return true;
}

std::optional<Bytes> closeBlock(ByteWriter& block) {
  // The block must begin with the two-byte placeholder, which is not counted: a lone `int` makes 6
  // bytes and a count of 4.
  const std::size_t count = block.size() - sizeof(std::uint16_t);
  if (!std::in_range<std::uint16_t>(count)) return std::nullopt;
  block.patchU16(0, static_cast<std::uint16_t>(count));
  return block.take();
}

}  // namespace pelor::BinaryProtocolProvider
