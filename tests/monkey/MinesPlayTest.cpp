#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// Taps the first button that shows the picture, if one does.
bool tapPicture(Journey& journey, std::string_view path) {
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != path) continue;
    journey.stage.tap(button);
    journey.wait(0.3);
    return true;
  }
  return false;
}

/// From the hall by taps: the challenge button and the hub's mines. A step that does not come
/// leaves play to start where it is.
void walkToMines(Journey& journey) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/103")) return;
  journey.wait(0.8);
  tapPicture(journey, "challenge/mineral");
  journey.wait(1);
}

/// Only a player of level 20 finds the mines open: the veteran plays them.
void playAtTheMines(bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToMines(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts at the mines: the pages and areas, a mine close up with its claims,
/// raids and extensions, the own mines with their fights, the raids and slaveries, the log and
/// the rules. The hostile suite plays them against a sandbox that misbehaves from the first entry
/// on.
class MinesPlay : public testing::TestWithParam<bool> {};
class HostileMinesPlay : public testing::TestWithParam<bool> {};

TEST_P(MinesPlay, StartsAtTheMinesAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheMines(false, "MinesPlay");
}

TEST_P(HostileMinesPlay, StartsAtTheMinesAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheMines(true, "HostileMinesPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>&) { return "Veteran"; };
INSTANTIATE_TEST_SUITE_P(As, MinesPlay, testing::Values(false), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileMinesPlay, testing::Values(false), nameOf);

}  // namespace
}  // namespace pelor::test
