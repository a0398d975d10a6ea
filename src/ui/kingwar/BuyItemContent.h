#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor::ui::kingwar {

class KingCombatShopData;

/// The buy pop-up of one goods of the war shop: its item, the unit price, the amount to buy, from
/// 1 to 99, and the total. One purchase of the war shop waits at a time, also one sent from a
/// pop-up that has been closed meanwhile. A purchase that goes through closes the pop-up and calls
/// `callCb`.
class BuyItemContent : public BuyPopUp {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;

  BuyItemContent(Ref<KingCombatShopData> goods, Callback<void()> callCb);
  ~BuyItemContent() override;

 protected:
  void addToStageHandler() override;
  int most() const override;
  std::optional<std::string> closedAtOnce() const override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void bought(int count) override;

 private:
  Ref<KingCombatShopData> goods_;
  Callback<void()> callCb_;
};

}  // namespace pelor::ui::kingwar
