/*
 * Gives the VIP level and gold for opening a shop for good. Both come from one table, so a shop
 * type has either both terms or -1 for both.
 */
#include "game/records/MarketStateDB.h"

#include "game/data/Enums.h"

namespace pelor {
namespace {

struct OpeningTerms {
  int vipLevel = -1;
  int gold = -1;
};

OpeningTerms openingTerms(int shopType) {
  if (shopType == Enums::ShopType_Mystical) return {.vipLevel = 8, .gold = 498};
  if (shopType == Enums::ShopType_Gem) return {.vipLevel = 11, .gold = 998};
  return {};
}

}  // namespace

int MarketStateDB::needVip() const {
  return openingTerms(Type).vipLevel;
}

int MarketStateDB::needGlod() const {
  return openingTerms(Type).gold;
}

}  // namespace pelor
