/*
 * Draws one box from the player's flips and plays the turn that reveals its prize. `playEffect`
 * puts the clip on top and starts a delayed call; `onHalfway` then draws the face beneath the
 * clip, and `onFlipEnded` takes the clip away. `flip_` tells the drawing methods whether to work
 * beneath a clip or on an empty box, so it must be null once the clip is gone.
 */
#include "ui/boxgacha/GambleBoxCell.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/BoxGachaItemsDB.h"
#include "game/records/IntInt.h"
#include "game/records/LifeDB.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/life/LifeGambleToopTip.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::boxgacha {
namespace {

/// The prize shows from the middle of the flip.
constexpr double faceDelay = 0.5;
constexpr double flipSpeed = 2;
/// Prizes of this quality and above sparkle.
constexpr int sparklingQuality = 4;

}  // namespace

Ref<ResourceDB> prizeReward(int prize) {
  const auto record = recordAt(Global::dataMgr()->boxgacha_items, prize);
  return record && !record->Item.empty() ? record->Item.front() : nullptr;
}

void showPrizeTooltip(const Ref<IiconBaseData>& shown) {
  const auto reward = refCast<ResourceDB>(shown);
  if (!shown) return;
  // A reward is described by the data it stands for, when it has any; anything else is described
  // as it is.
  Ref<IiconBaseData> described = reward ? reward->iIcondata() : nullptr;
  if (!described) described = shown;
  if (const auto life = refCast<LifeDB>(described)) {
    Global::windowMgr()->toopTip(make<LifeGambleToopTip>(life));
  } else {
    Global::windowMgr()->toopTip(make<MonsterTooltip>(described));
  }
}

void GambleBoxCell::onCreate() {
  SpriteButton::onCreate();
  on(Event::Triggered, this, [this] {
    if (tapped_) tapped_(position_);
  });
  update();
}

void GambleBoxCell::clear() {
  // The pending call must go as well, or it would later draw a face on the cleared box.
  // `disposeChildren` takes the clip, icon and effect, so their references are just dropped.
  disposeAndReset(halfway_);
  flip_ = nullptr;
  disposeChildren();
  icon_ = nullptr;
  effect_ = nullptr;
  shownPrize_ = -1;
}

void GambleBoxCell::update() {
  if (!flip_) {
    clear();
  } else {
    // The flip stays; only what lies beneath it goes.
    for (const auto& child : std::vector(children())) {
      if (child != flip_) child->dispose();
    }
    icon_ = nullptr;
    effect_ = nullptr;
    shownPrize_ = -1;
  }
  const auto pair = Global::dataMgr()->getGambleBoxInfo(position_);
  if (!pair) {
    if (!pack_) return;
    // Beneath the flip, if one plays, so that the box is never left bare once it ends.
    if (const auto back = pack_->tryCreateImage("unget_box_bg")) {
      addChildAt(back, flip_ ? childIndex(flip_) : numChildren());
    }
    return;
  }
  showFace(pair->iVal1);
}

void GambleBoxCell::onHalfway() {
  // Dropped first, so that `onFlipEnded` sees that the face is already drawn and doesn't draw it
  // again.
  halfway_ = nullptr;
  if (Global::dataMgr()->getGambleBoxInfo(position_)) return update();
  // The board was refreshed or cleared while the box turned: it shows the prize it won until the
  // board is drawn again.
  for (const auto& child : std::vector(children())) {
    if (child != flip_) child->dispose();
  }
  icon_ = nullptr;
  effect_ = nullptr;
  showFace(flippedTo_);
}

void GambleBoxCell::delayUpdate(int prize) {
  if (prize < 0) return;
  clear();
  showFace(prize);
}

void GambleBoxCell::showFace(int prize) {
  if (!pack_) return;
  // Beneath the flip, if one plays.
  const int below = flip_ ? childIndex(flip_) : numChildren();
  if (const auto back = pack_->tryCreateImage("get_box_bg")) {
    back->setY(Size - back->height());
    addChildAt(back, below);
  }
  shownPrize_ = prize;
  const auto reward = prizeReward(prize);
  if (!reward) return;
  icon_ = make<TriggeredIcon>();
  icon_->setData(reward);
  icon_->callBackFun = {this, [](Ref<IiconBaseData> shown) { showPrizeTooltip(shown); }};
  // The clip moved up when the back went in beneath it: from index 0 it is now at 1. Its index is
  // therefore asked for afresh here, and again for the effect.
  addChildAt(icon_, flip_ ? childIndex(flip_) : numChildren());
  icon_->setX((Size - icon_->width()) / 2);
  icon_->setY((Size - icon_->height()) / 2);
  if (reward->quality() >= sparklingQuality) {
    // Quality 4 asks for `effect_4`, quality 5 for `effect_5`; a null clip leaves the prize
    // without a sparkle.
    effect_ = pack_->createAnimation("effect_" + std::to_string(reward->quality()));
    if (effect_) {
      effect_->setTouchable(false);
      effect_->setX(Size / 2);
      effect_->setY(Size / 2);
      addChildAt(effect_, flip_ ? childIndex(flip_) : numChildren());
      juggler().add(effect_);
    }
  }
}

void GambleBoxCell::playEffect(int prize) {
  clear();
  // Kept for `onHalfway`, in case the player's flips no longer hold a pair for this box by then.
  flippedTo_ = prize;
  flip_ = pack_ ? pack_->createAnimation("changcard") : nullptr;
  // Without a clip the prize shows at once: the window records the flip before it calls here, so
  // `update` finds the pair.
  if (!flip_) return update();
  flip_->setTouchable(false);
  flip_->setX(Size / 2);
  flip_->setY(Size / 2);
  flip_->setTimeScale(flipSpeed);
  flip_->setCompleteCB({this, &GambleBoxCell::onFlipEnded});
  addChild(flip_);
  juggler().add(flip_);
  halfway_ = juggler().delayCall({this, &GambleBoxCell::onHalfway}, faceDelay);
}

void GambleBoxCell::onFlipEnded() {
  // The clip goes before `onHalfway` runs, which then redraws the whole box instead of working
  // beneath a clip.
  disposeAndReset(flip_);
  // A flip shorter than the half way shows its prize as it ends.
  if (halfway_) {
    disposeAndReset(halfway_);
    onHalfway();
  }
}

void GambleBoxCell::onDispose() {
  disposeAndReset(halfway_);
  flip_ = nullptr;
  icon_ = nullptr;
  effect_ = nullptr;
  pack_ = nullptr;
  tapped_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::boxgacha
