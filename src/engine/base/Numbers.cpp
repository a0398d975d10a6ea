/*
 * Converts between doubles and text, and wraps doubles to 32 bits. Parsing strips blanks and one
 * sign, then leaves the rest to parseUnsigned; formatting picks fixed or exponent notation by
 * size.
 */
#include "engine/base/Numbers.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/base/Strings.h"

namespace pelor {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

std::string shortest(double value, std::chars_format format) {
  std::array<char, 40> buffer{};
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format).ptr};
}

std::string withExponent(double value) {
  std::string text = shortest(value, std::chars_format::scientific);
  // Skips the 'e' and the sign that always follows it. The exponent has at least two digits, so
  // 1e-07 becomes 1e-7, while 1e+21 stays.
  const std::size_t exponentDigits = text.find('e') + 2;
  if (text[exponentDigits] == '0') text.erase(exponentDigits, 1);
  return text;
}

double parseUnsigned(std::string_view text) {
  if (text == "Infinity") return std::numeric_limits<double>::infinity();

  const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
  if (hexadecimal) text.remove_prefix(2);
  // from_chars alone would also take a second sign, "inf" and "nan".
  const char* alphabet = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
  // The caller has already taken one sign, so "--5" is not a number. The signs in the alphabet are
  // for exponents.
  if (text.starts_with('-') || text.find_first_not_of(alphabet) != text.npos) return notANumber;

  double value = 0;
  const char* end = text.data() + text.size();
  const auto format = hexadecimal ? std::chars_format::hex : std::chars_format::general;
  const auto [stop, error] = std::from_chars(text.data(), end, value, format);
  // The whole text must be used up: "1.2.3" stops at the second point and gives NaN.
  return error == std::errc() && stop == end ? value : notANumber;
}

}  // namespace

std::uint32_t detail::wrapToUint32(double value) {
  if (!std::isfinite(value)) return 0;
  // The remainder fits a signed 64-bit integer, whose conversion to unsigned wraps: -1 gives
  // 4294967295. Casting a negative double straight to unsigned would be undefined.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

std::string formatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, and keeps zero out of the exponent branch below.
  if (value == 0) return "0";
  const double size = std::abs(value);
  if (size >= 1e21 || size < 1e-6) return withExponent(value);
  return shortest(value, std::chars_format::fixed);
}

double parseNumber(std::string_view text) {
  text = trim(text);
  if (text.empty()) return 0;
  if (text.starts_with('-')) return -parseUnsigned(text.substr(1));
  return parseUnsigned(text.substr(text.starts_with('+') ? 1 : 0));
}

}  // namespace pelor
