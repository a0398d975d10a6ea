/*
 * Runs the tower window around one number, the count of levels passed. The server's reply brings
 * it to `refresh`, which redraws title, sweep line, avatar and monsters from it. While a reward
 * waits, `refresh` leaves the monsters out and `showMonsters` adds them once the reward is
 * collected. A tap on the next monster sets `walkingTo_` and walks the avatar, and its stop opens
 * the line-up. A sweep goes through `sendSweep` and `onSwept` back to `requestInfo`, so the window
 * never counts levels on its own.
 */
#include "ui/climb/ClimbLayer.h"

#include "assets/res/Res.h"
#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/climb/ClimbFlyIconEffect.h"
#include "ui/climb/ClimbMonster.h"
#include "ui/climb/ClimbRankPane.h"
#include "ui/climb/ClimbRulePane.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::climb {
namespace {

// Fifty levels in fives make ten floors, so the highest number shown, 10, needs two glyphs.
constexpr int floorGlyphs = 2;
constexpr double buttonWidth = 110;
constexpr double sweepWidth = 130;

// Floors count from zero: 4 levels passed is still floor 0, while 5 is the start of floor 1.
int floorOf(int passed) {
  return passed / ClimbLayer::LevelsPerFloor;
}

// Levels count from one: floor 0 ends with level 5, floor 1 with level 10.
int lastLevelOf(int floor) {
  return (floor + 1) * ClimbLayer::LevelsPerFloor;
}

}  // namespace

ClimbLayer::ClimbLayer() : GameWindows(designArea().width, designArea().height) {}

ClimbLayer::~ClimbLayer() = default;

void ClimbLayer::initialize() {
  // Over its fights and its line-up: opened from the achievements, it closes back to them.
  keepWayBackOverFights(WindowIds::WINDOW_CLIMBLAYER);
  // Pinned to the bottom edge: on a screen 560 high, y is -45 and the top 45 units of the scene
  // are cut off.
  scene_ = add<Sprite>({.y = height() - SceneHeight});
  scene_->addChild(Res::getImage("climb/bg"));
  addHeader();

  reward_ = make<ClimbFlyIconEffect>();
  // Set before `startShow`, so a collected reward always finds its way to `showMonsters`.
  reward_->delayFun = {this, &ClimbLayer::showMonsters};
  // The box is a popup and no child of this window, so `onDispose` has to take it away itself.
  PopUpManager::addPopUp(reward_, {.isModal = false, .isCentered = false});
  reward_->startShow();

  requestInfo();
}

void ClimbLayer::addHeader() {
  // Close to the top: on a wide screen, which cuts the floor's top off, the title over a flying
  // rider on the highest stand point comes up to the band.
  add<DrawThreeLine>({.x = (width() - 750) / 2, .y = 4, .touchable = false}, 750, 48);
  title_ = addChild({.x = 300, .y = 8, .touchable = false}, Res::getImage("climb/name_1"));
  floorNumber_ =
      add<ImageNumbers>({.x = 424, .y = 12, .touchable = false}, floorGlyphs, largeDigitsGap);
  pass_ = addChild({.x = 320, .y = 6, .touchable = false}, Res::getImage("climb/pass"));
  pass_->setVisible(false);

  const auto ranks = add<GameButton>({.x = 20, .y = 66, .width = buttonWidth}, Lang::Climb_Rank());
  ranks->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<ClimbRankPane>()); });
  // One under the other: side by side, the second covered the mark over the first level on a
  // wide screen, where the floor's top is cut off.
  const auto rules =
      add<GameButton>({.x = 20, .y = ranks->y() + ranks->height() + 8, .width = buttonWidth},
                      Lang::Climb_Bt_Explain());
  rules->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<ClimbRulePane>()); });
}

void ClimbLayer::requestInfo() {
  // The reply can come after the window has closed, when there is nothing left to refresh.
  Global::normalMgr()->RequestClimbInfo({this, [this](int passed) {
                                           if (!isDisposed()) refresh(passed);
                                         }});
}

bool ClimbLayer::isFinishedShown() const {
  return pass_ && pass_->visible();
}

bool ClimbLayer::rewardWaits() const {
  // A show that has taken every icon off the list still waits to be collected.
  if (reward_ && reward_->isShowing()) return true;
  // An absent list and an empty one both mean that no reward waits.
  const auto& pending = Global::normalMgr()->climbGlobReward();
  return pending && !pending->empty();
}

// The climb's position picks the floor and the player's total decides: with 7 passed the floor
// ends at level 10, so a total of 10 allows the sweep and 9 does not.
bool ClimbLayer::canSweep() const {
  if (!position_ || *position_ >= NormalLevelManager::ClimbLevelCount) return false;
  return Global::dataMgr()->player()->ClimbLevelTotalSerial >= lastLevelOf(floorOf(*position_));
}

void ClimbLayer::refresh(int passed) {
  position_ = passed;
  // Taken and cleared before any branch, so a sweep marks just the one refresh that follows it,
  // even when that one ends at the finished tower.
  const bool swept = std::exchange(hasSwept_, false);
  clearMonsters();
  if (passed >= NormalLevelManager::ClimbLevelCount) {
    title_->setVisible(false);
    floorNumber_->setVisible(false);
    pass_->setVisible(true);
    // A reward of the last floor may still be on show; the box then stays until `showMonsters`
    // removes it.
    if (!rewardWaits()) removeRewardBox();
    showSweepLine(false);
    placeAvatar({width() / 2, FinishedY});
    return;
  }
  title_->setVisible(true);
  floorNumber_->setVisible(true);
  pass_->setVisible(false);

  const int floor = floorOf(passed);
  const auto last = SheetClimbLevelData::findByPK(lastLevelOf(floor));
  // Every floor's last level carries its reward: without one the tower's data is broken.
  if (!last || last->ShowRewardId <= 0) throw Error("the tower's last level has no reward to show");
  if (reward_) reward_->setLevelId(lastLevelOf(floor));
  floorNumber_->setNum(floor + 1);
  showSweepLine(canSweep());
  // With 7 passed the avatar stands at point 2, the place of level 7; with 5 passed it is back at
  // point 0, the start of the next floor.
  placeAvatar(StandPoints[passed % LevelsPerFloor]);

  // After a sweep the monsters appear at once, without regard to the pending list.
  if (swept) return addMonsters(true);
  if (!rewardWaits()) {
    // The reward, if any, has been shown: a list that a show emptied is none.
    Global::normalMgr()->setClimbGlobReward(std::nullopt);
    addMonsters(false);
  }
}

// Safe to repeat: a line that already stands is kept. The button is a child of the line, so its
// reference is dropped together with it.
void ClimbLayer::showSweepLine(bool shown) {
  if (!shown) {
    disposeAndReset(sweepLine_);
    sweepButton_ = nullptr;
    return;
  }
  if (sweepLine_) return;
  sweepLine_ = add<Sprite>({.x = (width() - sweepWidth) / 2, .y = height() - 96});
  const auto tickets = sweepLine_->add<ResIconLabel>(
      {.width = sweepWidth},
      ResourceAmount{.type = Enums::eResourceType_Item, .itemId = Enums::ITEMID_SWEEP});
  tickets->addEventHandler();
  sweepButton_ = sweepLine_->add<GameButton>({.y = 36, .width = sweepWidth}, Lang::Climb_Bt_Hu());
  sweepButton_->on(Event::Triggered, this, &ClimbLayer::onSweep);
}

// Monsters and the avatar.

void ClimbLayer::clearMonsters() {
  for (auto& monster : monsters_) monster->dispose();
  monsters_.clear();
}

// Place 0 is the avatar's, so monsters start one past the levels done: with 7 passed, places 3 to
// 5 get levels 8, 9 and 10.
void ClimbLayer::addMonsters(bool withEffect) {
  clearMonsters();
  if (!position_ || *position_ >= NormalLevelManager::ClimbLevelCount) return;
  const int passed = *position_;
  const int floor = floorOf(passed);
  for (int place = passed % LevelsPerFloor + 1; place <= LevelsPerFloor; ++place) {
    const Point at = StandPoints[place];
    const auto monster = scene_->add<ClimbMonster>({.x = at.x, .y = at.y}, withEffect);
    monster->updateInfo(floor * LevelsPerFloor + place, place);
    monster->on(Event::Triggered, this, [this, monster] { onMonsterTapped(monster); });
    monsters_.push_back(monster);
  }
  // The avatar stays in front of the monsters.
  if (avatar_) scene_->addChild(avatar_);
}

void ClimbLayer::showMonsters() {
  if (isDisposed()) return;
  // Cleared even while the position is unknown, so that the later `refresh` finds no reward
  // waiting and adds the monsters itself.
  Global::normalMgr()->setClimbGlobReward(std::nullopt);
  // Collected before the climb's info came: the info shows them.
  if (!position_) return;
  if (*position_ >= NormalLevelManager::ClimbLevelCount) return removeRewardBox();
  addMonsters(true);
}

// Builds the avatar on the first call and afterwards only moves it, so the direction handler is
// attached once.
void ClimbLayer::placeAvatar(Point point) {
  if (!unit_) {
    unit_ = CommonScene::getUnitData(point);
    unit_->combatCamp = 1;
    unit_->setJuggler(Ref<Juggler>(&juggler()));
    avatar_ = make<HallSceneUnit>(Ref<Juggler>(&juggler()));
    avatar_->attach(unit_);
    scene_->addChild(avatar_);
    unit_->on(GameEvent::MOVE_DIRECTION_CHANGED, this, &ClimbLayer::onAvatarMoved);
  }
  // Cleared before the walk is stopped: a direction event raised by the stop would otherwise pass
  // the test in `onAvatarMoved` and open the line-up.
  walkingTo_ = 0;
  unit_->moveMgr()->stopMove();
  unit_->moveMgr()->setPosition(point);
}

void ClimbLayer::onMonsterTapped(const Ref<ClimbMonster>& monster) {
  if (!monster->isCurrentCombatMonster()) {
    Global::windowMgr()->showMsg(Lang::Climb_Error());
    return;
  }
  // Set before the move, because `onAvatarMoved` ignores events while it is 0.
  walkingTo_ = monster->level();
  const Point at = StandPoints[monster->index()];
  // When no walk starts, no stop will follow, so the line-up opens right here.
  if (!unit_->moveMgr()->moveTo(at)) openFormation();
}

void ClimbLayer::onAvatarMoved() {
  // Turns on the way also raise this event; only direction 0, with a target set, counts as the
  // arrival.
  if (walkingTo_ == 0 || unit_->moveMgr()->moveDirection() != 0) return;
  openFormation();
}

void ClimbLayer::openFormation() {
  // Taking the level and zeroing it in one step lets one tap open one line-up, even if both the
  // tap and the stop lead here.
  const int level = std::exchange(walkingTo_, 0);
  if (level == 0 || isDisposed()) return;
  Global::windowMgr()->popUpFormation(make<EnterCombatBase>(Enums::SceneType_Cilmb, level));
}

// May be called again after the box is gone; the users of `reward_` test it for null for the same
// reason.
void ClimbLayer::removeRewardBox() {
  if (!reward_) return;
  PopUpManager::removePopUp(reward_, true);
  reward_ = nullptr;
}

// The sweep.

bool ClimbLayer::isConfirming() const {
  // A dialog taken away without an answer leaves the sweep free again.
  return confirm_ && !confirm_->isDisposed() && confirm_->isOnStage();
}

void ClimbLayer::onSweep() {
  // A walk to a monster ends in its fight: no sweep may move the climb under it.
  if (!canSweep() || walkingTo_ != 0 || sweeping_.isBusy() || isConfirming()) return;
  // One ticket is enough for all that is left of the floor; gold is asked for only without any.
  if (Global::bagMgr()->getItemCountById(Enums::ITEMID_SWEEP) > 0) return sendSweep();
  // Levels left are also the gold to pay: with 7 passed on the floor that ends at 10, the question
  // names 3 and 3 is checked.
  const int left = lastLevelOf(floorOf(*position_)) - *position_;
  confirm_ = make<ConfirmPopupPane>(Common::Substitute(Lang::SweptNumNotEnoughCostGold(), left),
                                    StrongCallback<void(bool)>{this, [this, left](bool yes) {
                                                                 // Dropped on either answer, so that `isConfirming`
                                                                 // no longer blocks the button.
                                                                 confirm_ = nullptr;
                                                                 if (!yes || isDisposed()) return;
                                                                 if (Common::isEnoughGlod(left))
                                                                   sendSweep();
                                                               }});
  Global::windowMgr()->popUp(confirm_);
  Res::playSound("sound/ui/tip");
}

void ClimbLayer::sendSweep() {
  // Tested again because the dialog's answer comes later than the checks in `onSweep`.
  if (!position_ || sweeping_.isBusy()) return;
  // The request names the first level not yet passed: 8 when 7 are done.
  sweeping_.hold(Global::rpc()->SweepClimbLevel(*position_ + 1))
      .callback(this, &ClimbLayer::onSwept);
}

void ClimbLayer::onSwept(int result, const RecordList<SweepResource>& runs,
                         const RecordList<ResourceDB>& rewards) {
  if (isDisposed()) return;
  // A refused sweep shows no rewards; the window only asks where the climb stands.
  if (result != 0) return requestInfo();
  // Kept until the outcome pane closes and its reply reaches `refresh`, which then plays the
  // monsters' appearance.
  hasSwept_ = true;
  Global::windowMgr()->popUp(
      make<OnHookPane>(runs, rewards, StrongCallback<void()>{this, [this] {
                                                               if (!isDisposed()) requestInfo();
                                                             }}));
}

void ClimbLayer::onDispose() {
  sweeping_.release();
  confirm_ = nullptr;
  removeRewardBox();
  // The unit's data is no display child, so it is disposed by hand; the monsters are children of
  // the scene, and only the references to them are dropped here.
  if (unit_) unit_->dispose();
  unit_ = nullptr;
  avatar_ = nullptr;
  monsters_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::climb
