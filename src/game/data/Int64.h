#pragma once

#include <compare>
#include <cstdint>

namespace pelor {

class ByteReader;
class ByteWriter;

/// The protocol's 64-bit integer, which carries times. It is read as unsigned.
class Int64 {
 public:
  constexpr Int64() = default;
  constexpr explicit Int64(std::uint64_t value) : value_(value) {}

  /// Exact for whole numbers from 0 to 2^53. Otherwise each 32-bit word is cut and wrapped.
  static Int64 fromNumber(double number);

  static Int64 deserialize(ByteReader& input);
  void serialize(ByteWriter& output) const;

  constexpr std::uint64_t value() const { return value_; }
  constexpr double toNumber() const { return static_cast<double>(value_); }

  constexpr auto operator<=>(const Int64&) const = default;

 private:
  std::uint64_t value_ = 0;
};

}  // namespace pelor
