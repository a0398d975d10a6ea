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

/// From the hall by taps: the menu, opened if it is closed, and its Rankings button. A step that
/// does not come leaves play to start where it is.
void walkToRankings(Journey& journey) {
  journey.wait(0.5);
  tapPicture(journey, "hall/menu2");
  journey.wait(0.5);
  tapPicture(journey, "hall/21");
  journey.wait(1);
}

/// On odd seeds the ranking runs with its players' board only, on even ones with both boards.
void playOnRankings(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, seed] {
                              journey.sandbox.game->act("spanrank.set",
                                                        {seed % 2 == 1 ? "0" : "2"});
                              walkToRankings(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on the boards across servers: the tabs, open or refused, the prizes'
/// cards, the rules and the countdown. The hostile suite plays them against a sandbox that
/// misbehaves from the first entry on, which the loading cover must survive.
class RanksPlay : public testing::TestWithParam<bool> {};
class HostileRanksPlay : public testing::TestWithParam<bool> {};

TEST_P(RanksPlay, StartsOnTheBoardsAndFindsNoFaultAndAlwaysAWayBack) {
  playOnRankings(GetParam(), false, "RanksPlay");
}

TEST_P(HostileRanksPlay, StartsOnTheBoardsAndSurvivesAndAlwaysFindsAWayBack) {
  playOnRankings(GetParam(), true, "HostileRanksPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, RanksPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileRanksPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
