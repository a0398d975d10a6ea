#pragma once

#include "ui/recharge/RechargeGoods.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
}  // namespace pelor

namespace pelor::ui::recharge {

class GoodsFace;

/// One goods of the goods pane, with the hot tag while it is promoted. A tap reaches the list as
/// `Triggered` with the goods.
class VipChargeCell : public CellOf<RechargeGoods> {
 public:
  static constexpr double Width = 343;
  static constexpr double Height = 90;

  bool hasHotTag() const { return hot_ != nullptr; }
  /// Whether the goods is promoted now.
  static bool isHot(const RechargeGoods& goods);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GoodsFace> face_;
  Ref<DisplayObject> hot_;
};

}  // namespace pelor::ui::recharge
