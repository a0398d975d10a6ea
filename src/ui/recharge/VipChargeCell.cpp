/*
 * Draws a goods through its GoodsFace and rebuilds the hot tag on each commit, from the goods id
 * and the purchase records.
 */
#include "ui/recharge/VipChargeCell.h"

#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "ui/recharge/GoodsFace.h"
#include "ui/recharge/VipChargePane.h"

namespace pelor::ui::recharge {

// Goods 1 and 4 are promoted only until first bought: one recorded purchase of goods 4 takes its
// tag away.
bool VipChargeCell::isHot(const RechargeGoods& goods) {
  if (Settings::inReview()) return false;
  switch (goods.id) {
    case 2:
    case 5:
    case 6:
    case 7:
      return true;
    case 1:
    case 4:
      return VipChargePane::RechargeIdNum(goods.id) == 0;
    default:
      return false;
  }
}

void VipChargeCell::initialize() {
  setSize(Width, Height);
  face_ = add<GoodsFace>(Width, Height);
}

void VipChargeCell::commitData() {
  const auto goods = item();
  if (!goods) return;
  const bool renamed = Settings::inReview() && goods->type == VipChargePane::ITEMTYPE_MONTHCARD;
  face_->show(*goods, renamed ? Lang::MonthCard_new() : goods->name);
  // The list commits a cell again on updates, so the old tag goes first or tags would pile up.
  if (hot_) disposeAndReset(hot_);
  if (isHot(*goods))
    hot_ = addChild({.x = -4, .y = -4, .touchable = false}, Res::getImage("vip/hot"));
}

}  // namespace pelor::ui::recharge
