/*
 * Turns a market record into something that can be traced to an item, a currency and a price.
 * `setMarketItem` looks up the goods row and stores the list price from the column that fits the
 * shop type; the item, currency and discounted price are derived from that row on demand. Without
 * a market state the type is 0, which takes the default branch of each switch.
 */
#include "ui/shop/ShoopGood.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketItemDB.h"

namespace pelor::ui::shop {

ShoopGood::ShoopGood() : Business(BUY_ITEM) {}

ShoopGood::~ShoopGood() = default;

int ShoopGood::shopType() const {
  return marketState_ ? marketState_->Type() : 0;
}

void ShoopGood::setMarketItem(Ref<MarketItemDB> goods) {
  marketItem_ = std::move(goods);
  row_ = marketItem_ ? SheetGoodsData::findByPK(marketItem_->ID) : Row<SheetGoodsData>{};
  // Clears both values, so an object reused for other goods does not keep the previous count and
  // price.
  if (!row_) {
    setBuyCount(0);
    setPrice(0);
    return;
  }
  setBuyCount(row_->ItemNum);
  // The column is chosen once, here: a market state set later changes the currency and the
  // discount, but not the stored list price.
  switch (shopType()) {
    case Enums::ShopType_Expedition:
      setPrice(row_->ExpeditionCurrency);
      break;
    case Enums::ShopType_Arena:
      setPrice(row_->ArenaCurrency);
      break;
    case Enums::ShopType_Guild:
      setPrice(row_->GuildCurrency);
      break;
    default:
      setPrice(row_->Num);
  }
}

Ref<ItemDB> ShoopGood::item() const {
  if (!row_) return nullptr;
  // The item is built on first use and kept until the row differs, so `setMarketItem` need not
  // clear it. An item without a `Model` is stored as null and tried again on the next call.
  if (!item_ || itemFrom_ != row_) {
    itemFrom_ = row_;
    const auto made = ItemDB::Item(row_->ItemId, row_->ItemNum);
    item_ = made && made->Model ? made : nullptr;
  }
  return item_;
}

// These types are also the ones with their own price column in `setMarketItem`; the two switches
// must agree, or a price would be shown in the wrong currency.
int ShoopGood::ownCurrencyOf(int type) {
  switch (type) {
    case Enums::ShopType_Expedition:
      return Enums::eResourceType_ExpeditionMoney;
    case Enums::ShopType_Arena:
      return Enums::eResourceType_ArenaMoney;
    case Enums::ShopType_Guild:
      return Enums::eResourceType_guildMoney;
    default:
      return 0;
  }
}

int ShoopGood::currencyType() const {
  // The shop's own currency wins over the row: an arena shop asks for arena money even if the
  // row's `Type` is gold.
  if (const int own = ownCurrencyOf(shopType())) return own;
  return row_ && row_->Type == Enums::eResourceType_Gold ? Enums::eResourceType_Gold
                                                         : Enums::eResourceType_Money;
}

int ShoopGood::discountActionOf(int type) {
  switch (type) {
    case Enums::ShopType_Money:
      return Enums::DiscountAction_Money;
    case Enums::ShopType_Mystical:
      return Enums::DiscountAction_Mystical;
    case Enums::ShopType_Expedition:
      return Enums::DiscountAction_Expedition;
    case Enums::ShopType_Arena:
      return Enums::DiscountAction_Arena;
    case Enums::ShopType_Gem:
      return Enums::DiscountAction_Gem;
    case Enums::ShopType_Guild:
      return Enums::DiscountAction_GuildMoneyRefreshGoods;
    default:
      return -1;
  }
}

// Computed on each call, so it follows the discount in force. `listPrice` names `Business::price`
// explicitly; calling the virtual `price` there would recurse without end.
int ShoopGood::price() const {
  return Global::dataMgr()->getDiscountCost(discountActionOf(shopType()), listPrice());
}

bool ShoopGood::isDisCount() const {
  return listPrice() > price();
}

}  // namespace pelor::ui::shop
