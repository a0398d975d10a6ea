#include <gmock/gmock.h>

#include "tests/support/monkey/Monkey.h"

namespace pelor::test {
namespace {

/// Random play, as a new player and as a veteran, over a few seeds. `PELOR_MONKEY_SEEDS` and
/// `PELOR_MONKEY_ACTIONS` make it a long run, or repeat a failure.
class RandomPlay : public testing::TestWithParam<bool> {};

TEST_P(RandomPlay, FindsNoFaultNoMissingTextAndAlwaysAWayBack) {
  const bool newcomer = GetParam();
  const int actions = Monkey::actionsFromEnvironment(200);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    Monkey monkey(journey, {.seed = seed, .actions = actions, .newcomer = newcomer});
    monkey.run();
  }
}

INSTANTIATE_TEST_SUITE_P(AsEither, RandomPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });

}  // namespace
}  // namespace pelor::test
