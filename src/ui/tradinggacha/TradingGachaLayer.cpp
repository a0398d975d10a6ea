/*
 * Builds the exchange window from the event held in the data manager, then keeps the row of
 * holdings up to date. The first pass sets the countdown, fills the offer list and draws the
 * holdings. After that, each EQUIPUPDATE of the bag runs showHoldings again, while the list and
 * the countdown are left as they were built.
 */
#include "ui/tradinggacha/TradingGachaLayer.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/TradingGachaDB.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/tradinggacha/TradingGachaCell.h"
#include "ui/tradinggacha/TradingGachaCountdown.h"

namespace pelor::ui::tradinggacha {
namespace {

/// The exchange stays open a day past the event's end.
constexpr double exchangeDays = 86400;
constexpr double holdingScale = 0.6;
constexpr double holdingStep = 58;

}  // namespace

TradingGachaLayer::TradingGachaLayer() = default;

TradingGachaLayer::~TradingGachaLayer() = default;

void TradingGachaLayer::initialize() {
  const auto& gacha = Global::dataMgr()->tradingGachaInfo;
  countdown_ = add<GameTimeCtlSelf>({.x = 470, .y = 22, .touchable = false}, TimeStyle::Digital,
                                    AssetsPack::LABEL_YELLOW);
  // With an EndTime of 1000 the count runs to 87400. Without an event the 0.0 goes unused, since
  // countDown returns before it reads the end.
  countDown(*countdown_, gacha ? gacha->EndTime.value() + exchangeDays : 0.0, gacha != nullptr);
  // The hub counts to the fair's end; this count runs a day longer, and says why.
  countdownNote_ = add<GameLabel>(
      {.x = countdown_->x(), .y = 46, .width = width() - countdown_->x() - 20, .touchable = false},
      Lang::TradingGacha_TradesGoOn(), LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});

  list_ = add<GameList>({.x = 10, .y = 90, .width = width() - 20, .height = 250});
  list_->setLayout(HorizontalLayout{.gap = 12});
  list_->setSelectable(false);
  // Unfiltered: a row's place is its offer's index, which the purchase names.
  if (gacha) list_->setRows<TradingGachaCell>(gacha->Items);

  showHoldings();
  Global::bagMgr()->on(GameEvent::EQUIPUPDATE, this, [this] { showHoldings(); });
}

// Reuses the icons by position. Surplus ones go from the back, so the icon at index i keeps the x
// it was created with: 20, 78, 136 and so on.
void TradingGachaLayer::showHoldings() {
  const auto& ids = Global::dataMgr()->tradingGachaChangeItemIds;
  std::vector<Ref<ItemDB>> held;
  for (const int id : ids) {
    if (!SheetItemData::findByPK(id)) continue;
    const auto entry = Global::bagMgr()->getItemById(id);
    // An item that the bag lacks, or whose entry has no Model, is stood in for by a record with
    // count 0, so it keeps its place in the row.
    held.push_back(entry && entry->Model ? entry : ItemDB::Item(id, 0));
  }
  while (holdings_.size() > held.size()) {
    // Disposed while the vector still refers to it; pop_back alone would only drop the reference.
    holdings_.back()->dispose();
    holdings_.pop_back();
  }
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (i == holdings_.size()) {
      const auto icon =
          add<TriggeredIcon>({.x = 20 + holdingStep * static_cast<double>(i), .y = 16});
      icon->setScaleOff(holdingScale);
      // Every count shows, 0 and 1 too: without one, an icon reads as one held.
      icon->itemIcon()->setMinShowCount(0);
      holdings_.push_back(icon);
    }
    holdings_[i]->setData(held[i]);
  }
}

void TradingGachaLayer::onDispose() {
  holdings_.clear();
  countdown_ = nullptr;
  countdownNote_ = nullptr;
  list_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::tradinggacha
