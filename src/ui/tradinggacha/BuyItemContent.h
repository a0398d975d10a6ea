#pragma once

#include "engine/base/Callback.h"
#include "game/records/TradingGachaItemsDB.h"
#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor::ui::tradinggacha {

/// The pop-up that buys units of one offer: the offered reward with how many the player holds, and
/// the number to buy, from 1 to the units left. One purchase of the trading gacha waits at a time,
/// from whichever pop-up. Buy checks the needed items for that number and names the first one
/// short. A purchase that goes through counts the units for the offer taken when it was sent,
/// closes the pop-up at once, and calls `bought` with that offer's index. It has no close button:
/// a tap beside it closes it.
class BuyItemContent : public BuyPopUp {
 public:
  static constexpr double Width = 300;
  static constexpr double Height = 300;

  BuyItemContent(Ref<TradingGachaItemsDB> offer, int index, Callback<void(int)> bought);
  ~BuyItemContent() override;

 protected:
  void addToStageHandler() override;
  int most() const override;
  std::optional<std::string> closedAtOnce() const override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void bought(int count) override;

 private:
  Ref<TradingGachaItemsDB> offer_;
  int index_;
  Callback<void(int)> bought_;
};

}  // namespace pelor::ui::tradinggacha
