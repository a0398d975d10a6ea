#include "ui/goldshop/GoldShopCell.h"

#include <string>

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
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::goldshop {
namespace {

/// Two lines of name stand close over the icon.
constexpr ShopCell::GoodsLabels goodsLabels{.nameY = 3,
                                            .nameLeading = -6,
                                            .price = {38, 103},
                                            .currency = Enums::eResourceType_Gold,
                                            .iconScale = 0.65,
                                            .gap = 15};

}  // namespace

GoldShopCell::GoldShopCell() : goods_(make<GoldShopGood>()) {}

GoldShopCell::~GoldShopCell() = default;

void GoldShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<TriggeredIcon>({.x = 66, .y = 40, .touchable = false});
  icon_->setScaleOff(0.8);
  addGoodsLabels(goodsLabels);
  // At the right end of the price's bar, after the price.
  left_ = add<GameLabel>(
      {.x = 96, .y = 105, .width = 72, .touchable = false}, "",
      LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN, .size = 14, .align = TextAlign::Right});
}

void GoldShopCell::commitData() {
  goods_->updateItemInfo(item(), index());
  const auto list = owner();
  goods_->shopInfo = list ? list->arg().valueOr(Ref<GoldMarketState>{}) : nullptr;
  const auto& sold = goods_->item();
  const bool known = sold && sold->Model;
  // The icon's corner counts what one purchase brings, as in every shop: here one piece, which
  // shows no count. The stock that may still be bought is written in words.
  icon_->setData(known ? Ref<IiconBaseData>(ItemDB::Item(sold->Id, 1)) : nullptr);
  showGoods(known, known ? sold->Model->Name : "", Enums::eResourceType_Gold, goods_->price(),
            goods_->titleColor());
  const bool forSale = known && !goods_->isSold();
  left_->setText(forSale ? Lang::RemainItem() + std::to_string(goods_->maxCount()) : "");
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
  left_ = nullptr;
  ShopCell::onDispose();
}

}  // namespace pelor::ui::goldshop
