#pragma once

#include "ui/recharge/RechargeGoods.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class MovieClip;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The row of a pushed offer above the goods: the goods it sells, an eye-catching animation and
/// the extra rewards that come with it. A tap dispatches `GameEvent::RechargePush` with the goods
/// on the activity manager, which the goods pane answers by buying it.
class PushRecharger : public SpriteButton {
 public:
  static constexpr double Width = 696;
  static constexpr double Height = 90;

  void init(const Ref<RechargeGoods>& goods);
  const Ref<RechargeGoods>& goods() const { return goods_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onTap();

  Ref<RechargeGoods> goods_;
  Ref<MovieClip> clip_;
};

}  // namespace pelor::ui::recharge
