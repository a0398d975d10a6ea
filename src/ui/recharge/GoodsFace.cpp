/*
 * Draws the face of a goods: onCreate builds the plate and empty labels once, and show fills them
 * and swaps the picture. Because show writes to those labels, it must run after onCreate and
 * before onDispose, and it can be called again for other goods.
 */
#include "ui/recharge/GoodsFace.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "ui/recharge/RechargeGoods.h"
#include "ui/recharge/VipChargePane.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::recharge {

void GoodsFace::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  addChild({.width = width_, .height = height_}, Res::getScale9Image("ui/ui", "charge_bg"));
  addChild({.x = 92, .y = 8}, Res::getImage("images/day_name_bg"));
  name_ = add<GameLabel>({.x = 100, .y = 12}, "",
                         LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  price_ = add<GameLabel>({.x = 230, .y = 12, .width = 105}, "",
                          LabelStyle{.color = kWhite, .size = 16, .align = TextAlign::Right});
  description_ =
      add<GameLabel>({.x = 96, .y = 44, .width = 240}, "", LabelStyle{.size = 13, .wrap = true});
}

void GoodsFace::show(const RechargeGoods& goods, const std::string& name) {
  // Without this, a second call would leave the former picture beneath the new one.
  if (icon_) icon_->dispose();
  icon_ = Res::getImage("vip/pro_" + std::to_string(goods.id));
  icon_->place({.x = 7, .y = 5, .width = 80, .height = 80});
  // Index 1 puts the picture just above the plate at index 0 and below the name band and labels,
  // whatever the number of earlier calls.
  addChildAt(icon_, 1);
  name_->setText(name);
  price_->setText(Lang::Yuan() + goods.price);
  description_->setText(VipChargePane::createDesc(goods));
}

void GoodsFace::onDispose() {
  icon_ = nullptr;
  name_ = nullptr;
  price_ = nullptr;
  description_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::recharge
