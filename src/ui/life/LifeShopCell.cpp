#include "ui/life/LifeShopCell.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/records/LifeDB.h"
#include "ui/life/BuyLifeContent.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
namespace {

constexpr Rgb nameColor = 0x503C29;

}  // namespace

void LifeShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<LifeIcon>({.x = (Width - 72) / 2, .y = 10, .touchable = false});
  icon_->setScaleOff(0.8);
  name_ = add<GameLabel>({.x = (Width - 150) / 2, .y = 78, .width = 150, .touchable = false}, "",
                         LabelStyle{.color = nameColor, .align = TextAlign::Center, .wrap = true});
  price_ = add<ResIconLabel>({.x = 40, .y = 104, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Integration});
}

void LifeShopCell::commitData() {
  good_->updateItemInfo(item());
  good_->index = index();
  const auto& stone = good_->item;
  const bool known = stone && stone->Model;
  icon_->setData(known ? stone : nullptr);
  name_->setText(known ? stone->Model->Name : "");
  price_->setCount(good_->price);
}

void LifeShopCell::TriggeredHander() {
  if (good_->item && good_->item->Model) Global::windowMgr()->toopTip(make<BuyLifeContent>(good_));
}

}  // namespace pelor::ui::life
