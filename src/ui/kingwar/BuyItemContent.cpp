/*
 * Fills the shared buy pop-up with one item of the war shop: its form, the reasons to turn a
 * purchase down, the request and what follows it. The base class asks for these through the
 * overrides, while price, currency and holdings all come from goods_.
 */
#include "ui/kingwar/BuyItemContent.h"

#include <cstdint>

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingCombatShopData.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/items/ItemTitle.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int mostAtOnce = 99;

/// The war shop's purchase in flight, from whichever buy pop-up sent it. It lives as long as the
/// process; the request alone keeps it busy.
InFlight& purchase() {
  static InFlight buying;
  return buying;
}

}  // namespace

BuyItemContent::BuyItemContent(Ref<KingCombatShopData> goods, Callback<void()> callCb)
    : BuyPopUp(Width, Height, &purchase()), goods_(std::move(goods)), callCb_(std::move(callCb)) {}

BuyItemContent::~BuyItemContent() = default;

void BuyItemContent::addToStageHandler() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Common::gameImage("tooltip/tooltip_bg"));
  // The unit price and currency given to the form come from the same goods_ that refusal checks
  // against.
  addAmountForm({.title = {.x = 0, .y = 14, .width = Width},
                 .price = PriceLine{.caption = {24, 140}, .amount = {110, 138}},
                 .total = PriceLine{.caption = {24, 250}, .amount = {110, 248}},
                 .count = {24, 172},
                 .chooser = {20, 196},
                 .caption = {.size = 14},
                 .countCaption = {.size = 14},
                 .buy = {(Width - 130) / 2, 292},
                 .currency = goods_->currencyType(),
                 .unitPrice = goods_->price(),
                 .affordableColor = KingCombatShopData::affordable});
  // The count's line reads on the dark tooltip as the captions do.
  add<ItemTitle>({.x = 20, .y = 44}, AssetsPack::LABEL_LIGHTBROWN)->setData(goods_->item());
  startOpen();
}

int BuyItemContent::most() const {
  // A fixed limit that takes no account of the player's means; refusal deals with a count they
  // can't pay for.
  return mostAtOnce;
}

// An empty result means that the shop is open.
std::optional<std::string> BuyItemContent::closedAtOnce() const {
  if (!Global::kingcombatMgr()->kingShopIsOpen()) return Lang::Shop_Close();
  return std::nullopt;
}

std::optional<std::string> BuyItemContent::refusal(int count) const {
  // The product is taken in 64 bits, as a price of 50,000,000 times 99 is 4,950,000,000, more than
  // a 32-bit int holds. Holding exactly the total is enough.
  if (goods_->playerHaveCount() < std::int64_t{goods_->price()} * count) {
    const auto currency = SheetResourceTypeData::findByPK(goods_->currencyType());
    // If the sheet has no row for the currency, the message goes out without its name.
    return (currency ? currency->Name : "") + Lang::Not_Enough();
  }
  return std::nullopt;
}

std::optional<RpcCall<WireInt>> BuyItemContent::send(int count) {
  const auto& goods = goods_->goods();
  // Without a goods record there is no item id to send, so no request is made.
  if (!goods) return std::nullopt;
  return Global::rpc()->KingWarBuyShopItem(goods_->index, goods->ItemId, count);
}

// The callback gets no count, so its owner has to look up for itself what has changed.
void BuyItemContent::bought(int /*count*/) {
  callCb_();
}

}  // namespace pelor::ui::kingwar
