#pragma once

#include <optional>
#include <string>

#include "engine/base/WireInt.h"
#include "engine/display/Placement.h"
#include "engine/render/Geometry.h"
#include "game/rpc/RpcCall.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class GameButton;
class NumberSelectePane;
class ResIconLabel;

/// The pop-up in which a shop's goods are bought. A tap beside it closes it. Its shop says what
/// stands in the way of a purchase, sends it and writes what it bought; the pop-up sends one
/// purchase at a time and closes once one has gone through. A refusal changes nothing but for the
/// word that the shop may give (`refused`), and the pop-up stays ready for another try.
///
/// It comes in two forms:
/// - The amount form, which `addAmountForm` builds: the title "Buy goods", the unit price, "How
///   many?" with a chooser from 1 to `most`, the total, and Buy. The chooser comes once the pop-up
///   has grown in; Buy does nothing before it, nor above `most`, and below 1 it says to choose
///   at least 1 (the chooser's "MIN" sets 0). The unit price and the total read as the shop's
///   card does, red once the shop would refuse that many.
/// - A panel of the shop's that offers the goods, whose button calls `buy(1)`.
///
///     BuyItemContent::BuyItemContent(...) : BuyPopUp(Width, Height, &purchase()) {}
///
///     void BuyItemContent::addToStageHandler() {
///       addChild({.touchable = false}, background);
///       addAmountForm({.title = {.y = 14, .width = Width}, ...});
///       add<ItemTitle>({.x = 20, .y = 44})->setData(goods_->item());
///       startOpen();
///     }
class BuyPopUp : public ScaleDisplayObjectAnimatable {
 public:
  /// A caption and, beside it, an amount of the form's currency.
  struct PriceLine {
    Point caption;
    Point amount;
  };

  /// Where the amount form's parts stand, and what they show.
  struct AmountForm {
    /// The title's box; the title is centred in it.
    Placement title;
    Rgb titleColor = AssetsPack::LABEL_RED;
    /// The unit price and the total, where the shop shows them.
    std::optional<PriceLine> price;
    std::optional<PriceLine> total;
    /// The caption "How many?" and the chooser below it.
    Point count;
    Point chooser;
    /// Of the price's and the total's captions, and of "How many?".
    LabelStyle caption;
    LabelStyle countCaption;
    Point buy;
    /// The currency and price of one unit.
    int currency = 0;
    int unitPrice = 0;
    /// Of the unit price and the total while the player can pay them, as the shop's card shows
    /// a price it can pay; both are red otherwise.
    Rgb affordableColor = AssetsPack::LABEL_WHITE;
  };

  /// The pop-up takes its place by `width` and `height`. `shared` is the shop's purchase in flight
  /// when all of the shop's pop-ups share one, so that a pop-up closed and opened again while a
  /// purchase waits sends no second one; it must outlive every pop-up. Without it, each pop-up
  /// keeps its own.
  BuyPopUp(double width, double height, InFlight* shared = nullptr);
  ~BuyPopUp() override;

  bool closesOnOverlayTap() const override { return true; }

  /// The amount form's parts; empty in the other form, and the chooser until the pop-up has
  /// grown in.
  const Ref<NumberSelectePane>& chooser() const { return chooser_; }
  const Ref<ResIconLabel>& unitPrice() const { return unitPrice_; }
  const Ref<ResIconLabel>& total() const { return total_; }
  const Ref<GameButton>& buyButton() const { return buy_; }

  /// Buys `count` units, unless a purchase waits, the pop-up is closing or not yet ready, the
  /// number is out of range or the shop refuses it. A shut shop, a number below 1 and the shop's
  /// refusal say why.
  void buy(int count = 1);

 protected:
  /// Adds the amount form's title, lines and Buy button; call it in `addToStageHandler`.
  void addAmountForm(const AmountForm& form);
  /// Closes at once when a purchase has gone through, instead of shrinking away.
  void leaveAtOnce() { leavesAtOnce_ = true; }

  /// The most units that one purchase may take, asked when the chooser is made and at each buy.
  virtual int most() const { return 1; }
  /// The shop's word that it has closed, shown before anything else is checked: also before the
  /// pop-up is ready and while a purchase waits.
  virtual std::optional<std::string> closedAtOnce() const { return std::nullopt; }
  /// The same, shown once the pop-up is ready and no purchase waits, before the number is checked.
  virtual std::optional<std::string> closed() const { return std::nullopt; }
  /// What stands in the way of buying `count` units now, to be shown; nothing if they may be
  /// bought.
  virtual std::optional<std::string> refusal(int count) const = 0;
  /// What to show when the server has refused the purchase of `count` units; nothing shows by
  /// default. The server tells what has changed before it answers, so that the shop's checks find
  /// why as they would have before the purchase was sent.
  virtual std::optional<std::string> refused(int /*count*/) const { return std::nullopt; }
  /// Sends the purchase of `count` units; nothing if there is no goods to buy. The reply's callback
  /// is bound with the pop-up, and so runs also after it has closed.
  virtual std::optional<RpcCall<WireInt>> send(int count) = 0;
  /// The purchase of `count` units has gone through, also after the pop-up has closed. The pop-up
  /// closes right after it, if it is still there.
  virtual void bought(int /*count*/) {}
  /// The purchase has ended, whichever way; nothing runs once the pop-up has gone.
  virtual void purchaseEnded() {}
  /// The amount form's chooser now reads `count`, for what the shop shows beside the total.
  virtual void countChanged(int /*count*/) {}

  void addToStageCompleteHandler() override;
  void onDispose() override;

 private:
  InFlight& flight() { return shared_ ? *shared_ : own_; }
  void onCountChange();
  /// Colours the unit price and the total by what `refusal` says of one unit and of `count`.
  void colourPrices(int count);

  InFlight* shared_;
  InFlight own_;
  std::optional<AmountForm> form_;
  bool leavesAtOnce_ = false;
  Ref<NumberSelectePane> chooser_;
  Ref<ResIconLabel> unitPrice_;
  Ref<ResIconLabel> total_;
  Ref<GameButton> buy_;
};

}  // namespace pelor
