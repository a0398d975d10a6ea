#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/challenge/BossChallengeLayer.h"
#include "ui/challenge/ChallengeLayer.h"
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

/// From the hall by taps: the challenge button, and for the veteran the hub and one of its
/// challenges. A step that does not come leaves play to start where it is.
void walkToChallenges(Journey& journey, const char* picture) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/103")) return;
  journey.wait(0.8);
  tapPicture(journey, picture);
  journey.wait(1);
}

/// The daily trials on odd seeds, the boss of the day on even ones; each walk there has the next
/// won fight open a shop.
void playOnTheChallenges(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    int walks = 0;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    const char* picture = seed % 2 == 1 ? "challenge/challenge" : "challenge/challenge_boss";
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, &walks, picture] {
                              openAShopAfterTheNextWin(journey, walks);
                              walkToChallenges(journey, picture);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on the challenges: the cards, their tooltips, the difficulties, the
/// formation and the fights, and the boss of the day, and the notice of a shop that a win opens.
/// The hostile suite plays them against a sandbox that misbehaves from the first entry on.
class ChallengePlay : public testing::TestWithParam<bool> {};
class HostileChallengePlay : public testing::TestWithParam<bool> {};

TEST_P(ChallengePlay, StartsOnTheChallengesAndFindsNoFaultAndAlwaysAWayBack) {
  playOnTheChallenges(GetParam(), false, "ChallengePlay");
}

TEST_P(HostileChallengePlay, StartsOnTheChallengesAndSurvivesAndAlwaysFindsAWayBack) {
  playOnTheChallenges(GetParam(), true, "HostileChallengePlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, ChallengePlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileChallengePlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
