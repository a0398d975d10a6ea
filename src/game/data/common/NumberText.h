#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelor::Common {

/// Puts a zero before a value below 10.
std::string addzero(int value);

/// Hundredths with one decimal: 1234 gives "12.3". Halves go up.
std::string formatAptitude(int aptitude);

/// An amount and the name of what it counts, with a blank between: "2 Minor Elixir". Without a name
/// it is the bare amount.
std::string amountOf(std::int64_t amount, std::string_view unit);

/// An amount of a currency within a sentence: "10000 silver". The sheet names a currency as a
/// label would, with a capital, which the sentence does not keep.
std::string amountOfCurrency(std::int64_t amount, std::string_view currency);

/// A count of something named, as the rewards' lines write it: "Silver ×3000".
std::string timesOf(std::string_view name, std::int64_t count);

/// Shortens amounts from 100,000 to thousands, and from 1,000,000 to millions.
std::string getCurrencyNumber(std::int64_t amount);

/// 0 to 99 in number words, as "three ten five" without blanks. 0 has none. From 100 on, digits.
std::string getChineseNum(int n);

}  // namespace pelor::Common
