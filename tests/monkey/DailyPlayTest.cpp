#include <cstdio>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"

namespace pelor::test {
namespace {

constexpr int festivalCrier = 27;

/// From the town by a tap on the festival crier, who opens the events window. A step that does not
/// come leaves play to start where it is.
void walkToTheCrier(Journey& journey) {
  journey.wait(1);
  const auto director = Global::sceneMgr();
  const auto hall = director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  const auto npc = SheetNPCData::findByPK(festivalCrier);
  if (!hall || !npc) return;
  journey.stage.tap(
      hall->unitLayer()->localToGlobal({static_cast<double>(npc->PosX), npc->PosY - 40.0}));
  journey.wait(3);
}

/// From the town by the strip's button of the daily quests.
void walkToDailyQuests(Journey& journey) {
  journey.wait(1);
  for (const auto& button : findAll<ui::hall::ActivityButton>(journey.stage.get())) {
    if (button->actionId() != WindowIds::WINDOW_DAY_ACTIVITY) continue;
    journey.stage.tap(button->button());
    journey.wait(1);
    return;
  }
}

/// Some of the day's deeds are done, so that goals, quests and chests can be claimed. Play that
/// starts again before an entry has none.
void doSomeDeeds(Journey& journey) {
  if (!journey.isInGame()) return;
  try {
    journey.sandbox.game->act("deeds.count", {"fights", "3"});
    journey.sandbox.game->act("deeds.count", {"recharged", "7"});
    journey.sandbox.game->act("deeds.liveness", {"70"});
  } catch (const Error&) {
    // A hostile sandbox may have let the player go while the client still shows the game.
  }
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
                              doSomeDeeds(journey);
                              walk(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the events window (its groups, their goals and claims, the special
/// panes and their ways to the recharge window and the campaign), and in the daily quests (their
/// claims and ways to their goals, the chests). The hostile suites play them against a sandbox
/// that misbehaves from the first entry on.
class ActivityGroupsPlay : public testing::TestWithParam<bool> {};
class HostileActivityGroupsPlay : public testing::TestWithParam<bool> {};
class DailyQuestsPlay : public testing::TestWithParam<bool> {};
class HostileDailyQuestsPlay : public testing::TestWithParam<bool> {};

TEST_P(ActivityGroupsPlay, StartsAtTheEventsAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "ActivityGroupsPlay", walkToTheCrier);
}

TEST_P(HostileActivityGroupsPlay, StartsAtTheEventsAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileActivityGroupsPlay", walkToTheCrier);
}

TEST_P(DailyQuestsPlay, StartsAtTheDailyQuestsAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "DailyQuestsPlay", walkToDailyQuests);
}

TEST_P(HostileDailyQuestsPlay, StartsAtTheDailyQuestsAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileDailyQuestsPlay", walkToDailyQuests);
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, ActivityGroupsPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileActivityGroupsPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, DailyQuestsPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileDailyQuestsPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
