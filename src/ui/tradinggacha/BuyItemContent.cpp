/*
 * Fills the shared purchase pop-up with one trading gacha offer and answers the questions its base
 * class asks about it. addToStageHandler builds the form and the cost icons, and countChanged
 * refills those icons for the number chosen. most, closedAtOnce and refusal supply the limits,
 * send makes the request, and bought records the result. The offer supplies the costs, while its
 * index identifies it to the server and in the count of units bought.
 */
#include "ui/tradinggacha/BuyItemContent.h"

#include <algorithm>
#include <cstdint>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/tradinggacha/TradingGoods.h"

namespace pelor::ui::tradinggacha {
namespace {

constexpr Rgb countColor = 0x4A2811;
constexpr double costScale = 0.6;
constexpr double costsX = 100;
constexpr double costsStep = 58;

/// The trading gacha's purchase in flight, from whichever pop-up sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& purchase() {
  // The constructor gives its address to the base class, so separate pop-ups share one busy state.
  static InFlight buying;
  return buying;
}

}  // namespace

BuyItemContent::BuyItemContent(Ref<TradingGachaItemsDB> offer, int index,
                               Callback<void(int)> bought)
    : BuyPopUp(Width, Height, &purchase()),
      offer_(std::move(offer)),
      index_(index),
      bought_(std::move(bought)) {
  leaveAtOnce();
}

BuyItemContent::~BuyItemContent() = default;

void BuyItemContent::addToStageHandler() {
  // A parchment, as the other shops' pop-ups have, on which the item's dark brown count reads.
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "parchment_bg"));
  addAmountForm({.title = {.y = 20, .width = Width},
                 .titleColor = AssetsPack::LABEL_RED,
                 .count = {30, 150},
                 .chooser = {50, 178},
                 .countCaption = {.color = countColor},
                 .buy = {(Width - 130) / 2, 298}});
  if (offer_->Item && TradingGoods::isKnown(*offer_->Item))
    add<ItemTitle>({.x = 24, .y = 50})->setResourcedb(offer_->Item);
  // What the number chosen costs, item by item, under the chooser.
  add<GameLabel>({.x = 30, .y = 252, .touchable = false}, Lang::ChangeCost(),
                 LabelStyle{.color = countColor});
  for (const auto& need : offer_->NeedItems) {
    // Needs without a sheet row get no icon. The x position counts the icons made so far, so a
    // skipped need leaves no gap: the third icon stands at 100 + 58 * 2 = 216.
    if (!need || !SheetItemData::findByPK(need->Id)) continue;
    const auto icon =
        add<TriggeredIcon>({.x = costsX + costsStep * static_cast<double>(costs_.size()),
                            .y = 238,
                            .touchable = false});
    icon->setScaleOff(costScale);
    icon->itemIcon()->setMinShowCount(1);
    costs_.emplace_back(icon, need);
  }
  // Must follow the loop, since it fills the icons collected in costs_.
  countChanged(1);
  startOpen();
}

void BuyItemContent::countChanged(int count) {
  for (const auto& [icon, need] : costs_) {
    // Multiplied in 64 bits, since 3,000,000 * 1,000 would overflow an int. The icon then shows
    // the largest int, 2,147,483,647.
    const std::int64_t total = std::int64_t{need->Num.value()} * count;
    icon->setData(
        ItemDB::Item(need->Id, static_cast<int>(std::clamp<std::int64_t>(total, 0, INT32_MAX))));
  }
}

int BuyItemContent::most() const {
  return TradingGoods::left(offer_.get(), index_);
}

std::optional<std::string> BuyItemContent::closedAtOnce() const {
  if (Global::dataMgr()->tradingGachaActivityisOver()) return Lang::Shop_Close();
  return std::nullopt;
}

std::optional<std::string> BuyItemContent::refusal(int count) const {
  for (const auto& need : offer_->NeedItems) {
    if (!need) continue;
    // Uses the full product, not the clamped one shown. At 20 apiece, 3 units need 60: holding 60
    // passes, holding 59 is refused.
    if (std::int64_t{need->Num.value()} * count > Global::bagMgr()->getItemCountById(need->Id)) {
      const auto item = SheetItemData::findByPK(need->Id);
      // An item missing from the sheet leaves just the "not enough" text, without a name.
      return (item ? item->Name : "") + Lang::Not_Enough();
    }
  }
  return std::nullopt;
}

std::optional<RpcCall<WireInt>> BuyItemContent::send(int count) {
  return Global::rpc()->BuyTradingGachaShopGoods(index_, count);
}

void BuyItemContent::onDispose() {
  // Lets go of the icons and records before the base class disposes the rest.
  costs_.clear();
  BuyPopUp::onDispose();
}

void BuyItemContent::bought(int count) {
  // The units are counted for the offer asked for, whatever the rows show by then.
  TradingGoods::addBought(index_, count);
  // Called after the units are counted, so that a listener that redraws its rows reads the new
  // number left.
  if (bought_) bought_(index_);
}

}  // namespace pelor::ui::tradinggacha
