#pragma once

#include "ui/expedition/StageRunLayer.h"

namespace pelor {
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::expedition {

/// The burning expedition: fifteen stages fought with a line-up chosen before each fight, in the
/// expedition's formation, with its currency and the caravan's shop in the top bar. The VIP level
/// gives the day's resets, and the caravan pass buys one more.
class BurningExpeditionLayer : public StageRunLayer {
 public:
  static constexpr int ShopType = 3;
  static constexpr int ShopGuideAction = 92;

  BurningExpeditionLayer();
  ~BurningExpeditionLayer() override;

  const Ref<GameButton>& shopButton() const { return shopButton_; }
  const Ref<ResIconLabel>& currency() const { return currency_; }

 protected:
  double addBarControls(double x, double y) override;
  Ref<ExpeditionButton> makeButton(int type) const override;
  void startFight() override;
  void showBox(ExpeditionButton& box, const RecordList<ResourceDB>& rewards) override;
  void onDispose() override;

 private:
  void openShop();

  Ref<ResIconLabel> currency_;
  Ref<GameButton> shopButton_;
};

}  // namespace pelor::ui::expedition
