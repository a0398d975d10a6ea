/*
 * Answers questions about a run by branching on kind and calling the matching half of the level
 * manager, or reading the matching sheet, so that the windows can treat both runs alike. Two
 * constant modes carry the texts and the pack; nothing of the run's progress is stored in them. A
 * few answers are worked out here from several values: the resets left, whether one can be had and
 * whether the run is untouched.
 */
#include "ui/expedition/RunMode.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetExpeditionLevelData.h"
#include "game/data/sheets/SheetTimeRiftLevelData.h"
#include "game/model/items/BagManager.h"

namespace pelor::ui::expedition {
namespace {

NormalLevelManager& levels() {
  return *Global::normalMgr();
}

// The template needs only the field names, so rows of either sheet are copied into the common
// Stage, in their order.
template <class Rows>
std::vector<RunMode::Stage> stagesOf(const Rows& rows) {
  std::vector<RunMode::Stage> stages;
  for (const auto& row : rows) {
    stages.push_back(
        {row->ID, row->LevelPosX, row->LevelPosY, row->BoxLevel, row->BoxPosX, row->BoxPosY});
  }
  return stages;
}

}  // namespace

const RunMode& RunMode::expedition() {
  // Built on the first call and kept for the program's life, so windows and buttons can hold a
  // reference to it.
  static const RunMode mode{
      .kind = Expedition,
      .pack = "ui/expedition",
      .resetWarning = Lang::BurningExpedition_ResetWarning,
      .ruleHeading = Lang::ExpeditionFightRule,
      .rules = Lang::ExpeditionRules,
      .rulesAreHtml = false,
  };
  return mode;
}

const RunMode& RunMode::timeRift() {
  static const RunMode mode{
      .kind = TimeRift,
      .pack = "ui/expedition2",
      .resetWarning = Lang::TimeRift_ResetWarning,
      .ruleHeading = Lang::TimeRiftFightRule,
      .rules = Lang::TimeRiftRules,
      .rulesAreHtml = true,
  };
  return mode;
}

bool RunMode::isFetched() const {
  return kind == Expedition ? levels().isGetExpeditionCombatInfo()
                            : levels().isGetTimeRiftCombatInfo();
}

void RunMode::requestInfo(StrongCallback<void()> call) const {
  if (kind == Expedition) {
    levels().requestExpeditionInfo(std::move(call));
  } else {
    levels().requestTimeRiftInfo(std::move(call));
  }
}

int RunMode::step() const {
  return kind == Expedition ? levels().expeditionSerial() : levels().timeRiftStep();
}

bool RunMode::boxTaken() const {
  return kind == Expedition ? levels().expeditionGetReward() : levels().timeRiftGetReward();
}

int RunMode::stateOf(int stage) const {
  return kind == Expedition ? levels().expeditionState(stage) : levels().timeRiftState(stage);
}

bool RunMode::canOperate(int stage, int control) const {
  return kind == Expedition ? levels().canOperateExpedition(stage, control)
                            : levels().canOperateTimeRift(stage, control);
}

int RunMode::resetsLeft() const {
  // With one reset allowed and three used the difference is -2, which becomes 0.
  const int left = kind == Expedition
                       ? levels().canResetExpeditionTime() - levels().resetExpeditionTime()
                       : NormalLevelManager::TimeRiftResetsPerDay - levels().resetTimeRiftTime();
  return std::max(left, 0);
}

bool RunMode::canReset() const {
  if (resetsLeft() > 0) return true;
  // The item in the bag counts only for the expedition; the rift has the day's resets alone.
  return kind == Expedition && Global::bagMgr()->getItemCountById(Enums::ExpeditionRushId) > 0;
}

// All three must hold: a step won, a box still waiting or a hero record each make the run worth a
// reset.
bool RunMode::isUntouched() const {
  const auto& heroes = kind == Expedition ? levels().roledync() : levels().timeRiftRoledync();
  return step() == 0 && boxTaken() && !heroes.has_value();
}

const RecordList<ExpeditionMonsterDB>& RunMode::enemies() const {
  return kind == Expedition ? levels().expditionMonster() : levels().timeRiftMonster();
}

void RunMode::openBox(NormalLevelManager::RewardCallback call) const {
  if (kind == Expedition) {
    levels().OpenExpeditionBox(std::move(call));
  } else {
    levels().OpenTimeRiftBox(std::move(call));
  }
}

// The result may be empty, so a caller has to test it before use, as StageRunLayer::confirmReset
// does.
NormalLevelManager::ResetCall RunMode::reset(StrongCallback<void(bool)> call) const {
  return kind == Expedition ? levels().ResetExpedition(std::move(call))
                            : levels().ResetTimeRift(std::move(call));
}

std::vector<RunMode::Stage> RunMode::stages() const {
  return kind == Expedition ? stagesOf(SheetExpeditionLevelData::getDatas())
                            : stagesOf(SheetTimeRiftLevelData::getDatas());
}

}  // namespace pelor::ui::expedition
