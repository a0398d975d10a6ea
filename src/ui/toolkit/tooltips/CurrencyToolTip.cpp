/*
 * Titles the card with a name and the amount, and adds a description that is empty for a plain
 * currency.
 */
#include "ui/toolkit/tooltips/CurrencyToolTip.h"

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetResourceTypeData.h"

namespace pelor {

void CurrencyToolTip::init() {
  const bool isItem = type_ == Enums::eResourceType_Item;
  // The lookup runs for a currency too, but its result is only read when isItem holds.
  const auto item = SheetItemData::findByPK(itemId_);
  const std::string& name = isItem ? item->Name : SheetResourceTypeData::findByPK(type_)->Name;
  addLine(fmt::format("{}: {}", name, amount_), {.size = TitleSize});
  addParagraph(isItem ? item->Desc : "");
}

}  // namespace pelor
