/*
 * Builds an item's card from its sheet row, from heading through properties, required level and
 * description to the sale price. Equipment alone gets the property block, and the description and
 * the price drop out when the row has none. Each block ends with a call of addToolTipHeight, made
 * by init or by the helper that adds the block.
 */
#include "ui/toolkit/tooltips/EquipTooltip.h"

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/SheetRules.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {

void EquipTooltip::init() {
  const SheetItemData& row = *item_->Model;
  const bool isEquipment = row.Type == Enums::SheetItemType_Equipment;
  addHeading(isEquipment);
  if (isEquipment) addProperties();

  addLine(Lang::Level_Require() + std::to_string(row.Level));
  addToolTipHeight();
  if (!row.Desc.empty()) {
    addParagraph(row.Desc, AssetsPack::LABEL_LIGHTBROWN, 290);
    addToolTipHeight();
  }
  if (row.SellMoney > 0) {
    // Equipment shows the bare number; for other items it is set into the EquipTip_Sell text.
    addLine(isEquipment ? std::to_string(row.SellMoney)
                        : Common::Substitute(Lang::EquipTip_Sell(), row.SellMoney));
    addToolTipHeight();
  }
}

void EquipTooltip::addHeading(bool isEquipment) {
  const SheetItemData& row = *item_->Model;
  const auto icon = addChild({.x = 230, .y = Margin}, IconBase::of(item_));
  // Only equipment keeps the count on its icon.
  if (!isEquipment) icon->hideCount();
  addLine(row.Name, {.color = Common::ItemColor(row.Quality), .size = TitleSize, .html = true});
  // Other kinds of item have no name, but keep the line.
  addToopDisplay(add<GameLabel>({.x = Margin, .width = 100},
                                isEquipment ? Enums::EquipmentTypeNames(row.TypeArg) : ""));
  addToolTipHeight();
}

void EquipTooltip::addProperties() {
  const auto properties = Common::getItemBasicProps(item_->Id);
  // Returning before the caption is added keeps equipment without basic properties from showing a
  // caption over nothing.
  if (properties.empty()) return;
  addLine(Lang::EquipTip_Enhance());
  for (const auto property : properties) {
    addLine(fmt::format("{} {}", PropTool(property->PropId).porpName(), property->Value));
  }
  addToolTipHeight();
}

}  // namespace pelor
