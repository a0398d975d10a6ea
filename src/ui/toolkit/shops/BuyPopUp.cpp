/*
 * Runs a purchase from the chosen number to the server's answer. The form is laid out first, and
 * the chooser follows once the opening has ended; from then on each change of the number updates
 * the total and the colours. `buy` passes the number through a chain of checks, sends it through
 * the shop's own hook and holds the call in the flight, which blocks another purchase until it is
 * answered. Success closes the pop-up, while a failure leaves it open.
 */
#include "ui/toolkit/shops/BuyPopUp.h"

#include <cstdint>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double buyWidth = 130;
constexpr int titleSize = 18;

}  // namespace

BuyPopUp::BuyPopUp(double width, double height, InFlight* shared)
    : ScaleDisplayObjectAnimatable(width, height), shared_(shared) {}

BuyPopUp::~BuyPopUp() = default;

void BuyPopUp::addAmountForm(const AmountForm& form) {
  form_ = form;
  add<GameLabel>(
      form.title, Lang::Goods_buy(),
      LabelStyle{.color = form.titleColor, .size = titleSize, .align = TextAlign::Center});
  const auto line = [&](const PriceLine& at, std::string caption) {
    add<GameLabel>({.x = at.caption.x, .y = at.caption.y}, std::move(caption), form.caption);
    return add<ResIconLabel>({.x = at.amount.x, .y = at.amount.y},
                             ResourceAmount{.type = form.currency, .count = form.unitPrice});
  };
  if (form.price) unitPrice_ = line(*form.price, Lang::Buy_Price1());
  add<GameLabel>({.x = form.count.x, .y = form.count.y}, Lang::Select_Buy_Count(),
                 form.countCaption);
  if (form.total) total_ = line(*form.total, Lang::NeedGold());
  buy_ = add<GameButton>({.x = form.buy.x, .y = form.buy.y, .width = buyWidth}, Lang::Buy());
  buy_->on(Event::Triggered, this, [this] {
    if (chooser_) buy(chooser_->current());
  });
  // There is no chooser yet, and both lines start at the price of one unit, so they are coloured
  // for one.
  colourPrices(1);
}

void BuyPopUp::colourPrices(int count) {
  const auto colourOf = [this](int units) {
    return refusal(units) ? AssetsPack::LABEL_RED : form_->affordableColor;
  };
  // The unit price is judged for one unit even when more are chosen: it can stay affordable while
  // the total turns red.
  if (unitPrice_) unitPrice_->setColor(colourOf(1));
  if (total_) total_->setColor(colourOf(count));
}

void BuyPopUp::addToStageCompleteHandler() {
  ScaleDisplayObjectAnimatable::addToStageCompleteHandler();
  // The panel form has no chooser to make, and a second call must not add another over the first.
  if (!form_ || chooser_) return;
  chooser_ = add<NumberSelectePane>({.x = form_->chooser.x, .y = form_->chooser.y}, 1, most());
  chooser_->on(GameEvent::ADDNUMBERCHENG, this, &BuyPopUp::onCountChange);
}

void BuyPopUp::onCountChange() {
  if (!chooser_) return;
  // Widened before multiplying: 3,000,000 * 1,000 is 3,000,000,000, more than a 32-bit int holds.
  if (total_) total_->setCount(std::int64_t{form_->unitPrice} * chooser_->current());
  colourPrices(chooser_->current());
  countChanged(chooser_->current());
}

void BuyPopUp::buy(int count) {
  const auto say = [](const std::string& text) { Global::windowMgr()->showMsg(text); };
  if (const auto shut = closedAtOnce()) return say(*shut);
  // Until the amount form's pop-up has grown in there is no number to buy.
  if ((form_ && !chooser_) || flight().isBusy() || isClosing()) return;
  if (const auto shut = closed()) return say(*shut);
  // The chooser holds only its upper bound: "MIN" sets 0, and a number may be typed below 1.
  if (count < 1) return say(Lang::Buy_CountNone());
  // `most` is asked again here, since it may have changed after the chooser was given its bound.
  if (count > most()) return;
  if (const auto refused = refusal(count)) return say(*refused);
  const auto call = send(count);
  if (!call) return;
  flight()
      .hold(*call, Callback<void()>(this, &BuyPopUp::purchaseEnded))
      .callback(this, [this, count](int result) {
        if (result != 0) {
          if (const auto why = refused(count)) Global::windowMgr()->showMsg(*why);
          return;
        }
        bought(count);
        // `bought` is the shop's code and may already have disposed of the pop-up, which then must
        // not be removed again.
        if (isDisposed()) return;
        if (leavesAtOnce_) return Global::windowMgr()->removePopUp(this, true);
        remove();
      });
}

void BuyPopUp::onDispose() {
  // Just the pop-up's own flight is let go. A shared one keeps waiting, so a pop-up opened anew
  // still finds it busy.
  own_.release();
  chooser_ = nullptr;
  total_ = nullptr;
  buy_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor
