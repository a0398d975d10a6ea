/*
 * Flies a reward to its place under a white card and uncovers it there. play moves it for 0.2
 * seconds, landed fades the card for 0.1, and revealed adds the glow and the name, each step
 * starting the next through onComplete. finish then reports the end, at once or, for a hero, when
 * the effect popped up for it calls back. Two records are kept apart: shown_ decides the icon and
 * the caption, while reward_ decides whether the reveal is a hero's.
 */
#include "ui/toolkit/rewards/FlyIcon.h"

#include <numbers>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double flight = 0.2;
constexpr double turnOver = 0.1;
constexpr double startScale = 0.3;
constexpr double captionWidth = 120;

bool isHero(const ResourceDB& reward) {
  return reward.Type == Enums::eResourceType_PARTNER;
}

/// Soul stones in place of a hero already owned; a hero whose row is missing stays as it is.
Ref<ResourceDB> shownFor(const Ref<ResourceDB>& reward) {
  // Only a hero with a negative Num is looked up; other rewards go straight to changeDB.
  if (isHero(*reward) && reward->Num < 0 && !SheetPartnerInfoData::findByPK(reward->Arg))
    return reward;
  return reward->changeDB();
}

}  // namespace

void FlyIcon::onCreate() {
  Sprite::onCreate();
  shown_ = shownFor(reward_);
  // Asked of shown_, not reward_: a hero changed into soul stones gets the plain icon, yet keeps
  // the yellow glow and the effect, which ask reward_.
  const bool newHero = isHero(*shown_);
  icon_ = make<TriggeredIcon>(newHero ? Ref<IconBase>(make<RoleIcon>()) : make<IconBase>());
  icon_->setData(newHero ? shown_->iIcondata() : Ref<IiconBaseData>(shown_));
  icon_->setScale(iconScale);
  icon_->callBackFun = {this, [this](Ref<IiconBaseData>) { onTap(); }};
  const double width = icon_->width() * iconScale;
  const double height = icon_->height() * iconScale;
  // Shifted by half its size so that the sprite's origin is the icon's centre, around which the
  // flight turns and scales it.
  addChild({.x = -width / 2, .y = -height / 2}, icon_);
  card_ = add<Quad>({.x = -width / 2, .y = -height / 2}, width, height, kWhite);
  setScale(startScale);
}

void FlyIcon::play() {
  const auto parent = targetparent.lock();
  if (!parent) return;
  parent->addChild(Ref<DisplayObject>(this));
  Res::playSound("sound/ui/card");
  juggler()
      .tween(this, flight)
      .rotateTo(2 * std::numbers::pi)
      .moveTo(targetPoint_.x, targetPoint_.y)
      .scaleTo(1)
      .onComplete({this, &FlyIcon::landed});
}

void FlyIcon::landed() {
  juggler().tween(card_, turnOver).fadeTo(0).onComplete({this, &FlyIcon::revealed});
}

void FlyIcon::revealed() {
  showGlow();
  const double iconHeight = icon_->height() * iconScale;
  add<GameLabel>(
      {.x = -captionWidth / 2, .y = iconHeight / 2 + 5, .width = captionWidth}, shown_->name(),
      LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 14, .align = TextAlign::Center});
  // With card_ null, onTap begins to answer.
  disposeAndReset(card_);
  if (!isHero(*reward_)) return finish();
  Global::windowMgr()->popUp(make<PartnerRewardEffect>(
      reward_, StrongCallback<void()>(this, &FlyIcon::finish), localToGlobal({0, 0})));
}

void FlyIcon::showGlow() {
  std::string colour;
  if (isHero(*reward_)) {
    colour = "yellow";
  } else if (shown_->quality() == 3) {
    // Quality 3 glows only when type_ is 1, quality 4 whatever the type; other rewards that are
    // not heroes get no glow.
    if (type_ == 1) colour = "blue";
  } else if (shown_->quality() == 4) {
    colour = "purple";
  }
  if (colour.empty()) return;
  glow_ = Res::getMovieClip("ui/choukaguang", colour + "_guang");
  glow_->setTouchable(false);
  addChildAt(glow_, 0);
  juggler().add(glow_);
}

void FlyIcon::onTap() {
  if (card_) return;
  // A hero already owned is told of as the hero, though it shows as its soul stones.
  Ref<IiconBaseData> shown = shown_;
  if (isHero(*reward_)) {
    shown = Role::RoleDB(reward_->Arg, reward_->Num);
  } else if (reward_->Type == Enums::eResourceType_Item) {
    shown = ItemDB::Item(reward_->Arg, reward_->Num);
  }
  Global::windowMgr()->toopTip(make<MonsterTooltip>(shown));
}

void FlyIcon::finish() {
  if (std::exchange(isDone_, true)) return;
  // Called through a copy: the callback may dispose this icon, and onDispose empties done_.
  if (const auto done = done_) done();
}

void FlyIcon::onDispose() {
  disposeAndReset(glow_);
  done_ = nullptr;
  icon_ = nullptr;
  card_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor
