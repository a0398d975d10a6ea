#include "ui/guide/HelpManager.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/DataManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guide/GuideActions.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpLabel.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::ui::guide {
namespace {

/// From this highest level on, the guide has nothing left to show.
constexpr int kLastGuidedLevel = 232;

Ref<Player> player() {
  const auto data = Global::dataMgr();
  return data ? data->player() : nullptr;
}

/// Where the pointer sits on a control, beside its middle, for the few that need it.
Point offsetOf(int actionId) {
  // The ultimates' pointers sit a little higher, clear of the fingers.
  if (pausesCombat(actionId)) return {0, -12};
  switch (actionId) {
    case 119:
    case 120:
      return {-14, 0};
    case 14:
    case 118:
      return {-20, -38};
    case 21:
      return {98, 38};
    case 55:
      return {32, 17};
    case 147:
      return {53, -100};
    default:
      return {0, 0};
  }
}

bool dialogueHoldsTheFight() {
  const auto director = Global::sceneMgr();
  const auto fight = director ? refCast<CombatScene>(director->combatScene()) : nullptr;
  return fight && fight->talks();
}

}  // namespace

void HelpManager::init() {
  if (const auto levels = Global::normalMgr()) {
    levels->on(GameEvent::MAX_NORMAL_DUNGEONID, this,
               [this](Event& event) { changeMaxNormalDungeonId(&event); });
  }
}

void HelpManager::TheRegistry(int actionId, const Ref<DisplayObject>& target) {
  const auto who = player();
  if (closed_ || isDisposed() || !who || !target) return;
  const auto row = SheetHelpData::findByActionId(actionId);
  // Every action that a screen offers should have its step; one without is not the guide's.
  if (!row || who->MaxNormalDungeonId < row->LevelId) return;

  if (row->ID - 1 > who->NewbieGuideStep) targets_[actionId] = target;
  if (row->ID - 1 != who->NewbieGuideStep && actionId != actionId_) return;
  // A story dialogue takes every tap until it ends: a step of the ultimates over it would take the
  // tap meant for its words. The step shows when the dialogue has ended.
  if (pausesCombat(actionId) && dialogueHoldsTheFight()) return putOff(actionId, target);

  stepId_ = row->ID;
  actionId_ = actionId;
  if (!pane_) {
    pane_ = make<GuidePane>();
    pane_->on(Event::Triggered, this, &HelpManager::onTriggered);
  }
  PopUpManager::addPopUp(pane_, {.isModal = false, .isCentered = false});
  pane_->init(row);
  if (pausesCombat(actionId)) {
    if (const auto clock = Global::vornCombatMgr()) clock->gameStop();
  }
  target_ = target;
  juggler().add(Ref<Animatable>(this));
}

void HelpManager::withdraw(int actionId, const Ref<DisplayObject>& target) {
  const auto found = targets_.find(actionId);
  if (found != targets_.end() && found->second.lock() == target) targets_.erase(found);
}

void HelpManager::advanceTime(double /*seconds*/) {
  if (waitingAction_ != kNone && !dialogueHoldsTheFight()) {
    const int action = std::exchange(waitingAction_, kNone);
    const auto waiting = std::exchange(waitingTarget_, {}).lock();
    if (waiting && !waiting->isDisposed()) TheRegistry(action, waiting);
  }
  // A dialogue that began in the frame the step came due.
  if (showsStep() && pausesCombat(actionId_) && dialogueHoldsTheFight()) putOff(actionId_, target_);
  if (!target_ || !pane_) return;
  keepOverTarget();
  const Ref<Sprite> parent = target_->parent();
  Point at = parent ? parent->localToGlobal(target_->position()) : target_->localToGlobal({0, 0});
  const Point offset = offsetOf(actionId_);
  at.x += offset.x;
  at.y += offset.y;
  // The size in the parent's coordinates, scaled once more: the offsets of the steps allow for it.
  const Rect covered = target_->bounds();
  const double width = covered.width * target_->scaleX();
  const double height = covered.height * target_->scaleY();
  pane_->updateSize(static_cast<int>(std::trunc(at.x)), static_cast<int>(std::trunc(at.y)),
                    static_cast<int>(std::trunc(width)), static_cast<int>(std::trunc(height)));
  pane_->frameControl(target_->globalBounds());
}

void HelpManager::keepOverTarget() {
  // A pop-up that offers its control while it is being made goes onto the stack after the pane,
  // and would take the taps meant for the pointer. Other pop-ups may lie over the step.
  if (!PopUpManager::isPopUp(pane_)) return;
  const auto stack = PopUpManager::popUps();
  const auto pane = std::ranges::find(stack, Ref<DisplayObject>(pane_));
  if (pane == stack.end()) return;
  const bool isCovered = std::any_of(std::next(pane), stack.end(), [&](const auto& above) {
    const auto holder = refCast<Sprite>(above);
    return holder && holder->contains(target_);
  });
  if (isCovered) PopUpManager::addPopUp(pane_, {.isModal = false, .isCentered = false});
}

void HelpManager::putOff(int actionId, const Ref<DisplayObject>& target) {
  if (actionId == actionId_) {
    actionId_ = kNone;
    stepId_ = kNone;
    target_.reset();
    if (pane_) PopUpManager::removePopUp(pane_, false);
  }
  waitingAction_ = actionId;
  waitingTarget_ = target;
  juggler().add(Ref<Animatable>(this));
}

void HelpManager::onTriggered() {
  forget(actionId_);
  // The dialogue, should one hold the fight, lets it go on when it ends.
  if (pausesCombat(actionId_) && !dialogueHoldsTheFight()) {
    if (const auto clock = Global::vornCombatMgr()) clock->startCombat();
  }
  if (const int npc = npcOf(actionId_)) {
    // The town may come back in the other city, where a fight was left from.
    if (const auto director = Global::sceneMgr()) director->walkToNpcInItsCity(npc);
  }
  const auto row = SheetHelpData::findByActionId(actionId_);
  const int next = row ? row->SucceedingId : 0;
  remove();
  if (next <= 0) return;
  const auto found = targets_.find(next);
  if (found == targets_.end()) return;
  if (const auto remembered = found->second.lock(); remembered && !remembered->isDisposed())
    TheRegistry(next, remembered);
}

void HelpManager::remove() {
  const auto tapped = target_;
  if (stepId_ != kNone) {
    if (const auto who = player()) who->NewbieGuideStep = stepId_;
    if (const auto rpc = Global::rpc()) rpc->SetNewbieGuideStep(stepId_);
  }
  forget(actionId_);
  if (actionId_ != kNone) {
    if (const auto rpc = Global::rpc()) rpc->UpdateClientGuideData(actionId_);
  }
  actionId_ = kNone;
  stepId_ = kNone;
  if (waitingAction_ == kNone) leaveJugglers();
  if (pane_) PopUpManager::removePopUp(pane_, false);
  if (tapped) tapped->dispatch(Event::Triggered);
}

bool HelpManager::showsStep() const {
  return actionId_ != kNone && pane_ && PopUpManager::isPopUp(pane_);
}

Ref<DisplayObject> HelpManager::bubble() const {
  if (!showsStep() || !pane_->label()) return nullptr;
  return pane_->label();
}

void HelpManager::clear() {
  targets_.clear();
}

void HelpManager::clearAll() {
  targets_.clear();
  waitingAction_ = kNone;
  waitingTarget_.reset();
  dropPane();
  // A step that was showing must not be recorded later: its number could lie behind the progress.
  actionId_ = kNone;
  stepId_ = kNone;
  leaveJugglers();
}

void HelpManager::changeMaxNormalDungeonId() {
  changeMaxNormalDungeonId(nullptr);
}

void HelpManager::changeMaxNormalDungeonId(const Event* event) {
  const auto who = player();
  if (!who || closed_) return;
  const int max = who->MaxNormalDungeonId;
  if (max >= kLastGuidedLevel) {
    closed_ = true;
    targets_.clear();
    if (const auto levels = Global::normalMgr()) levels->off(GameEvent::MAX_NORMAL_DUNGEONID, this);
    dropPane();
    leaveJugglers();
    return;
  }
  const int margin = event ? 1 : 0;
  int reached = 0;
  int index = 0;
  for (const auto& row : SheetHelpData::getDatas()) {
    ++index;
    if (max != 0 && max >= row->LevelId + margin) reached = index;
  }
  if (reached > 0) who->NewbieGuideStep = reached;
}

void HelpManager::forget(int actionId) {
  targets_.erase(actionId);
}

void HelpManager::dropPane() {
  if (const auto pane = std::exchange(pane_, nullptr)) {
    PopUpManager::removePopUp(pane, true);
    pane->dispose();
  }
  target_.reset();
}

void HelpManager::onDispose() {
  leaveJugglers();
  dropPane();
  targets_.clear();
  EventDispatcher::onDispose();
}

}  // namespace pelor::ui::guide
