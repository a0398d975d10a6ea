#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/source/SourceError.h"

namespace pelor::content {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  /// "#rrggbb", or "#rrggbbaa" when it is not opaque.
  std::string text() const;
};

std::string_view trimmed(std::string_view text);

/// The trimmed pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// Splits at blanks. Blanks between double quotes stay; the quotes themselves are dropped.
std::vector<std::string> splitWords(std::string_view text);

/// The cells of a table row, which are separated by "|". "\|" is a bar inside a cell.
std::vector<std::string> splitCells(std::string_view row);

/// Resolves "\n", "\s" (a blank that survives trimming) and "\\".
std::string unescaped(std::string_view text);

std::optional<double> tryNumber(std::string_view text);

/// These throw a SourceError at `where` when the text is something else.
double parseNumber(std::string_view text, const Location& where);
int32_t parseInteger(std::string_view text, const Location& where);
/// Exactly `count` numbers, separated by blanks or commas.
std::vector<double> parseNumbers(std::string text, size_t count, const Location& where);
/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
Color parseColor(std::string_view text, const Location& where);

/// The number rounded to four decimals, without trailing zeros.
std::string formatNumber(double value);

}  // namespace pelor::content
