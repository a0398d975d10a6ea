#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// The number rules. The server computes by the same ones, so a plain cast from double, std::round
// and signed overflow have no place where a result can reach the player or the wire.

namespace pelor {

namespace detail {
std::uint32_t wrapToUint32(double value);
}

/// Cuts toward zero and wraps modulo 2^32. NaN and the infinities give 0.
inline std::int32_t toInt32(double value) {
  if (value > -2147483649.0 && value < 2147483648.0) return static_cast<std::int32_t>(value);
  return static_cast<std::int32_t>(detail::wrapToUint32(value));
}

inline std::uint32_t toUint32(double value) {
  return static_cast<std::uint32_t>(toInt32(value));
}

/// Halves go up, also below zero: -2.5 gives -2.
inline double roundHalfUp(double value) {
  return std::floor(value + 0.5);
}
inline std::int32_t roundToInt32(double value) {
  return toInt32(roundHalfUp(value));
}

constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(std::int64_t{a} + b);
}

constexpr std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(std::int64_t{a} - b);
}

constexpr std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(std::int64_t{a} * b);
}

/// The shortest text that reads back as `value`, in any locale: "3", "0.1", "-Infinity", "NaN".
/// Sizes from 1e21 and below 1e-6 are written with an exponent, as "1e+21" and "1.5e-7".
std::string formatNumber(double value);

/// Reads a whole text as a decimal number, or as a hexadecimal one after "0x". Surrounding blanks
/// are ignored; an empty text is 0, and anything else is NaN.
double parseNumber(std::string_view text);

}  // namespace pelor
