/*
 * Runs the window of one refreshable shop, from the request for its goods to their replacement by
 * a refresh. `initialize` shows the balances and asks for the goods; `onGoods` then creates the
 * state, the grid and, for most types, the refresh controls. A tap on refresh goes through
 * `onRefreshTap`, which checks, prices and confirms it, then `sendRefresh` and `onRefreshed`. The
 * cells take the shop's state from the list's argument, so that has to be set before they are
 * given goods.
 */
#include "ui/shop/ShopsLayer.h"

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/MarketItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/shop/RefreshPrice.h"
#include "ui/shop/ShoopGood.h"
#include "ui/shop/ShopsCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/shops/SoldPane.h"
#include "ui/toolkit/tooltips/ItemResIconToop.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::shop {
namespace {

constexpr double gridX = 23;
constexpr double gridY = 58;
/// The refresh stands in the balances' row, over the grid's right end: below the grid the frame
/// leaves no room for a button.
constexpr double refreshWidth = 120;
// Lines up the button's right edge with the grid's: its left edge is the grid's right end less the
// button's 120.
constexpr double refreshX = gridX + ShopGrid::Width - refreshWidth;
constexpr double refreshY = 4;
constexpr double nextRefreshX = 380;
constexpr double nextRefreshY = 14;

// The two discount types get no line for the next refresh, no button and no listener for the day's
// change.
bool hasRefresh(int type) {
  return type != Enums::ShopType_Discount7 && type != Enums::ShopType_Discount5;
}

}  // namespace

ShopsLayer::ShopsLayer() = default;

ShopsLayer::~ShopsLayer() = default;

void ShopsLayer::initialize() {
  // Set before anything else here, since both the balances and the request depend on the type.
  type_ = data().valueOr(int{Enums::ShopType_Money});
  addBalances();
  Global::rpc()->RequestMarketGoods(type_).callback(this, &ShopsLayer::onGoods);
}

void ShopsLayer::addBalances() {
  const auto addBalance = [](Sprite& parent, double x, int type) {
    const auto balance = parent.add<ResIconLabel>({.x = x, .y = 10}, ResourceAmount{.type = type});
    balance->setIconScale(0.8);
    balance->addEventHandler();
  };
  // A shop with a currency of its own shows that balance alone, and a tap on it explains the
  // currency. For 0, meaning none, money and gold are shown instead.
  if (const int own = ShoopGood::ownCurrencyOf(type_)) {
    const auto tap = add<SpriteButton>();
    addBalance(*tap, 40, own);
    tap->on(Event::Triggered, this, [own] {
      if (const auto row = SheetResourceTypeData::findByPK(own))
        Global::windowMgr()->toopTip(make<ItemResIconToop>(row->Name, row->Desc));
    });
    return;
  }
  addBalance(*this, 40, Enums::eResourceType_Money);
  addBalance(*this, 200, Enums::eResourceType_Gold);
}

void ShopsLayer::onGoods(int result, WireInt refreshes, const RecordList<MarketItemDB>& goods) {
  // A refused request, or an answer that comes after the window has closed, builds nothing.
  // `state_` then stays empty, which `onRefreshTap` and `onDayChange` test for.
  if (result != 0 || isDisposed()) return;
  // The state starts as the data manager's for this type, but the count of refreshes is the one
  // the server sent with the goods.
  state_.emplace(Global::dataMgr()->getShopStateByShopType(type_));
  state_->refreshTime = refreshes;
  grid_ = add<ShopGrid>({.x = gridX, .y = gridY});
  // The argument goes in before the goods, because each cell reads the state from it when it
  // commits.
  grid_->list()->setArg(*state_);
  grid_->setGoods<ShopsCell>(withoutAbsent(goods));
  if (hasRefresh(type_)) {
    showNextRefresh();
    refresh_ = add<GameButton>({.x = refreshX, .y = refreshY, .width = refreshWidth},
                               Lang::Arena_Refresh(), GameButton::GLODSKIN);
    refresh_->on(Event::Triggered, this, &ShopsLayer::onRefreshTap);
    Global::dataMgr()->on(GameEvent::UPDATE_SHOP_REFRESH_TIMES, this, &ShopsLayer::onDayChange);
  }
  offerJunkSale();
}

void ShopsLayer::showNextRefresh() {
  // In market state 1 the line is taken away; in any other it is created at most once and
  // afterwards only given a new value.
  if (state_->MarketState() == 1) {
    if (nextRefresh_) nextRefresh_->dispose();
    nextRefresh_ = nullptr;
    return;
  }
  if (!nextRefresh_) {
    nextRefresh_ = add<TitleLabel>({.x = nextRefreshX, .y = nextRefreshY}, Lang::Next_Refresh(), "",
                                   TitleLabelStyle{.size = 16});
  }
  nextRefresh_->setValue(state_->getTimeValue());
}

void ShopsLayer::onRefreshTap() {
  if (!state_ || refreshing_.isBusy()) return;
  const auto windows = Global::windowMgr();
  if (state_->shopClose()) return windows->showMsg(Lang::Shop_Close());
  // The server spends the voucher, whatever the day's count.
  if (state_->refeashItemCount() > 0) return sendRefresh();
  const auto price = refreshPrice(type_, state_->refreshTime);
  // The limit is the number of refreshes allowed: were it 5, counts 0 to 4 would go on to the
  // confirmation and 5 would stop here. A missing price stops it as well.
  if (!price || state_->refreshTime >= refreshLimit(type_)) {
    return windows->showMsg(Lang::Today_Refresh_Use_Over());
  }
  const auto text = Common::Substitute(
      Lang::Refresh_Info(),
      price->currencyType ? Common::amountOfCurrency(price->price, price->currencyName)
                          : Common::amountOf(price->price, price->currencyName),
      state_->refreshTime);
  // The answer comes after this method has returned, so the lambda copies what it needs from
  // `price`. `covered` therefore tells whether the player could pay when the question was put.
  windows->confirmMsg(
      text, {this, [this, covered = price->covered, name = price->currencyName](bool yes) {
               if (!yes) return;
               if (!covered) return Global::windowMgr()->showMsg(name + Lang::Not_Enough());
               sendRefresh();
             }});
}

void ShopsLayer::sendRefresh() {
  // Checked again because the confirmation may be answered long after the tap, when the window has
  // closed or another refresh is under way.
  if (refreshing_.isBusy() || isDisposed()) return;
  refreshing_.hold(Global::rpc()->RefreshMarketGoods(type_))
      .callback(this, &ShopsLayer::onRefreshed);
}

void ShopsLayer::onRefreshed(int result, WireInt refreshes, const RecordList<MarketItemDB>& goods) {
  if (result != 0 || isDisposed() || !state_) return;
  showNextRefresh();
  state_->refreshTime = refreshes;
  // The state goes back to the list with its new count before the goods are replaced, for the same
  // reason as in `onGoods`.
  grid_->list()->setArg(*state_);
  grid_->replaceGoods(withoutAbsent(goods));
}

void ShopsLayer::onDayChange() {
  // With the count at 0, the next tap is priced as the day's first refresh and the limit is open
  // again.
  if (state_) state_->refreshTime = 0;
}

void ShopsLayer::onDispose() {
  refreshing_.release();
  grid_ = nullptr;
  refresh_ = nullptr;
  nextRefresh_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::shop
