#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/Bytes.h"

namespace pelor {

/// Appends little-endian values to a buffer of its own.
class ByteWriter {
 public:
  std::size_t size() const { return bytes_.size(); }
  const Bytes& bytes() const { return bytes_; }
  /// Hands over what was written and starts again.
  Bytes take() { return std::exchange(bytes_, {}); }

  void writeBool(bool value) { writeU8(value ? 1 : 0); }
  void writeU8(std::uint8_t value) { bytes_.push_back(value); }
  void writeU16(std::uint16_t value) { append(value, sizeof value); }
  void writeU32(std::uint32_t value) { append(value, sizeof value); }
  void writeU64(std::uint64_t value) { append(value, sizeof value); }
  void writeI8(std::int8_t value) { writeU8(static_cast<std::uint8_t>(value)); }
  void writeI16(std::int16_t value) { writeU16(static_cast<std::uint16_t>(value)); }
  void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
  void writeI64(std::int64_t value) { writeU64(static_cast<std::uint64_t>(value)); }
  void writeF32(float value) { writeU32(std::bit_cast<std::uint32_t>(value)); }
  void writeF64(double value) { writeU64(std::bit_cast<std::uint64_t>(value)); }

  void writeBytes(ByteView bytes);
  void writeText(std::string_view text) { writeBytes(asBytes(text)); }
  /// A text behind its 16-bit length in bytes. Throws `Error` if it is too long for that.
  void writeShortText(std::string_view text);

  /// Fills in a value that was written earlier, such as a length. Throws `Error` past the end.
  void patchU16(std::size_t position, std::uint16_t value) { patch(position, value, sizeof value); }
  void patchU32(std::size_t position, std::uint32_t value) { patch(position, value, sizeof value); }

 private:
  void append(std::uint64_t value, std::size_t width);
  void patch(std::size_t position, std::uint64_t value, std::size_t width);

  Bytes bytes_;
};

}  // namespace pelor
