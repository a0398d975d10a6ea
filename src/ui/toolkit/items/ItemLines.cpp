/*
 * Composes the text lines of an item's panel: properties first for equipment, then the
 * description, then for debris a count of fragments held against those needed. Equal bonuses to
 * the three main attributes are folded into one line by commonBonus, and propertyLines then leaves
 * out the single ones.
 */
#include "ui/toolkit/items/ItemLines.h"

#include <optional>

#include <fmt/format.h>

#include "engine/base/Markup.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/PropConst.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/panels/PropertyBox.h"

namespace pelor {
namespace {

bool isMainAttribute(int propId) {
  return propId == PropConst::UNIT_PROP_Strength || propId == PropConst::UNIT_PROP_Intelligence ||
         propId == PropConst::UNIT_PROP_Agility;
}

/// What the item adds to strength, intelligence and agility alike. Its last three rows for any of
/// them decide.
std::optional<int> commonBonus(int itemId) {
  std::vector<Row<SheetEquipmentPropData>> rows;
  for (const auto row : SheetEquipmentPropData::findByItemId(itemId)) {
    // Inserting at the front reverses the sheet's order, so indices 0 to 2 below are its last
    // three rows.
    if (isMainAttribute(row->PropId)) rows.insert(rows.begin(), row);
  }
  if (rows.size() < 3) return {};
  const auto matches = [&](int a, int b) {
    return rows[a]->PropId != rows[b]->PropId && rows[a]->Value == rows[b]->Value;
  };
  // All three pairs are needed: strength 5, intelligence 5, strength 5 passes the first two and
  // fails on the third. With agility 5 as the last row, the result is 5.
  if (matches(0, 1) && matches(1, 2) && matches(0, 2)) return rows[0]->Value;
  return {};
}

std::vector<std::string> propertyLines(int itemId) {
  std::vector<std::string> lines;
  const auto common = commonBonus(itemId);
  // Tests whether there is a common bonus, not its value, so a common bonus of 0 would get its
  // line too.
  if (common) lines.push_back(PropertyBox::bonusLine(Lang::Power_Intellectual_Agile(), *common));
  for (const auto row : SheetEquipmentPropData::findByItemId(itemId)) {
    if (common && isMainAttribute(row->PropId)) continue;
    lines.push_back(PropertyBox::propertyLine(row->PropId, row->Value));
  }
  return lines;
}

}  // namespace

std::vector<std::string> itemLines(const ItemDB& item) {
  std::vector<std::string> lines;
  // An assignment, so it has to come before the lines that are appended.
  if (item.Model->Type == Enums::SheetItemType_Equipment) lines = propertyLines(item.Id);
  // The lines are markup, so the description is escaped to be shown as plain text.
  if (!item.Model->Desc.empty()) lines.push_back(escapeMarkup(item.Model->Desc));
  if (item.Model->Type != Enums::SheetItemType_Debris) return lines;

  // Only the first product counts. With 3 held and 10 needed, the line ends in "3/10".
  if (const auto products = item.composeItemList(); !products.empty()) {
    lines.push_back(fmt::format("{}{}/{}", Lang::Compose_Need_Chip(),
                                Global::bagMgr()->getItemCountById(item.Id),
                                products.front()->needCount));
  }
  return lines;
}

}  // namespace pelor
