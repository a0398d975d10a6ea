/*
 * Draws one prize of the preview: the first reward of its bundle, its taken state and a sparkle
 * chosen by row. The cell's index doubles as the prize index, which is how `isTaken` looks for the
 * flip that won it. The window redraws the rows after a flip or a refresh, so `commitData`
 * disposes of the old sparkle before it adds one.
 */
#include "ui/boxgacha/BoxShowCell.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/list/List.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "ui/boxgacha/GambleBoxCell.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor::ui::boxgacha {
namespace {

std::string sparkleOf(int row) {
  if (row == 0 || row == 1) return "effect_5";
  if (row == 2 || row == 3) return "effect_4";
  return "";
}

}  // namespace

void BoxShowCell::initialize() {
  setSize(Size, Size);
  icon_ = add<TriggeredIcon>({.x = (Size - 70) / 2, .y = (Size - 70) / 2, .scale = 0.875});
  icon_->callBackFun = {this, [](Ref<IiconBaseData> shown) { showPrizeTooltip(shown); }};
}

void BoxShowCell::commitData() {
  const BoxGachaItemsDB& prize = *item();
  icon_->setData(prize.Item.empty() ? nullptr : prize.Item.front());
  icon_->itemIcon()->setEnabledImage(isTaken());
  disposeAndReset(effect_);
  const std::string sparkle = effectName();
  const auto owner = this->owner();
  const auto pack = owner ? owner->arg().tryAs<Ref<AnimationPack>>() : std::nullopt;
  // Without a pack in the list's argument, or from row 4 on, the prize shows without a sparkle.
  if (sparkle.empty() || !pack || !*pack) return;
  effect_ = (*pack)->createAnimation(sparkle);
  if (!effect_) return;
  effect_->setTouchable(false);
  effect_->setX(Size / 2);
  effect_->setY(Size / 2);
  addChild(effect_);
  juggler().add(effect_);
}

bool BoxShowCell::isTaken() const {
  return index() >= 0 && Global::dataMgr()->getGachaInfoByIndex(index()) != nullptr;
}

std::string BoxShowCell::effectName() const {
  return sparkleOf(index());
}

}  // namespace pelor::ui::boxgacha
