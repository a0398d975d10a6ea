#include <gmock/gmock.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"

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

/// Random play across a turn of the world's calendar, as a player of the sandbox meets it: from
/// Thursday 23:59:30 (UTC) on, the festival of bargains ends and the gold shop's sale begins while
/// the veteran plays, and the townsfolk go on with their deeds.
TEST(CalendarPlay, TheVeteranPlaysOnAcrossTheTurnOfTheWeeksSales) {
  // The test's clock starts on Monday 15 January 2024 at noon; the sale begins on Friday.
  constexpr int friday = 1'705'622'400;
  constexpr double hoursToThursdayLate = 83 + 59.5 / 60;
  const int actions = Monkey::actionsFromEnvironment(200);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .suite = "CalendarPlay",
                            .worldHoursOn = hoursToThursdayLate});
    monkey.run();
    EXPECT_GT(journey.sandbox.game->world.now(), friday) << "play ended before the turn";
  }
}

}  // namespace
}  // namespace pelor::test
