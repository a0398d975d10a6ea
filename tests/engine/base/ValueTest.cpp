/*
 * Checks that Value tells absence from zero, false and the empty text, and that its casts give
 * back what fits and throw Error otherwise.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Value.h"

namespace pelor {
namespace {

struct Hero : Object {};
struct Item : Object {};
enum class Tab { First, Second };

TEST(Value, AbsentDiffersFromZeroFalseAndTheEmptyText) {
  for (const Value& absent : {Value(), Value(Ref<Hero>()), Value(std::optional<int>())}) {
    EXPECT_TRUE(absent.isAbsent());
    EXPECT_EQ(absent.valueOr(7), 7);
    EXPECT_THROW(absent.as<int>(), Error);
  }
  for (const Value& present : {Value(0), Value(false), Value("")}) EXPECT_FALSE(present.isAbsent());
}

TEST(Value, CastsAreChecked) {
  const auto hero = make<Hero>();
  EXPECT_EQ(Value(hero).as<Ref<Hero>>(), hero);
  EXPECT_EQ(Value(3).as<double>(), 3.0);
  EXPECT_EQ(Value(WireInt(-4)).as<int>(), -4);
  EXPECT_EQ(Value(Tab::Second).as<Tab>(), Tab::Second);
  EXPECT_THAT(Value(std::vector{1, 2}).as<std::vector<int>>(), testing::ElementsAre(1, 2));

  EXPECT_THROW(Value(hero).as<Ref<Item>>(), Error);
  // The fallback covers absence alone: text that is present is neither parsed nor replaced, so
  // asking it for an int throws.
  EXPECT_THROW(Value("3").valueOr(0), Error);
  EXPECT_FALSE(Value(1.5).is<int>());
  EXPECT_FALSE(Value(1).is<bool>());
  // 2 to the power 40 does not fit an int and is not cut down to one.
  EXPECT_FALSE(Value(std::int64_t{1} << 40).is<int>());
}

}  // namespace
}  // namespace pelor
