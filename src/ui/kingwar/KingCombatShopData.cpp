/*
 * Translates a war shop record into the item, currency and price that its Business base holds for
 * a purchase.
 */
#include "ui/kingwar/KingCombatShopData.h"

#include "game/data/Enums.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarShopItemDB.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int pricedInGold = 0;

}  // namespace

KingCombatShopData::KingCombatShopData() : Business(BUY_ITEM) {}

KingCombatShopData::~KingCombatShopData() = default;

void KingCombatShopData::updateItemInfo(const Ref<KingsWarShopItemDB>& goods) {
  goods_ = goods;
  if (!goods) {
    setItem(nullptr);
    setPrice(0);
    return;
  }
  const auto item = ItemDB::Item(goods->ItemId);
  // An item without a Model counts as no item, so the shop cell can read the Model's name after
  // testing the item alone.
  setItem(item && item->Model ? item : nullptr);
  setCurrencyType(goods->Type == pricedInGold ? Enums::eResourceType_Gold
                                              : Enums::eResourceType_KingWarScore);
  setPrice(goods->ItemPrice);
}

Rgb KingCombatShopData::titleColor() const {
  // Holding exactly the price is enough: 50 held against a price of 50 is affordable, 49 is not.
  return price() <= playerHaveCount() ? affordable : tooDear;
}

}  // namespace pelor::ui::kingwar
