#include "ui/toolkit/items/RoleIconCell.h"

#include <cmath>

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/items/HeroExpCard.h"
#include "ui/toolkit/items/HeroExperience.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr int guidedHeroId = 6;
constexpr double holdSeconds = 1;
constexpr double repeatSeconds = 0.1;

bool isResting(const Touch& touch) {
  const Point way = touch.position - touch.startPosition;
  return std::abs(way.x) <= tapTolerance.x && std::abs(way.y) <= tapTolerance.y;
}

}  // namespace

RoleIconCell::RoleIconCell() = default;

RoleIconCell::~RoleIconCell() = default;

bool RoleIconCell::isGuided(const Ref<Role>& hero) {
  return hero->Model->ID == guidedHeroId;
}

void RoleIconCell::initialize() {
  setSize(HeroExpCard::Width, HeroExpCard::Height);
}

void RoleIconCell::commitData() {
  feeding_ = owner()->arg().as<Ref<Feeding>>();
  if (std::exchange(hero_, item()) == item()) return;

  disposeAndReset(timer_);
  pending_ = 0;
  isRepeating_ = false;
  disposeAndReset(card_);
  card_ = add<HeroExpCard>(*hero_);
  if (isGuided(hero_)) offerToGuide(this, {GuideAction});
}

void RoleIconCell::touchHandler(TouchEvent& event) {
  const Touch& touch = event.touch();
  const auto holder = feeding_->holder.lock();
  if (!holder && touch.phase == TouchPhase::Began) return press(touch);
  if (holder.get() != this || touch.id != touchId_) return;

  if (touch.isOver()) {
    release(touch);
  } else if (touch.phase == TouchPhase::Moved && !isRepeating_ && !isResting(touch)) {
    hasStrayed_ = true;
    disposeAndReset(timer_);
  }
}

void RoleIconCell::press(const Touch& touch) {
  feeding_->holder = Ref<RoleIconCell>(this);
  touchId_ = touch.id;
  hasStrayed_ = false;
  hasSent_ = false;
  disposeAndReset(timer_);
  timer_ = juggler().delayCall({this, &RoleIconCell::startRepeating}, holdSeconds);
  announce(Began);
}

void RoleIconCell::release(const Touch& touch) {
  feeding_->holder.reset();
  disposeAndReset(timer_);
  announce(Ended);
  const bool wasRepeating = std::exchange(isRepeating_, false);
  if (!isOnStage()) return;
  // A hold that has sent what it counted, at the bag's end or the cap, sends nothing more: its lift
  // only says why no more can be given.
  if (std::exchange(hasSent_, false)) {
    if (isResting(touch)) canFeed();
    return;
  }

  if (touch.phase == TouchPhase::Cancelled) {
    // The list has begun to scroll. What the player has seen counted still holds.
    if (wasRepeating && pending_ > 0) send(pending_);
  } else if (wasRepeating) {
    feedOneMore(true);
  } else if ((isResting(touch) || (hasStrayed_ && touch.isInside(this))) && canFeed()) {
    send(1);
  }
}

void RoleIconCell::startRepeating() {
  isRepeating_ = true;
  timer_ = juggler().repeatCall({this, [this] { feedOneMore(false); }}, repeatSeconds);
}

void RoleIconCell::feedOneMore(bool isFinal) {
  if (!canFeed() || feed_.isBusy()) return announce(Ended);
  if (stock() <= pending_) {
    disposeAndReset(timer_);
    return send(pending_);
  }

  ++pending_;
  Res::playSound("sound/ui/exp");
  const auto expected =
      HeroExperience::after(*hero_, std::int64_t{pending_} * feeding_->item->Model->UseArg1);
  if (isFinal || expected.overflows) return send(pending_);
  card_->flashCount(feeding_->tally[hero_->RoleId] + pending_);
  card_->showExperience(expected);
}

bool RoleIconCell::canFeed() {
  if (stock() <= 0) {
    Global::windowMgr()->showMsg(
        Common::Substitute(Lang::Bag_ItemRunout(), feeding_->item->name()));
    return false;
  }
  if (HeroExperience::of(*hero_).isAtCap()) {
    Global::windowMgr()->showMsg(Lang::Bag_IsMaxLevel());
    return false;
  }
  return true;
}

int RoleIconCell::stock() const {
  return Global::bagMgr()->getItemCountById(feeding_->item->Id);
}

void RoleIconCell::send(int count) {
  // At the cap the repetition goes on until the finger lifts, telling the player so each time.
  isRepeating_ = false;
  announce(Ended);
  // A tap while the last use is out would use another item.
  if (feed_.isBusy()) return;
  hasSent_ = true;
  pending_ = count;
  feed_.hold(Global::rpc()->UseItem(feeding_->item->Id, count, hero_->RoleId))
      .callback(this,
                [this, hero = hero_, count](int result) {
                  if (result == 0) return onFed(hero, count);
                  onUnfed(hero);
                })
      .exception(this, [this, hero = hero_] { onUnfed(hero); });
}

void RoleIconCell::onUnfed(const Ref<Role>& hero) {
  // What was counted stays counted, and the next hold goes on from it; the card shows the hero as
  // the server left it, not the level that was foreseen.
  if (isDisposed() || hero != hero_) return;
  card_->showExperience(HeroExperience::of(*hero));
}

void RoleIconCell::onFed(const Ref<Role>& hero, int count) {
  const int total = feeding_->tally[hero->RoleId] += count;
  // By now the cell may show another hero, or have gone.
  if (isDisposed() || hero != hero_) return;
  pending_ = 0;
  card_->flashCount(total);
  card_->showExperience(HeroExperience::of(*hero));
}

void RoleIconCell::announce(EventType type) {
  if (const auto list = owner()) list->dispatch(type);
}

void RoleIconCell::onDispose() {
  disposeAndReset(timer_);
  feed_.release();
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor
