/*
 * Splits, trims and converts the small pieces of text that source files are made of. The parse
 * functions for numbers and colours accept a text only as a whole and otherwise throw with its
 * location. Numbers and colours can also be written back as text.
 */
#include "tools/content/source/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace pelor::content {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Values outside 0 to 1 are clamped first, so the result always fits two hex digits; 0.5 gives
// 127.5 and rounds to 128.
int toByte(double channel) {
  return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

// from_chars stops quietly at the first character it can't use, so the end must be compared as
// well: "12px" fails, as do an empty text and a value out of range.
template <typename Number, typename... Base>
bool readWhole(std::string_view text, Number& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::string Color::text() const {
  const std::string rgb =
      fmt::format("#{:02x}{:02x}{:02x}", toByte(red), toByte(green), toByte(blue));
  return alpha < 1 ? fmt::format("{}{:02x}", rgb, toByte(alpha)) : rgb;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // `<=` keeps the empty piece after a final separator: "a,," gives "a", "" and "", and an empty
  // text gives one empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (const char c : text) {
    if (!quoted && kBlanks.find(c) != std::string_view::npos) {
      inWord = false;
      continue;
    }
    // A quote opens a word even if nothing follows in it, so `""` is an empty word. Quotes may
    // also start within a word: `a"b c"d` is the single word `ab cd`.
    if (!inWord) words.emplace_back();
    inWord = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  return words;
}

std::vector<std::string> splitCells(std::string_view row) {
  std::vector<std::string> cells(1);
  for (size_t i = 0; i < row.size(); ++i) {
    // Only a backslash before a bar is dropped; others stay in the cell.
    if (row.substr(i).starts_with("\\|")) {
      cells.back() += row[++i];
    } else if (row[i] == '|') {
      cells.emplace_back();
    } else {
      cells.back() += row[i];
    }
  }
  for (std::string& cell : cells) cell = std::string(trimmed(cell));
  return cells;
}

std::string unescaped(std::string_view text) {
  // The two strings are paired by index, so they must keep the same length and order.
  constexpr std::string_view kLetters = "ns\\";
  constexpr std::string_view kMeanings = "\n \\";
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool escapes = text[i] == '\\' && i + 1 < text.size();
    const size_t letter = escapes ? kLetters.find(text[i + 1]) : std::string_view::npos;
    // An unknown escape such as "\q", or a backslash at the very end, is kept unchanged.
    if (letter == std::string_view::npos) {
      result += text[i];
    } else {
      result += kMeanings[letter];
      ++i;
    }
  }
  return result;
}

std::optional<double> tryNumber(std::string_view text) {
  double value = 0;
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!readWhole(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

double parseNumber(std::string_view text, const Location& where) {
  if (const auto value = tryNumber(text)) return *value;
  throw SourceError(where, fmt::format("'{}' is not a number", text));
}

int32_t parseInteger(std::string_view text, const Location& where) {
  int32_t value = 0;
  if (readWhole(text, value)) return value;
  throw SourceError(where, fmt::format("'{}' is not a 32-bit whole number", text));
}

std::vector<double> parseNumbers(std::string text, size_t count, const Location& where) {
  std::ranges::replace(text, ',', ' ');
  std::vector<double> numbers;
  for (const std::string& word : splitWords(text)) numbers.push_back(parseNumber(word, where));
  if (numbers.size() != count) {
    throw SourceError(where, fmt::format("expected {} number(s), not '{}'", count, text));
  }
  return numbers;
}

Color parseColor(std::string_view text, const Location& where) {
  std::string digits;
  if (text.starts_with('#')) {
    // Up to four digits are the short form, in which each digit is doubled: "#fc0" becomes
    // "ffcc00" and then, with the default alpha, "ffcc00ff". Wrong lengths end up with other than
    // 8 digits and fail below.
    const size_t copies = text.size() <= std::string_view("#rgba").size() ? 2 : 1;
    for (const char digit : text.substr(1)) digits.append(copies, digit);
  }
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  if (digits.size() != 8 || !readWhole(digits, rgba, 16)) {
    throw SourceError(where, fmt::format("'{}' is not a colour such as #ffcc00", text));
  }
  // Red is in the highest byte. For "ffcc00ff" green is 0xcc, so 204 / 255 = 0.8.
  const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

std::string formatNumber(double value) {
  constexpr double kPrecision = 10000;
  // Adding zero turns -0 into 0.
  return fmt::format("{}", std::round(value * kPrecision) / kPrecision + 0.0);
}

}  // namespace pelor::content
