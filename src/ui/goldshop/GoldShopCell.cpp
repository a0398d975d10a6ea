#include "ui/goldshop/GoldShopCell.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ItemDB.h"
#include "ui/goldshop/GoldBuyContent.h"
#include "ui/goldshop/GoldMarketState.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::goldshop {
namespace {

/// Dark enough to read on the cell's light face.
constexpr Rgb nameColor = 0x503C29;

}  // namespace

GoldShopCell::GoldShopCell() : goods_(make<GoldShopGood>()) {}

GoldShopCell::~GoldShopCell() = default;

void GoldShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<TriggeredIcon>({.x = 66, .y = 40, .touchable = false});
  icon_->setScaleOff(0.8);
  name_ = add<GameLabel>(
      {.x = (Width - 150) / 2, .y = 3, .width = 150, .touchable = false}, "",
      LabelStyle{.color = nameColor, .align = TextAlign::Center, .leading = -6, .wrap = true});
  price_ = add<ResIconLabel>({.x = 38, .y = 103, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Gold});
  price_->setIconScale(0.65);
  price_->setGap(15);
}

void GoldShopCell::commitData() {
  goods_->updateItemInfo(item(), index());
  const auto list = owner();
  goods_->shopInfo = list ? list->arg().valueOr(Ref<GoldMarketState>{}) : nullptr;
  const auto& sold = goods_->item();
  const bool known = sold && sold->Model;
  icon_->setData(known ? Ref<IiconBaseData>(sold) : nullptr);
  name_->setText(known ? sold->Model->Name : "");
  price_->setVisible(known);
  price_->setCount(goods_->price());
  price_->setColor(goods_->titleColor());
  showSold(goods_->isSold(), item());
}

void GoldShopCell::TriggeredHander() {
  const auto windows = Global::windowMgr();
  if (!goods_->shopInfo || goods_->shopInfo->shopClose())
    return windows->showMsg(Lang::ActivityOver());
  if (goods_->isSold()) return windows->showMsg(Lang::Sale_Over());
  // A slot whose item the sheet lacks opens nothing.
  const auto& sold = goods_->item();
  if (!sold || !sold->Model) return;
  auto shown = make<GoldShopGood>();
  shown->shopInfo = goods_->shopInfo;
  shown->updateItemInfo(goods_->slot(), goods_->index());
  windows->toopTip(make<GoldBuyContent>(shown, Callback<void(int)>(this, &GoldShopCell::onBought)));
}

void GoldShopCell::onBought(int index) {
  if (isDisposed() || !item() || goods_->index() != index) return;
  if (const auto shop = grid()) shop->stampNext(item());
  commitData();
}

void GoldShopCell::onDispose() {
  goods_ = nullptr;
  icon_ = nullptr;
  name_ = nullptr;
  price_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::goldshop
