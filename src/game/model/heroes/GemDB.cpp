/*
 * Presents a hero's gem slots as views that store only the hero and a slot number. The hero's
 * partner row gives the slot's gem type, the hero's gem list gives its level, and the two together
 * pick the row that prices the next level.
 */
#include "game/model/heroes/GemDB.h"

#include "game/data/Global.h"
#include "game/data/sheets/SheetGemData.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"

namespace pelor {

GemDB::GemDB(Ref<Role> role, int index) : role_(std::move(role)), index_(index) {}

GemDB::~GemDB() = default;

RecordList<GemDB> GemDB::getGemList(const Ref<Role>& hero) {
  RecordList<GemDB> slots;
  for (int index = 1; index <= Slots; ++index) slots.push_back(make<GemDB>(hero, index));
  return slots;
}

int GemDB::type() const {
  return role_->partnerInfo()->gemType(index_);
}

Row<SheetGemData> GemDB::mode() const {
  return SheetGemData::findByPK(type());
}

int GemDB::level() const {
  // `index_` counts from 1 and the list from 0. The list may be shorter than the number of slots:
  // with two entries, slot 3 reads as level 0.
  return index_ <= std::ssize(role_->GemList) ? role_->GemList.at(index_ - 1).value() : 0;
}

bool GemDB::isOpen() const {
  return needRoleLevel <= role_->Level;
}

Row<SheetGemLevelInfoData> GemDB::gemLevelInfo() const {
  return SheetGemLevelInfoData::findByPK(type(), level());
}

Ref<ItemDB> GemDB::needItem() const {
  // The row of the current level holds the price of leaving it, so level 0 needs a row too.
  const auto cost = gemLevelInfo();
  const int owned = Global::bagMgr()->getItemCountById(cost->UpgradeMaterialId);
  return ItemDB::Item(cost->UpgradeMaterialId, owned, cost->UpgradeMaterialCount);
}

std::string GemDB::url(bool /*disabled*/) const {
  return "gemIcon/" + std::to_string(mode()->Shape);
}

}  // namespace pelor
