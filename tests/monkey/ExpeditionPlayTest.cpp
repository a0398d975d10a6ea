#include <cstdio>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/RoleDyncDB.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/expedition/StageRunLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr int harbourPortal = 6;
constexpr int caravanMaster = 17;

/// Waits up to `seconds` for the condition; a hostile server may never let it come.
bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
}

Ref<ui::hall::HallScene> hall() {
  const auto director = Global::sceneMgr();
  return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
}

/// Taps a point of the town and lets the avatar walk there.
bool walkTo(Journey& journey, Point at) {
  const auto scene = hall();
  if (!scene || !scene->playerRole()) return false;
  journey.stage.tap(scene->unitLayer()->localToGlobal(at));
  return waitAWhile(journey, 20, [&] {
    const auto avatar = hall() ? hall()->playerRole() : nullptr;
    return avatar && avatar->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP;
  });
}

bool walkToNpc(Journey& journey, int id) {
  const auto npc = SheetNPCData::findByPK(id);
  return npc && walkTo(journey, {static_cast<double>(npc->PosX), npc->PosY - 40.0});
}

/// The rift's stages whose boxes reveal their rewards each its own way: silver, the life board
/// and an item.
constexpr int revealingStages[] = {5, 10, 15};

/// Has the rift stand at a stage whose box waits to be opened, the next of those that reveal by
/// turns, and tells the client so, for play to open it.
void readyARiftBox(Journey& journey, int& stage) {
  if (!journey.isInGame()) return;
  try {
    const int step = revealingStages[stage++ % std::size(revealingStages)];
    journey.sandbox.game->act("timerift.set", {std::to_string(step), "0"});
    journey.sandbox.game->visit().push().UpdateTimeRiftInfo(step, 0, RecordList<RoleDyncDB>{},
                                                            RecordList<ExpeditionMonsterDB>{});
  } catch (const Error&) {
    // No character has entered again since a cut link.
  }
}

/// From the hall by taps: over the harbour road to the caravan master, and into the run that the
/// picture names. A step that does not come leaves play to start where it is.
void walkToRun(Journey& journey, std::string_view picture) {
  journey.wait(1);
  if (!walkTo(journey, {300, 220}) || !walkToNpc(journey, harbourPortal)) return;
  if (!waitAWhile(journey, 10,
                  [] { return hall() && hall()->hallsceneId() == SceneManager::kOtherCity; }))
    return;
  journey.wait(1);
  if (!walkToNpc(journey, caravanMaster)) return;
  waitAWhile(journey, 5, [] {
    return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_BURNINGEXPENTERLAYER);
  });
  journey.wait(0.5);
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != picture) continue;
    journey.stage.tap(button);
    break;
  }
  waitAWhile(journey, 5,
             [&] { return !findAll<ui::expedition::StageRunLayer>(journey.stage.get()).empty(); });
  journey.wait(1);
}

void playTheRuns(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    int stage = 0;
    int walks = 0;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    // Odd seeds play the expedition, even ones the time rift, each walk to it with a box of its
    // own waiting; a won fight opens a shop.
    const bool rift = seed % 2 == 0;
    const std::string_view picture = rift ? "expedition/time" : "expedition/burningexp";
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = !newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, &stage, &walks, picture, rift] {
                              openAShopAfterTheNextWin(journey, walks);
                              if (rift) readyARiftBox(journey, stage);
                              walkToRun(journey, picture);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on the expedition or the time rift, the veteran's part way through and
/// the newcomer's with its few heroes: the stages, boxes, resets, teams, line-ups and fights a tap
/// away, and on the rift a box that reveals its reward. The hostile suite plays them against a
/// sandbox that misbehaves from the first entry on.
class ExpeditionPlay : public testing::TestWithParam<bool> {};
class HostileExpeditionPlay : public testing::TestWithParam<bool> {};

TEST_P(ExpeditionPlay, StartsOnARunAndFindsNoFaultAndAlwaysAWayBack) {
  playTheRuns(GetParam(), false, "ExpeditionPlay");
}

TEST_P(HostileExpeditionPlay, StartsOnARunAndSurvivesAndAlwaysFindsAWayBack) {
  playTheRuns(GetParam(), true, "HostileExpeditionPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, ExpeditionPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileExpeditionPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
