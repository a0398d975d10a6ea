#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameButton;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The pop-up that sells goods 8 and 9, which the goods list never shows, and claims the reward
/// bundle of each once bought. It closes itself when both rewards are claimed.
///
/// Events: `Triggered` with the goods to buy, which the goods pane that opened it buys.
class RechargeReward : public SpritePane {
 public:
  RechargeReward();

  static constexpr int leftGoods = 8;
  static constexpr int rightGoods = 9;

  const Ref<GameButton>& button(int goodsId) const { return goodsId == leftGoods ? left_ : right_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();
  void refreshButton(int goodsId, const Ref<GameButton>& button);
  void onButton(int goodsId);
  void claim(int goodsId);
  void closePopUp();

  Ref<GameButton> left_;
  Ref<GameButton> right_;
};

}  // namespace pelor::ui::recharge
