/*
 * Works out a slot's remaining stock from its record and the matching pair in the player's list,
 * afresh at each call. Since buyGood writes to that same list, another good for the slot sees the
 * purchase at its next maxCount, while its item is rebuilt only by updateItemInfo.
 */
#include "ui/goldshop/GoldShopGood.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "ui/goldshop/GoldMarketState.h"

namespace pelor::ui::goldshop {

GoldShopGood::GoldShopGood() : Business(BUY_ITEM) {
  setCurrencyType(Enums::eResourceType_Gold);
}

GoldShopGood::~GoldShopGood() = default;

void GoldShopGood::updateItemInfo(const Ref<GoldShopItemDB>& info, int index) {
  slot_ = info;
  index_ = index;
  // maxCount reads slot_ and index_, so both are set first. The item's count stops at 0 even when
  // the stock has gone below.
  setItem(info ? ItemDB::Item(info->ItemId, std::max(maxCount(), 0)) : nullptr);
  setPrice(info ? info->ItemPrice.value() : 0);
}

Ref<IntInt> GoldShopGood::boughtOf(int index) {
  return findRecord(Global::dataMgr()->player()->GoldShopItemList,
                    [index](const IntInt& pair) { return pair.iVal1 == index; });
}

int GoldShopGood::maxCount() const {
  if (!slot_) return 0;
  const auto bought = boughtOf(index_);
  // A stock of 10 with 12 bought gives -2, which isSold counts as sold out.
  const std::int64_t left =
      std::int64_t{slot_->ItemNum.value()} - (bought ? bought->iVal2.value() : 0);
  return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void GoldShopGood::buyGood(int num) const {
  buyGood(index_, num);
}

void GoldShopGood::buyGood(int index, int num) {
  auto bought = boughtOf(index);
  if (!bought) {
    bought = make<IntInt>();
    bought->iVal1 = index;
    bought->iVal2 = 0;
    Global::dataMgr()->player()->GoldShopItemList.push_back(bought);
  }
  bought->iVal2 = bought->iVal2 + num;
}

}  // namespace pelor::ui::goldshop
