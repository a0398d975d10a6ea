#pragma once

#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "game/records/TradingGachaItemsDB.h"
#include "ui/toolkit/shops/BuyPopUp.h"

namespace pelor {
class ItemDB;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// The pop-up that buys units of one offer: the offered reward with how many the player holds,
/// the number to buy, from 1 to the units left, and what that number costs of each needed item. One
/// purchase of the trading gacha waits at a time, from whichever pop-up. Buy checks the needed
/// items for that number and names the first one short. A purchase that goes through counts the
/// units for the offer taken when it was sent, closes the pop-up at once, and calls `bought` with
/// that offer's index. It has no close button: a tap beside it closes it.
class BuyItemContent : public BuyPopUp {
 public:
  static constexpr double Width = 300;
  static constexpr double Height = 366;

  BuyItemContent(Ref<TradingGachaItemsDB> offer, int index, Callback<void(int)> bought);
  ~BuyItemContent() override;

 protected:
  void addToStageHandler() override;
  int most() const override;
  std::optional<std::string> closedAtOnce() const override;
  std::optional<std::string> refusal(int count) const override;
  std::optional<RpcCall<WireInt>> send(int count) override;
  void bought(int count) override;
  void countChanged(int count) override;
  void onDispose() override;

 private:
  Ref<TradingGachaItemsDB> offer_;
  int index_;
  Callback<void(int)> bought_;
  /// The icon of each needed item, with the count of one unit, that shows what the number chosen
  /// takes of it.
  std::vector<std::pair<Ref<TriggeredIcon>, Ref<ItemDB>>> costs_;
};

}  // namespace pelor::ui::tradinggacha
