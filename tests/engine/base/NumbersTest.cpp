/*
 * Checks number conversion, number text and a stable sort at their edges: wrapping, infinities,
 * NaN, ties and a comparison that contradicts itself.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/base/Numbers.h"
#include "engine/base/Sort.h"

namespace pelor {
namespace {

TEST(Numbers, ConversionCutsTowardZeroAndWraps) {
  // Values are cut first and then wrapped by 2^32: 4294967301.7 becomes 4294967301, less
  // 4294967296 is 5. NaN and the infinities give 0.
  const std::pair<double, int> cases[] = {
      {2.9, 2},   {-2.9, -2}, {2147483648.0, INT32_MIN}, {-2147483649.5, INT32_MAX},
      {1e300, 0}, {NAN, 0},   {4294967301.7, 5},         {-INFINITY, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(toInt32(value), expected) << value;

  EXPECT_EQ(roundToInt32(-2.5), -2);
  EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
  // The product is 4295098369, and taking away 2^32 leaves 131073.
  EXPECT_EQ(wrappingMultiply(65537, 65537), 131073);
}

TEST(Numbers, PrintInTheirShortestFormAndReadBack) {
  const std::pair<double, const char*> cases[] = {
      {3, "3"},           {-0.0, "0"},        {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},    {1e-6, "0.000001"}, {1e20, "100000000000000000000"},
      {1.5e-7, "1.5e-7"}, {-12.5, "-12.5"},   {-INFINITY, "-Infinity"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatNumber(value), text);
    EXPECT_EQ(parseNumber(text), value);
  }
  EXPECT_EQ(parseNumber(" 0xff\n"), 255);
  EXPECT_EQ(parseNumber(""), 0);
  for (const char* bad : {"12px", "--1", "inf", "0x", "-", "1 2"}) {
    // NaN is not equal to itself, so the result is compared as text.
    EXPECT_EQ(formatNumber(parseNumber(bad)), "NaN") << bad;
  }
}

TEST(StableSort, KeepsTiesInOrderAndSurvivesAnyComparison) {
  std::vector items = {31, 12, 33, 14, 25, 16};
  // Compares tens only, so 12, 14 and 16 tie and must keep their order.
  stableSort(items, [](int a, int b) { return a / 10 < b / 10; });
  EXPECT_THAT(items, testing::ElementsAre(12, 14, 16, 25, 31, 33));

  std::vector<int> many(100);
  std::iota(many.begin(), many.end(), 0);
  auto sorted = many;
  // Claims that each item comes before the other, which std::sort does not allow. Here only the
  // loss or doubling of items would fail.
  stableSort(sorted, [](int, int) { return true; });
  EXPECT_TRUE(std::ranges::is_permutation(sorted, many));
}

}  // namespace
}  // namespace pelor
