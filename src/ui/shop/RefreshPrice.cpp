/*
 * Works out what a shop's next refresh costs and whether the player can pay it now. The shop type
 * picks either a fixed price or a step of the rising ladder, and `priced` then applies the
 * discount and compares the result with the balance. The result is a snapshot, so it must be asked
 * for again once the balance or the day's count changes.
 */
#include "ui/shop/RefreshPrice.h"

#include <algorithm>
#include <array>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "ui/toolkit/items/Business.h"

namespace pelor::ui::shop {
namespace {

constexpr std::array ladder{10, 20, 50, 100, 200};
constexpr int noAction = -1;

// Counts 0 to 4 give 10, 20, 50, 100 and 200; 7 still gives 200, and -1 gives 10.
int ladderStep(int refreshesToday) {
  return ladder[static_cast<std::size_t>(std::clamp(refreshesToday, 0, int{ladder.size()} - 1))];
}

RefreshPrice priced(int price, int currency, int action) {
  const int cost = action == noAction ? price : Global::dataMgr()->getDiscountCost(action, price);
  // The balance is held against the discounted cost: if 100 is reduced to 80, a balance of 90
  // covers it.
  return {.price = cost,
          .currencyType = currency,
          .currencyName = resourceName(currency),
          .covered = Business::balanceOf(currency) >= cost};
}

}  // namespace

std::string resourceName(int type) {
  const auto row = SheetResourceTypeData::findByPK(type);
  return row ? row->Name : "";
}

// Handles the same shop types as `refreshPrice`, so a new type needs a case in both. The limit is
// not enforced there.
int refreshLimit(int shopType) {
  switch (shopType) {
    case Enums::ShopType_Money:
      return 10;
    case Enums::ShopType_Mystical:
    case Enums::ShopType_Expedition:
    case Enums::ShopType_Arena:
    case Enums::ShopType_Gem:
    case Enums::ShopType_Guild:
      return 5;
    default:
      return 0;
  }
}

std::optional<RefreshPrice> refreshPrice(int shopType, int refreshesToday) {
  using namespace Enums;
  switch (shopType) {
    case ShopType_Money:
      return priced(50, eResourceType_Gold, DiscountAction_GoldRefreshGoods);
    case ShopType_Mystical:
      // A scroll in the bag takes precedence over gold, however much gold there is, and skips the
      // discount. `currencyType` stays 0, so the text must come from `currencyName`.
      if (Global::bagMgr()->getItemCountById(ITEMID_MYSTICALSCROLL) > 0) {
        return RefreshPrice{
            .price = 1, .currencyName = Lang::Mysterious_Refresh_Securities(), .covered = true};
      }
      return priced(100, eResourceType_Gold, DiscountAction_GoldRefreshGoods);
    case ShopType_Gem:
      return priced(200, eResourceType_Gold, DiscountAction_GoldRefreshGoods);
    case ShopType_Expedition:
      // The one ladder price that is never discounted.
      return priced(ladderStep(refreshesToday), eResourceType_ExpeditionMoney, noAction);
    case ShopType_Arena:
      return priced(ladderStep(refreshesToday), eResourceType_ArenaMoney,
                    DiscountAction_ArenaRefreshGoods);
    case ShopType_Guild:
      return priced(ladderStep(refreshesToday), eResourceType_guildMoney,
                    DiscountAction_FirstRefresh_GuildStoreGoodsPrice);
    default:
      return std::nullopt;
  }
}

}  // namespace pelor::ui::shop
