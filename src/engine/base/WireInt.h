#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace pelor {

/// An integer that the server sent: a field of a record, or a value of a push or a reply. It may
/// be any of the 2^32 values, so its arithmetic wraps and a division by zero gives 0. It turns by
/// itself into an `int` or a `double` only; as a size, an unsigned, a 64-bit count or an index it
/// does not compile, and says its bound instead: `count`, `index`, `at`. `value()` is the plain
/// int, for display, equality and passing on.
class WireInt {
 public:
  constexpr WireInt() = default;
  constexpr WireInt(std::int32_t value) : value_(value) {}
  /// A double becomes one by the number rules (toInt32), never by a cast.
  template <std::floating_point T>
  WireInt(T) = delete;

  constexpr std::int32_t value() const { return value_; }
  constexpr operator std::int32_t() const { return value_; }
  /// Exact: every int is a double.
  constexpr operator double() const { return value_; }
  template <class T>
    requires std::is_arithmetic_v<T>
  operator T() const = delete;
  constexpr explicit operator bool() const { return value_ != 0; }

  /// As a number of things: 0 for a negative value, and at most `cap`.
  constexpr std::size_t count(std::size_t cap) const {
    if (value_ <= 0) return 0;
    const auto count = static_cast<std::size_t>(value_);
    return count < cap ? count : cap;
  }
  /// As a position in something of `size` elements; none if outside it.
  constexpr std::optional<std::size_t> index(std::size_t size) const {
    if (value_ < 0 || static_cast<std::size_t>(value_) >= size) return std::nullopt;
    return static_cast<std::size_t>(value_);
  }
  /// The element of `list` at this position, or null if there is none.
  template <class List>
  constexpr auto at(List& list) const -> decltype(&list[0]) {
    const auto position = index(list.size());
    return position ? &list[*position] : nullptr;
  }
  template <class T, std::size_t N>
  constexpr T* at(T (&list)[N]) const {
    const auto position = index(N);
    return position ? &list[*position] : nullptr;
  }

  constexpr WireInt& operator+=(WireInt other) { return *this = *this + other; }
  constexpr WireInt& operator-=(WireInt other) { return *this = *this - other; }
  constexpr WireInt& operator*=(WireInt other) { return *this = *this * other; }
  constexpr WireInt& operator/=(WireInt other) { return *this = *this / other; }
  constexpr WireInt& operator%=(WireInt other) { return *this = *this % other; }
  constexpr WireInt& operator&=(WireInt other) { return *this = value_ & other.value_; }
  constexpr WireInt& operator|=(WireInt other) { return *this = value_ | other.value_; }
  constexpr WireInt& operator^=(WireInt other) { return *this = value_ ^ other.value_; }
  constexpr WireInt& operator++() { return *this += 1; }
  constexpr WireInt& operator--() { return *this -= 1; }
  constexpr WireInt operator++(int) { return std::exchange(*this, *this + 1); }
  constexpr WireInt operator--(int) { return std::exchange(*this, *this - 1); }
  constexpr WireInt operator-() const { return WireInt() - *this; }

  friend constexpr WireInt operator+(WireInt a, WireInt b) {
    return wrap(std::int64_t{a.value_} + b.value_);
  }
  friend constexpr WireInt operator-(WireInt a, WireInt b) {
    return wrap(std::int64_t{a.value_} - b.value_);
  }
  friend constexpr WireInt operator*(WireInt a, WireInt b) {
    return wrap(std::int64_t{a.value_} * b.value_);
  }
  /// 0 for a zero divisor.
  friend constexpr WireInt operator/(WireInt a, WireInt b) {
    return b.value_ == 0 ? WireInt() : wrap(std::int64_t{a.value_} / b.value_);
  }
  friend constexpr WireInt operator%(WireInt a, WireInt b) {
    return b.value_ == 0 ? WireInt() : wrap(std::int64_t{a.value_} % b.value_);
  }
  friend constexpr WireInt operator+(WireInt a, int b) { return a + WireInt(b); }
  friend constexpr WireInt operator-(WireInt a, int b) { return a - WireInt(b); }
  friend constexpr WireInt operator*(WireInt a, int b) { return a * WireInt(b); }
  friend constexpr WireInt operator/(WireInt a, int b) { return a / WireInt(b); }
  friend constexpr WireInt operator%(WireInt a, int b) { return a % WireInt(b); }
  friend constexpr WireInt operator+(int a, WireInt b) { return WireInt(a) + b; }
  friend constexpr WireInt operator-(int a, WireInt b) { return WireInt(a) - b; }
  friend constexpr WireInt operator*(int a, WireInt b) { return WireInt(a) * b; }
  friend constexpr WireInt operator/(int a, WireInt b) { return WireInt(a) / b; }
  friend constexpr WireInt operator%(int a, WireInt b) { return WireInt(a) % b; }
  /// The bitwise operators, spelt out: with only the conversions, clang finds a built-in operator
  /// for each integer type that the deleted conversions name, and cannot choose among them.
  friend constexpr WireInt operator&(WireInt a, WireInt b) { return a.value_ & b.value_; }
  friend constexpr WireInt operator|(WireInt a, WireInt b) { return a.value_ | b.value_; }
  friend constexpr WireInt operator^(WireInt a, WireInt b) { return a.value_ ^ b.value_; }
  friend constexpr WireInt operator&(WireInt a, int b) { return a.value_ & b; }
  friend constexpr WireInt operator|(WireInt a, int b) { return a.value_ | b; }
  friend constexpr WireInt operator^(WireInt a, int b) { return a.value_ ^ b; }
  friend constexpr WireInt operator&(int a, WireInt b) { return a & b.value_; }
  friend constexpr WireInt operator|(int a, WireInt b) { return a | b.value_; }
  friend constexpr WireInt operator^(int a, WireInt b) { return a ^ b.value_; }
  constexpr WireInt operator~() const { return ~value_; }
  /// Adding one to a plain int wraps too.
  friend constexpr int& operator+=(int& a, WireInt b) { return a = (WireInt(a) + b).value_; }
  friend constexpr int& operator-=(int& a, WireInt b) { return a = (WireInt(a) - b).value_; }
  friend constexpr int& operator*=(int& a, WireInt b) { return a = (WireInt(a) * b).value_; }
  template <std::floating_point T>
  friend constexpr T operator+(WireInt a, T b) {
    return a.value_ + b;
  }
  template <std::floating_point T>
  friend constexpr T operator-(WireInt a, T b) {
    return a.value_ - b;
  }
  template <std::floating_point T>
  friend constexpr T operator*(WireInt a, T b) {
    return a.value_ * b;
  }
  template <std::floating_point T>
  friend constexpr T operator/(WireInt a, T b) {
    return a.value_ / b;
  }
  template <std::floating_point T>
  friend constexpr T operator+(T a, WireInt b) {
    return a + b.value_;
  }
  template <std::floating_point T>
  friend constexpr T operator-(T a, WireInt b) {
    return a - b.value_;
  }
  template <std::floating_point T>
  friend constexpr T operator*(T a, WireInt b) {
    return a * b.value_;
  }
  template <std::floating_point T>
  friend constexpr T operator/(T a, WireInt b) {
    return a / b.value_;
  }
  /// A shift by a wire value is undefined past 31: shift value() by a checked amount.
  friend void operator<<(int, WireInt) = delete;
  friend void operator>>(int, WireInt) = delete;

  friend constexpr bool operator==(WireInt, WireInt) = default;
  friend constexpr auto operator<=>(WireInt, WireInt) = default;
  /// Compares by value with any integer, also unsigned ones: -1 is below every size.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  friend constexpr bool operator==(WireInt a, T b) {
    return std::cmp_equal(a.value_, b);
  }
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  friend constexpr std::strong_ordering operator<=>(WireInt a, T b) {
    if (std::cmp_less(a.value_, b)) return std::strong_ordering::less;
    return std::cmp_equal(a.value_, b) ? std::strong_ordering::equal
                                       : std::strong_ordering::greater;
  }
  template <std::floating_point T>
  friend constexpr bool operator==(WireInt a, T b) {
    return a.value_ == b;
  }
  template <std::floating_point T>
  friend constexpr std::partial_ordering operator<=>(WireInt a, T b) {
    return a.value_ <=> b;
  }

 private:
  static constexpr WireInt wrap(std::int64_t value) {
    return WireInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
  }

  std::int32_t value_ = 0;
};

/// `part` of `whole` from 0 to 1, as a bar fills: 0 if `whole` is not above 0.
constexpr double fraction(WireInt part, WireInt whole) {
  if (whole <= 0 || part <= 0) return 0;
  return part >= whole ? 1 : static_cast<double>(part.value()) / whole.value();
}

}  // namespace pelor

// With an int, it makes a WireInt: what lets the algorithms of std::ranges compare the two.
template <>
struct std::common_type<pelor::WireInt, int> {
  using type = pelor::WireInt;
};
template <>
struct std::common_type<int, pelor::WireInt> {
  using type = pelor::WireInt;
};
template <template <class> class TQ, template <class> class UQ>
struct std::basic_common_reference<pelor::WireInt, int, TQ, UQ> {
  using type = pelor::WireInt;
};
template <template <class> class TQ, template <class> class UQ>
struct std::basic_common_reference<int, pelor::WireInt, TQ, UQ> {
  using type = pelor::WireInt;
};
