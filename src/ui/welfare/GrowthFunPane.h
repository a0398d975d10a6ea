#pragma once

#include "ui/welfare/WelfarePage.h"

namespace pelor {
class Event;
class GameButton;
class GameLabel;
class Image;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::welfare {

/// The growth fund's page: the gold paid out and still to come, the number of buyers on the
/// server, the price and the Buy button until the fund is bought, and a cell for each payment.
///
/// Buying needs the total recharge of the terms' first row and the gold of its price; short of
/// either the player is offered the recharge window and nothing is sent. The buyer count shows 0
/// until the server has told it, and one more after the player's own purchase.
class GrowthFunPane : public WelfarePage {
 public:
  explicit GrowthFunPane(const Ref<TwoTabFace>& face);
  ~GrowthFunPane() override;

  void refresh() override;

  int buyers() const { return buyers_; }
  const Ref<GameButton>& buyButton() const { return buyButton_; }
  const Ref<GameLabel>& buyerLine() const { return buyerLine_; }
  const Ref<ResIconLabel>& paidOut() const { return paidOut_; }
  const Ref<ResIconLabel>& toCome() const { return toCome_; }

 protected:
  void onCreate() override;

 private:
  void addAmounts();
  void showBuyers();
  void onBuyers(int result, int number);
  void buy();
  void onBought(int result);
  void onPayout(Event& event);

  Ref<ResIconLabel> paidOut_;
  Ref<ResIconLabel> toCome_;
  Ref<GameLabel> buyerLine_;
  Ref<ResIconLabel> price_;
  Ref<GameButton> buyButton_;
  Ref<Image> boughtMark_;
  int buyers_ = 0;
};

}  // namespace pelor::ui::welfare
