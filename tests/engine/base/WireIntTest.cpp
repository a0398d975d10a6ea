/*
 * Pins down how WireInt, a signed 32-bit number, behaves where a plain int would be undefined or
 * would convert unnoticed. The concepts and static_asserts fix at compile time which conversions
 * and operators exist, so a forbidden one that starts to compile breaks the build. The tests then
 * cover the values: wrapping arithmetic, bit masks, comparison by value, and the bounded ways to a
 * size or an element, which are count, index and at.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/WireInt.h"

namespace pelor {
namespace {

// What must not compile: a wire value that becomes a size, an unsigned, a 64-bit count or an index
// by itself, or a shift by it.
template <class To>
void take(To);
// take has a declaration but no body, which is enough inside a requires expression. Naming To
// leaves only the implicit conversion of the argument to be judged, so an explicit one does not
// count.
template <class From, class To>
concept Converts = requires(From from) { take<To>(from); };
template <class List, class Index>
concept Indexes = requires(List list, Index index) { list[index]; };
template <class A, class B>
concept Adds = requires(A a, B b) { a + b; };
template <class A, class B>
concept Masks = requires(A a, B b) { a & b; };
template <class A, class B>
concept Shifts = requires(A a, B b) { a << b; };

static_assert(Converts<WireInt, int> && Converts<WireInt, double> && Converts<int, WireInt>);
static_assert(!Converts<WireInt, std::size_t> && !Converts<WireInt, unsigned>);
static_assert(!Converts<WireInt, std::int64_t> && !Converts<WireInt, std::ptrdiff_t>);
static_assert(!Converts<WireInt, bool> && !Converts<double, WireInt>);
static_assert(!std::is_constructible_v<std::vector<int>, WireInt>);
static_assert(!std::is_constructible_v<std::string, WireInt, char>);
static_assert(!Indexes<std::vector<int>, WireInt> && !Indexes<const int*, WireInt>);
static_assert(!Indexes<std::array<int, 3>, WireInt>);
static_assert(!Adds<WireInt, std::size_t> && !Adds<WireInt, std::int64_t>);
static_assert(!Shifts<int, WireInt>);
static_assert(!Masks<WireInt, std::size_t> && !Masks<std::int64_t, WireInt>);
static_assert(std::is_same_v<decltype(WireInt() & 1), WireInt>);
static_assert(std::is_same_v<decltype(1 | WireInt()), WireInt>);
static_assert(std::is_same_v<decltype(WireInt() + 1), WireInt>);
static_assert(std::is_same_v<decltype(WireInt() * 0.5), double>);
static_assert(std::totally_ordered_with<WireInt, int>);
static_assert(sizeof(WireInt) == sizeof(std::int32_t));

TEST(WireInt, ArithmeticWrapsAndDividesByZeroToZero) {
  const WireInt most = INT32_MAX;
  const WireInt least = INT32_MIN;
  EXPECT_EQ(most + 1, INT32_MIN);
  EXPECT_EQ(1 + most, INT32_MIN);
  EXPECT_EQ(least - 1, INT32_MAX);
  EXPECT_EQ(-least, INT32_MIN);
  EXPECT_EQ(most * 2, -2);
  // 65537 squared is 4295098369; less 2 to the power 32, that leaves 131073.
  EXPECT_EQ(WireInt(65537) * 65537, 131073);
  // The true quotient, 2147483648, is one more than an int holds, and plain int division would be
  // undefined here. It wraps to INT32_MIN, and the remainder is 0.
  EXPECT_EQ(least / -1, INT32_MIN);
  EXPECT_EQ(least % -1, 0);
  EXPECT_EQ(WireInt(7) / 0, 0);
  EXPECT_EQ(7 % WireInt(0), 0);
  EXPECT_EQ(WireInt(-7) / 2, -3);
  EXPECT_EQ(WireInt(-7) % 2, -1);

  WireInt counter = most;
  EXPECT_EQ(counter++, INT32_MAX);
  EXPECT_EQ(counter, INT32_MIN);
  EXPECT_EQ(--counter, INT32_MAX);
  int total = INT32_MAX;
  // A plain int on the left must wrap as well: two steps past INT32_MAX is INT32_MIN + 1.
  total += WireInt(2);
  EXPECT_EQ(total, INT32_MIN + 1);
  total -= WireInt(2);
  EXPECT_EQ(total, INT32_MAX);

  EXPECT_DOUBLE_EQ(WireInt(3) * 0.5, 1.5);
  EXPECT_DOUBLE_EQ(1.0 / WireInt(4), 0.25);
  // With a double it gives a double, exact beyond an int's range: an int comes of it only through
  // the number rules.
  EXPECT_DOUBLE_EQ(most * 2.0, 4294967294.0);
  EXPECT_DOUBLE_EQ(-1.5 * least, 3221225472.0);
}

TEST(WireInt, MasksBitsWithAPlainInt) {
  WireInt flags = 0b1010;
  EXPECT_EQ(flags & 0b0010, 0b0010);
  EXPECT_EQ(0b0100 | flags, 0b1110);
  EXPECT_EQ(flags ^ WireInt(0b1000), 0b0010);
  EXPECT_EQ(~flags & 0b1111, 0b0101);
  EXPECT_EQ(WireInt(INT32_MIN) & -1, INT32_MIN);
  flags &= 0b0010;
  EXPECT_EQ(flags, 0b0010);
}

TEST(WireInt, ComparesByValueAlsoWithUnsigned) {
  const WireInt minusOne = -1;
  const std::vector<int> three(3);
  // Between a plain int and a size_t, -1 would turn into the largest size_t and the comparison
  // would be false.
  EXPECT_TRUE(minusOne < three.size());
  EXPECT_FALSE(minusOne == UINT32_MAX);
  EXPECT_TRUE(WireInt(3) == three.size());
  EXPECT_TRUE(WireInt(2) < 2.5);
  EXPECT_TRUE(3 > WireInt(2));
  EXPECT_TRUE(WireInt(2) == WireInt(2));
  EXPECT_FALSE(static_cast<bool>(WireInt(0)));

  const std::vector<WireInt> ids = {4, -1, 9};
  EXPECT_EQ(std::ranges::count(ids, -1), 1);
  EXPECT_NE(std::ranges::find(ids, 9), ids.end());
  EXPECT_EQ(std::ranges::max(ids), 9);
}

TEST(WireInt, CountsAndIndexesOnlyWithinTheirBound) {
  // Pairs of a wire value and its count under a limit of 10: negative values give 0 and larger
  // ones stop at the limit, so 11 gives 10.
  const std::pair<int, std::size_t> counts[] = {{-5, 0},  {0, 0},          {3, 3},        {10, 10},
                                                {11, 10}, {INT32_MAX, 10}, {INT32_MIN, 0}};
  for (const auto& [value, count] : counts) EXPECT_EQ(WireInt(value).count(10), count) << value;

  std::vector<int> list = {10, 20, 30};
  EXPECT_EQ(WireInt(2).index(list.size()), 2u);
  for (const int outside : {-1, 3, INT32_MIN, INT32_MAX}) {
    // With three elements, 3 is the first index outside. index then gives an empty optional and at
    // a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(WireInt(outside).index(list.size()), std::nullopt) << outside;
    EXPECT_EQ(WireInt(outside).at(list), nullptr) << outside;
  }
  *WireInt(1).at(list) = 21;
  EXPECT_EQ(list[1], 21);
  const int fixed[] = {5, 6};
  EXPECT_EQ(*WireInt(1).at(fixed), 6);
  EXPECT_EQ(WireInt(2).at(fixed), nullptr);
}

TEST(WireInt, FractionFillsFromZeroToOne) {
  EXPECT_DOUBLE_EQ(fraction(1, 4), 0.25);
  EXPECT_DOUBLE_EQ(fraction(5, 4), 1);
  EXPECT_DOUBLE_EQ(fraction(-1, 4), 0);
  // A total of zero or less gives 0 instead of a division.
  EXPECT_DOUBLE_EQ(fraction(3, 0), 0);
  EXPECT_DOUBLE_EQ(fraction(3, -2), 0);
  EXPECT_DOUBLE_EQ(fraction(INT32_MAX - 1, INT32_MAX), (INT32_MAX - 1.0) / INT32_MAX);
}

}  // namespace
}  // namespace pelor
