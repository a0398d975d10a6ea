/*
 * Fills in the rift's side of the shared stage window: its teams button, its box reveals and its
 * way into a fight. A fight passes through the team picker, whose event brings back a slot index;
 * the team is then looked up in the level manager and sent to the scene manager in a combat
 * request. With too few teams the editor opens in place of the picker.
 */
#include "ui/expedition/TimeRiftLayer.h"

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "ui/expedition/BoxReveals.h"
#include "ui/expedition/ExpeditionButton.h"
#include "ui/expedition/TimeRiftCreateTeam.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr double gap = 8;

NormalLevelManager& levels() {
  return *Global::normalMgr();
}

}  // namespace

TimeRiftLayer::TimeRiftLayer() : StageRunLayer(RunMode::timeRift()) {}

TimeRiftLayer::~TimeRiftLayer() = default;

double TimeRiftLayer::addBarControls(double x, double y) {
  teamsButton_ = add<GameButton>({.x = x, .y = y}, Lang::TimeRiftCreatTeamBtn());
  teamsButton_->on(Event::Triggered, this, &TimeRiftLayer::editTeams);
  // Validated before the width is read, since that width decides where the rules button goes.
  teamsButton_->validate();
  return x + teamsButton_->width() + gap;
}

void TimeRiftLayer::refreshBar() {
  // Needs the button made by `addBarControls`, so the bar must be built before it is refreshed.
  teamsButton_->setEnabled(!levels().timelifeStartCombat());
}

Ref<ExpeditionButton> TimeRiftLayer::makeButton(int type) const {
  return make<TimeFiteButton>(type);
}

void TimeRiftLayer::editTeams() {
  Global::windowMgr()->popUp(
      make<TimeRiftCreateTeam>(TimeRiftCreateTeam::CREATETEAM_TIMERIFT, false));
}

void TimeRiftLayer::startFight() {
  // With two teams saved, for example, the editor opens and nothing else happens: the player has
  // to start the fight again after saving the third.
  if (levels().timeRiftCount() < Teams) {
    editTeams();
    return;
  }
  const auto teams = make<TimeRiftCreateTeam>(TimeRiftCreateTeam::CREATETEAM_TIMERIFT, true);
  // Event data that holds no int becomes -1, and `fightWith` still checks what the lookup gives
  // for it.
  teams->on(GameEvent::TEAMSTARTCOMBAT, this,
            [this](Event& event) { fightWith(event.data().valueOr<int>(-1)); });
  Global::windowMgr()->popUp(teams);
}

void TimeRiftLayer::fightWith(int index) {
  // The team is looked up and counted again here, so a missing team or one of four heroes ends in
  // a message and no scene change.
  const auto team = levels().getTimeFiteTeamByindex(index);
  if (!team || std::ssize(team->EnabledRoles) != NormalLevelManager::TimeRiftTeamSize) {
    Global::windowMgr()->showMsg(Lang::TimeRiftCombatError());
    return;
  }
  const auto request = make<EnterCombatBase>(Enums::SceneType_TimeLife, 0, index);
  request->combatRoleList.assign(team->EnabledRoles.begin(), team->EnabledRoles.end());
  Global::sceneMgr()->enterSceneLayer(request);
}

void TimeRiftLayer::showBox(ExpeditionButton& box, const RecordList<ResourceDB>& rewards) {
  // Boxes 5, 10 and 15 get their own reveal and the map is redrawn at once, without scrolling.
  // Another box, such as one at stage 3, takes the shared rewards pop-up, which does its own
  // redraw.
  switch (box.dataId()) {
    case MoneyBox:
    case LifeBox:
    case ItemBox:
      revealBox(box.dataId(), rewards);
      updata(false);
      return;
    default:
      showRewards(box, rewards);
  }
}

void TimeRiftLayer::onResetTimesCleared() {
  // Nothing clears the rift's resets but its own info: ask for it again.
  levels().requestTimeRiftInfo({this, [this] {
                                  // The window may have closed while the request was out. If it is
                                  // still there, the button is enabled after the redraw, so this
                                  // call has the last word on its state.
                                  if (isDisposed()) return;
                                  updata(false);
                                  resetButton()->setEnabled(true);
                                }});
}

void TimeRiftLayer::onDispose() {
  teamsButton_ = nullptr;
  StageRunLayer::onDispose();
}

}  // namespace pelor::ui::expedition
