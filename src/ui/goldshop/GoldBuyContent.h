#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor::ui::goldshop {

class GoldShopGood;

/// The pop-up that buys pieces of one slot: the item, the unit price, the number to buy, from 1 to
/// the stock that is left, and the total. One purchase of the gold shop waits at a time. A purchase
/// that goes through counts the pieces for the slot taken when it was sent, goes at once, and calls
/// `bought`. A refused purchase says why: the sale's end, the stock or the gold, as the server has
/// told them, or else that the merchant would not sell.
class GoldBuyContent : public BuyPopUp {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;

  GoldBuyContent(Ref<GoldShopGood> goods, Callback<void(int)> bought);
  ~GoldBuyContent() override;

 protected:
  void addToStageHandler() override;
  int most() const override;
  std::optional<std::string> closed() const override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<std::string> refused(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void bought(int count) override;

 private:
  Ref<GoldShopGood> goods_;
  Callback<void(int)> bought_;
};

}  // namespace pelor::ui::goldshop
