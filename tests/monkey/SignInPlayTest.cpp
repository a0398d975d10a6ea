#include <cstdio>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::test {
namespace {

constexpr int lanternport = 2001;
constexpr int harbourRoad = 6;
constexpr int hourglassKeeper = 25;

/// Some sign-ins are taken and a recharge sign-in runs, so that both grids have days behind and
/// one to claim. Play that starts again before an entry has none.
void signInSome(Journey& journey) {
  if (!journey.isInGame()) return;
  try {
    journey.sandbox.game->act("signin.month", {"4", "0"});
    journey.sandbox.game->act("signin.recharge", {"1", "2", "0"});
  } catch (const Error&) {
    // The client shows the game, but since a cut link no character has entered again.
  }
}

/// From the town by the button of the hall's column that opens this window.
void tapHallButton(Journey& journey, int windowId) {
  journey.wait(1);
  for (const auto& button : findAll<ui::hall::ActivityButton>(journey.stage.get())) {
    if (button->actionId() != windowId) continue;
    journey.stage.tap(button->button());
    journey.wait(1);
    return;
  }
}

void openSignIn(Journey& journey) {
  tapHallButton(journey, WindowIds::WINDOW_LOGINREWARD_LAYER);
}

void openSevenDays(Journey& journey) {
  tapHallButton(journey, WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
}

/// Down the harbour road to the lantern quarter, and to the keeper of the online reward. A step
/// that does not come leaves play to start where it is.
void walkToTheHourglassKeeper(Journey& journey) {
  journey.wait(1);
  const auto director = Global::sceneMgr();
  const auto hall = director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  if (!hall) return;
  if (hall->hallsceneId() != lanternport) {
    if (!walkToNpc(journey, harbourRoad)) return;
    journey.wait(3);
  }
  walkToNpc(journey, hourglassKeeper);
  journey.wait(1);
}

void playFrom(bool newcomer, bool hostile, const char* suite, void (*walk)(Journey&)) {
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
                            .startAt = [&journey, walk] {
                              signInSome(journey);
                              walk(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the sign-in window (both grids, their claims, tooltips and the way to
/// the recharge window), at the 7-day login reward, and at the online reward of the hourglass
/// keeper. The hostile suites play them against a sandbox that misbehaves from the first entry on.
class SignInPlay : public testing::TestWithParam<bool> {};
class HostileSignInPlay : public testing::TestWithParam<bool> {};
class SevenDaysPlay : public testing::TestWithParam<bool> {};
class HostileSevenDaysPlay : public testing::TestWithParam<bool> {};
class OnlineRewardPlay : public testing::TestWithParam<bool> {};
class HostileOnlineRewardPlay : public testing::TestWithParam<bool> {};

TEST_P(SignInPlay, StartsAtTheSignInAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "SignInPlay", openSignIn);
}

TEST_P(HostileSignInPlay, StartsAtTheSignInAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileSignInPlay", openSignIn);
}

TEST_P(SevenDaysPlay, StartsAtTheSevenDaysAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "SevenDaysPlay", openSevenDays);
}

TEST_P(HostileSevenDaysPlay, StartsAtTheSevenDaysAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileSevenDaysPlay", openSevenDays);
}

TEST_P(OnlineRewardPlay, StartsAtTheOnlineRewardAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "OnlineRewardPlay", walkToTheHourglassKeeper);
}

TEST_P(HostileOnlineRewardPlay, StartsAtTheOnlineRewardAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileOnlineRewardPlay", walkToTheHourglassKeeper);
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, SignInPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileSignInPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, SevenDaysPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileSevenDaysPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, OnlineRewardPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileOnlineRewardPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
