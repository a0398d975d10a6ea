#pragma once

#include <vector>

#include "game/records/TradingGachaItemsDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameButton;
class GameLabel;
class NumberSelectePane;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// The pop-up that buys units of one offer: the offered reward with how many the player holds, and
/// the number to buy, from 1 to the units left. The chooser comes once the pop-up has grown in, and
/// Buy does nothing before it, for a number out of that range, nor while a purchase of the trading
/// gacha waits for its answer (from whichever pop-up). Buy checks the needed items for that number
/// and names the first one short. A purchase that goes through counts the units for the offer
/// taken when it was sent, closes the pop-up, and calls `bought` with that offer's index; a
/// refusal changes nothing. It has no close button: a tap beside it closes it.
class BuyItemContent : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 300;
  static constexpr double Height = 300;

  BuyItemContent(Ref<TradingGachaItemsDB> offer, int index, Callback<void(int)> bought);
  ~BuyItemContent() override;

  bool closesOnOverlayTap() const override { return true; }

  const Ref<NumberSelectePane>& chooser() const { return chooser_; }
  const Ref<GameButton>& buyButton() const { return buy_; }

 protected:
  void addToStageHandler() override;
  void addToStageCompleteHandler() override;
  void onDispose() override;

 private:
  void onBuy();

  Ref<TradingGachaItemsDB> offer_;
  int index_;
  Callback<void(int)> bought_;
  Ref<NumberSelectePane> chooser_;
  Ref<GameButton> buy_;
};

/// One offer of the exchange, its index that of the offer in the event's list: the offered reward
/// with the units left (0 included), its name, and the items that one unit costs. A tap on it opens
/// the purchase, or tells that the event is over or the offer sold out.
class TradingGachaCell : public CellOf<TradingGachaItemsDB> {
 public:
  static constexpr double Width = 180;
  static constexpr double Height = 240;

  TradingGachaCell();
  ~TradingGachaCell() override;

  const Ref<TriggeredIcon>& offered() const { return offered_; }
  const Ref<GameLabel>& name() const { return name_; }
  const std::vector<Ref<TriggeredIcon>>& needed() const { return needed_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  /// After a purchase for the offer `index`: the row that shows that offer, if any, draws again.
  void update(int index);

  Ref<TriggeredIcon> offered_;
  Ref<GameLabel> name_;
  std::vector<Ref<TriggeredIcon>> needed_;
};

}  // namespace pelor::ui::tradinggacha
