/*
 * Holds the writer's parts that add or overwrite runs of bytes. Both append and patch put the
 * lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
 */
#include "engine/base/ByteWriter.h"

#include "engine/base/Error.h"

namespace pelor {

void ByteWriter::writeBytes(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeShortText(std::string_view text) {
  // Checked before anything is written, so a refused text leaves the buffer as it was.
  if (!std::in_range<std::uint16_t>(text.size())) {
    throw Error("a text of {} bytes is too long for a 16-bit length", text.size());
  }
  writeU16(static_cast<std::uint16_t>(text.size()));
  writeText(text);
}

void ByteWriter::append(std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) writeU8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::patch(std::size_t position, std::uint64_t value, std::size_t width) {
  // The position is compared first so that the subtraction cannot wrap. With 10 bytes, 4 at
  // position 8 fail, as 4 > 2.
  if (position > size() || width > size() - position) {
    throw Error("cannot patch {} bytes at {} of {}", width, position, size());
  }
  for (std::size_t i = 0; i < width; ++i) {
    bytes_[position + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

}  // namespace pelor
