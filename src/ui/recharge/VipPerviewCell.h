#pragma once

#include "game/data/sheets/SheetVipLevelData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class ScrollContainer;
}  // namespace pelor

namespace pelor::ui::recharge {

/// One page of the privilege pages: the privilege lines of one VIP level, scrolling upward. A level
/// without lines gives an empty page.
class VipPerviewCell : public CellOf<Row<SheetVipLevelData>> {
 public:
  static constexpr double Width = 357;
  static constexpr double Height = 240;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<ScrollContainer> lines_;
};

}  // namespace pelor::ui::recharge
