#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Bytes.h"

namespace pelor {

/// Reads little-endian values from bytes that it does not own.
///
/// A read past the end throws `Error` before it allocates anything, so a length from outside can
/// be passed in as it came.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return remaining() == 0; }

  void seek(std::size_t position);
  void skip(std::size_t count) { readBytes(count); }

  bool readBool() { return readU8() != 0; }
  std::uint8_t readU8() { return readUnsigned<std::uint8_t>(); }
  std::uint16_t readU16() { return readUnsigned<std::uint16_t>(); }
  std::uint32_t readU32() { return readUnsigned<std::uint32_t>(); }
  std::uint64_t readU64() { return readUnsigned<std::uint64_t>(); }
  std::int8_t readI8() { return static_cast<std::int8_t>(readU8()); }
  std::int16_t readI16() { return static_cast<std::int16_t>(readU16()); }
  std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
  std::int64_t readI64() { return static_cast<std::int64_t>(readU64()); }
  float readF32() { return std::bit_cast<float>(readU32()); }
  double readF64() { return std::bit_cast<double>(readU64()); }

  /// A view into the reader's bytes.
  ByteView readBytes(std::size_t count) {
    if (count > remaining()) throwPastEnd(count);
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  std::string readText(std::size_t byteCount) { return std::string(asText(readBytes(byteCount))); }
  /// A text behind its 16-bit length in bytes.
  std::string readShortText() { return readText(readU16()); }

 private:
  template <class T>
  T readUnsigned() {
    const std::uint8_t* bytes = readBytes(sizeof(T)).data();
    T value = 0;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{bytes[i]} << (8 * i));
    return value;
  }

  [[noreturn]] void throwPastEnd(std::size_t count) const;

  ByteView bytes_;
  std::size_t position_ = 0;
};

}  // namespace pelor
