/*
 * Lays out the purchase form and answers what BuyPopUp asks of it: how many may be bought, whether
 * the shop is shut, why a count is turned down and what to send. Stock, price and gold all come
 * from the pop-up's GoldShopGood, so the stock follows the purchases recorded so far. A completed
 * purchase is written to the player's list first and then reported to the cell.
 */
#include "ui/goldshop/GoldBuyContent.h"

#include <cstdint>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/ItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/goldshop/GoldMarketState.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/toolkit/items/ItemTitle.h"

namespace pelor::ui::goldshop {
namespace {

constexpr Rgb countColor = 0x4A2811;

/// The gold shop's purchase in flight, from whichever pop-up sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

}  // namespace

GoldBuyContent::GoldBuyContent(Ref<GoldShopGood> goods, Callback<void(int)> bought)
    : BuyPopUp(Width, Height, &purchase()), goods_(std::move(goods)), bought_(std::move(bought)) {
  leaveAtOnce();
}

GoldBuyContent::~GoldBuyContent() = default;

void GoldBuyContent::addToStageHandler() {
  addChild({.touchable = false}, Res::getMovieClip("ui/ui", "sell_bg"));
  addAmountForm({.title = {.x = 24, .y = 30, .width = 204},
                 .price = PriceLine{.caption = {32, 152}, .amount = {117, 152}},
                 .total = PriceLine{.caption = {32, 269}, .amount = {117, 269}},
                 .count = {32, 184},
                 .chooser = {26, 208},
                 .countCaption = {.color = countColor},
                 .buy = {60, 299},
                 .currency = goods_->currencyType(),
                 .unitPrice = goods_->price()});
  add<ItemTitle>({.y = 48})->setData(goods_->item());
  startOpen();
}

int GoldBuyContent::most() const {
  return goods_->maxCount();
}

std::optional<std::string> GoldBuyContent::closed() const {
  if (goods_->shopInfo && goods_->shopInfo->shopClose()) return Lang::Shop_Close();
  return std::nullopt;
}

std::optional<std::string> GoldBuyContent::refusal(int count) const {
  // Widened to 64 bits before multiplying: 50,000 pieces at 50,000 gold cost 2,500,000,000, more
  // than a 32-bit int holds. Gold equal to the total is enough.
  if (goods_->playerHaveCount() < std::int64_t{goods_->price()} * count) {
    const auto gold = SheetResourceTypeData::findByPK(Enums::eResourceType_Gold);
    return (gold ? gold->Name : "") + Lang::Not_Enough();
  }
  return std::nullopt;
}

// The first reason that holds wins: with 3 pieces left, a refused 5 reads as sold out even when
// gold is short too.
std::optional<std::string> GoldBuyContent::refused(int count) const {
  if (const auto shut = closed()) return shut;
  if (goods_->maxCount() < count) return Lang::Sale_Over();
  if (const auto short_ = refusal(count)) return short_;
  return Lang::GoldShopBuyRefused();
}

std::optional<RpcCall<WireInt>> GoldBuyContent::send(int count) {
  const auto& slot = goods_->slot();
  if (!slot) return std::nullopt;
  return Global::rpc()->BuyGoldShopItem(goods_->index(), slot->ItemId, count);
}

void GoldBuyContent::bought(int count) {
  // The pop-up's goods are its own: the slot is the one asked for, whatever the cell shows now.
  GoldShopGood::buyGood(goods_->index(), count);
  // Told after the count is stored, because the cell redraws from it; the index lets a cell that
  // has moved on to another slot ignore the call.
  if (bought_) bought_(goods_->index());
}

}  // namespace pelor::ui::goldshop
