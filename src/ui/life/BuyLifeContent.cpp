#include "ui/life/BuyLifeContent.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/LifeDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/life/LifeDiscountDate.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/life/LifeToopTipBase.h"

namespace pelor::ui::life {
namespace {

/// The stone trader's purchase in flight, from whichever pop-up sent it, so that a pop-up closed
/// and opened again while a purchase waits sends no second one. It lives as long as the process;
/// the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

}  // namespace

BuyLifeContent::BuyLifeContent(Ref<LifeDiscountDate> good)
    : BuyPopUp(LifeToopTipBase::Width, LifeToopTipBase::Height, &purchase()),
      good_(std::move(good)) {}

BuyLifeContent::~BuyLifeContent() = default;

void BuyLifeContent::addToStageHandler() {
  tooltip_ = add<LifeToopTipBase>();
  tooltip_->setItemInfo(good_->item, nullptr, good_);
  good_->on(Event::Triggered, this, &BuyLifeContent::onButton);
  startOpen();
}

void BuyLifeContent::onButton(const Event& event) {
  const auto button = event.data().valueOr(Ref<GameButton>());
  if (!button || button->label() != Lang::Life_Exchange()) return;
  pressed_ = button;
  buy(1);
}

std::optional<std::string> BuyLifeContent::refusal(int /*count*/) const {
  if (good_->playerHaveCount() >= good_->price) return std::nullopt;
  const auto currency = SheetResourceTypeData::findByPK(good_->currencyType);
  return (currency ? currency->Name : "") + Lang::Not_Enough();
}

std::optional<RpcCall<WireInt>> BuyLifeContent::send(int /*count*/) {
  if (!good_->item) return std::nullopt;
  if (const auto button = pressed_.lock()) button->setEnabled(false);
  return Global::rpc()->BuyLife(good_->item->Id, 1);
}

void BuyLifeContent::purchaseEnded() {
  if (const auto button = pressed_.lock()) button->setEnabled(true);
}

void BuyLifeContent::onDispose() {
  if (good_) good_->off(Event::Triggered, this);
  tooltip_ = nullptr;
  BuyPopUp::onDispose();
}

}  // namespace pelor::ui::life
