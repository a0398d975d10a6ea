#pragma once

#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor {
class Event;
class GameButton;
class LifeToopTipBase;
}  // namespace pelor

namespace pelor::ui::life {

class LifeDiscountDate;

/// The pop-up that buys one stone of a good: the stone's panel, whose exchange button buys it and
/// stays grey while the purchase waits. One purchase is asked at a time, whichever pop-up sent it.
class BuyLifeContent : public BuyPopUp {
 public:
  explicit BuyLifeContent(Ref<LifeDiscountDate> good);
  ~BuyLifeContent() override;

 protected:
  void addToStageHandler() override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void purchaseEnded() override;
  void onDispose() override;

 private:
  void onButton(const Event& event);

  Ref<LifeDiscountDate> good_;
  Ref<LifeToopTipBase> tooltip_;
  Weak<GameButton> pressed_;
};

}  // namespace pelor::ui::life
