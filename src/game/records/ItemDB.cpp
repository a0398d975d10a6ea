/*
 * Creates item records, follows the compose sheet in both directions and supplies the icon paths.
 * Both recipe lists are built through `Item`, so their entries carry their own sheet row.
 */
#include "game/records/ItemDB.h"

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/records/IconPaths.h"

namespace pelor {

Ref<ItemDB> ItemDB::Item(int itemId, int count, int needCount) {
  auto item = make<ItemDB>();
  item->Id = itemId;
  item->Num = count;
  item->needCount = needCount;
  // An unknown id still yields a record, but with an empty `Model`.
  item->Model = SheetItemData::findByPK(itemId);
  return item;
}

const RecordList<ItemDB>& ItemDB::matarialList() const {
  // The list is filled once and then reused, so changes made to its records persist. An item
  // without a recipe is looked up again each time.
  if (!materials_.empty()) return materials_;
  for (const auto row : SheetItemComposeData::findByItemId(Id)) {
    materials_.push_back(Item(row->NeedItemId, 1, row->NeedItemNum));
  }
  return materials_;
}

RecordList<ItemDB> ItemDB::composeItemList() const {
  RecordList<ItemDB> products;
  for (const auto row : SheetItemComposeData::findByNeedItemId(Id)) {
    // `NeedItemNum` counts this item, not the product: it is how many of this one the product
    // takes.
    products.push_back(Item(row->ItemId, 1, row->NeedItemNum));
  }
  return products;
}

std::string ItemDB::url(bool disabled) const {
  return IconPaths::item(Model->Icon, disabled);
}

std::string ItemDB::qualityurl() const {
  return IconPaths::itemFrame(quality());
}

std::string ItemDB::maskurl() const {
  if (Model->Type == Enums::SheetItemType_Debris) return "icon/mask3";
  if (Model->Type == Enums::SheetItemType_SoulStone) return "icon/mask4";
  return {};
}

}  // namespace pelor
