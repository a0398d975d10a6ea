/*
 * Turns numbers into display text, taking the number words and unit words from Lang.
 */
#include "game/data/common/NumberText.h"

#include <array>

#include <fmt/core.h>

#include "engine/base/Numbers.h"
#include "game/data/Lang.h"

namespace pelor::Common {
namespace {

std::string digitWord(int digit) {
  static constexpr std::array words = {Lang::One, Lang::Two,   Lang::Three, Lang::Four, Lang::Five,
                                       Lang::Six, Lang::Seven, Lang::Eight, Lang::Nine};
  // Zero gives an empty string. The digit must not exceed 9; getChineseNum ensures this by
  // handling 100 and above first.
  return digit > 0 ? words[digit - 1]() : std::string();
}

}  // namespace

std::string addzero(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string formatAptitude(int aptitude) {
  // Rounds to whole tenths first, so that the format has nothing left to round: 1235 becomes
  // 123.5, then 124, and prints as 12.4.
  return fmt::format("{:.1f}", roundHalfUp(aptitude / 10.0) / 10);
}

std::string amountOf(std::int64_t amount, std::string_view unit) {
  std::string text = std::to_string(amount);
  if (!unit.empty()) text.append(" ").append(unit);
  return text;
}

std::string amountOfCurrency(std::int64_t amount, std::string_view currency) {
  std::string text = amountOf(amount, currency);
  if (!currency.empty()) {
    // The text ends with the currency, so this is the first byte of its name. Only A to Z are
    // changed, which leaves a multi-byte letter intact.
    char& first = text[text.size() - currency.size()];
    if (first >= 'A' && first <= 'Z') first = static_cast<char>(first - 'A' + 'a');
  }
  return text;
}

std::string timesOf(std::string_view name, std::int64_t count) {
  return fmt::format("{} ×{}", name, count);
}

std::string getCurrencyNumber(std::int64_t amount) {
  // Despite their names, the two keys hold the words for million and thousand.
  if (amount >= 1'000'000) return std::to_string(amount / 1'000'000) + Lang::HundredMillion();
  // Integer division drops the rest instead of rounding, so 199,999 is shown as 199 thousand.
  if (amount >= 100'000) return std::to_string(amount / 1'000) + Lang::TenThousand();
  return std::to_string(amount);
}

std::string getChineseNum(int n) {
  // A value from the server may be of any size: from 100 on it is written in digits.
  if (n >= 100) return std::to_string(n);
  const int tens = n / 10;
  std::string text;
  // The word for the tens digit is left out when it is 1: 15 gives "ten five", while 20 gives "two
  // ten" with nothing after it.
  if (tens > 1) text += digitWord(tens);
  if (tens > 0) text += Lang::Ten();
  return text + digitWord(n % 10);
}

}  // namespace pelor::Common
