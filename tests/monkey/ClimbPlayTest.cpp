#include <cstdio>

#include <gtest/gtest.h>

#include "game/data/Global.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/climb/ClimbLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/scene/director/SceneManager.h"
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

/// Waits up to `seconds` for the condition; a hostile server may never let it come.
bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
}

bool towerShown(Journey& journey) {
  return !findAll<ui::climb::ClimbLayer>(journey.stage.get()).empty();
}

/// From the hall by taps: the challenge button, the hub and its tower. A step that does not come
/// leaves play to start where it is.
void walkToTowerByTheHub(Journey& journey) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/103")) return;
  journey.wait(0.5);
  if (!tapPicture(journey, "challenge/challenge_climb")) return;
  waitAWhile(journey, 5, [&] { return towerShown(journey); });
  journey.wait(1);
}

constexpr int towerWarden = 20;
constexpr int harbourRoad = 6;
constexpr int lanternport = 2001;

Ref<ui::hall::HallScene> hallOf() {
  const auto director = Global::sceneMgr();
  return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
}

/// The newcomer's hub leads to the daily trials alone: it walks to the tower's warden in the
/// lantern quarter instead.
void walkToTheWarden(Journey& journey) {
  if (!waitAWhile(journey, 10, [] { return hallOf() && hallOf()->isOnStage(); })) return;
  journey.wait(1);
  if (!hallOf()) return;
  if (hallOf()->hallsceneId() != lanternport) {
    if (!walkToNpc(journey, harbourRoad)) return;
    if (!waitAWhile(journey, 30, [] { return hallOf() && hallOf()->hallsceneId() == lanternport; }))
      return;
    journey.wait(1);
  }
  if (!walkToNpc(journey, towerWarden)) return;
  waitAWhile(journey, 5, [&] { return towerShown(journey); });
  journey.wait(1);
}

void playInTheTower(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = !newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            // Back to the hall, and so to the tower again, this often.
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, newcomer] {
                              if (newcomer) return walkToTheWarden(journey);
                              walkToTowerByTheHub(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the tower, the veteran's part way up and the newcomer's at its foot:
/// the monsters, the walk and the
/// line-up, the sweep, the rules and the ranking a tap away. The hostile suite plays it against a
/// sandbox that misbehaves from the first entry on.
class ClimbPlay : public testing::TestWithParam<bool> {};
class HostileClimbPlay : public testing::TestWithParam<bool> {};

TEST_P(ClimbPlay, StartsInTheTowerAndFindsNoFaultAndAlwaysAWayBack) {
  playInTheTower(GetParam(), false, "ClimbPlay");
}

TEST_P(HostileClimbPlay, StartsInTheTowerAndSurvivesAndAlwaysFindsAWayBack) {
  playInTheTower(GetParam(), true, "HostileClimbPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, ClimbPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileClimbPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
