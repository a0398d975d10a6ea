/*
 * Fills a scrolling column with the numbered privilege texts of one VIP level. initialize builds
 * the column, and commitData refills it from the item that the cell holds.
 */
#include "ui/recharge/VipPerviewCell.h"

#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/sheets/SheetVipMsgData.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::recharge {

void VipPerviewCell::initialize() {
  setSize(Width, Height);
  lines_ = add<ScrollContainer>({.x = 4, .y = 4, .width = Width - 4, .height = 200});
  lines_->setLayout(VerticalLayout{.gap = 6});
}

void VipPerviewCell::commitData() {
  // Old lines go before the item is tested, so a cell left without an item ends up empty instead
  // of keeping the last level's text.
  lines_->content()->disposeChildren();
  const auto level = item();
  if (!level) return;
  for (const auto line : SheetVipMsgData::findByLevel(level->Level)) {
    lines_->content()->add<GameLabel>({.width = 350},
                                      std::to_string(line->Row) + "." + line->RomMsg,
                                      LabelStyle{.color = 0xE5BD7C, .size = 15, .wrap = true});
  }
}

}  // namespace pelor::ui::recharge
