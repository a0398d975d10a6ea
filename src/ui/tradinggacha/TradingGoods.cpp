/*
 * Works out what is bought and left of an offer from the pairs in tradingGachaIsBuyInfo, where
 * iVal1 is the offer's index and iVal2 its units. Reading and adding both go through pairOf, so
 * they agree on the pair. Names are read only after isKnown has accepted the resource.
 */
#include "ui/tradinggacha/TradingGoods.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaItemsDB.h"

namespace pelor::ui::tradinggacha::TradingGoods {

Ref<IntInt> pairOf(int index) {
  return findRecord(Global::dataMgr()->tradingGachaIsBuyInfo, &IntInt::iVal1, index);
}

int bought(int index) {
  const auto pair = pairOf(index);
  return pair ? pair->iVal2.value() : 0;
}

int left(const TradingGachaItemsDB* offer, int index) {
  if (!offer || !offer->Item) return 0;
  // Subtracted in 64 bits so that it cannot overflow, then clamped to int. A stock of 5 with 7
  // bought gives -2, so a caller that shows the number has to floor it.
  const std::int64_t rest = std::int64_t{offer->Item->Num.value()} - bought(index);
  return static_cast<int>(std::clamp<std::int64_t>(rest, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void addBought(int index, int units) {
  if (const auto pair = pairOf(index)) {
    // Adding 4 units to the pair (2, 3) makes it (2, 7).
    pair->iVal2 = pair->iVal2 + units;
    return;
  }
  const auto pair = make<IntInt>();
  pair->iVal1 = index;
  pair->iVal2 = units;
  Global::dataMgr()->tradingGachaIsBuyInfo.push_back(pair);
}

bool isKnown(const ResourceDB& resource) {
  if (!resource.sheet()) return false;
  switch (resource.Type.value()) {
    case Enums::eResourceType_PARTNER:
      return SheetRoleData::findByPK(resource.Arg) != nullptr;
    case Enums::eResourceType_Item:
      return SheetItemData::findByPK(resource.Arg) != nullptr;
    case Enums::eResourceType_Life:
      return SheetLifeData::findByPK(resource.Arg) != nullptr;
    // Other types need no lookup of Arg; having a sheet is enough.
    default:
      return true;
  }
}

std::string nameOf(const ResourceDB& resource) {
  return isKnown(resource) ? resource.name() : "";
}

}  // namespace pelor::ui::tradinggacha::TradingGoods
