// The black market's exchange, from the tap to the reveal's OK.

#include <algorithm>

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/BlackMarketLayer.h"
#include "ui/market/DetailsContent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/lists/PageTurn.h"
#include "ui/toolkit/rewards/FlyIcon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::market {
namespace {

constexpr int perRow = 6;
constexpr double cellWidth = 72;
constexpr double cellHeight = 90;
constexpr double columnGap = 48;
constexpr double rowGap = 10;
constexpr Point launch{400, 100};

}  // namespace

Point BlackMarketLayer::gridPoint(int index, int count) {
  // A full row is 6 * 72 + 5 * 48 = 672 wide, which leaves 64 on either side of 800; the added 40
  // puts the first column at x 104 and the last at 704. The first row comes out at y 280, the next
  // at 380.
  constexpr double originX = (800 - perRow * cellWidth - (perRow - 1) * columnGap) / 2 + 40;
  constexpr double originY = 190 + (190 - cellHeight) / 2 + 40;
  // A row short of six stands in the middle of where a full row stands.
  const int row = index / perRow;
  // The last row may be short: with 8 icons, row 1 holds 2, is shifted by 4 * 120 / 2 = 240, and
  // index 6 lands at (344, 380). The lower bound of 1 keeps an index past the count from shifting
  // the row beyond its middle.
  const int inRow = std::clamp(count - row * perRow, 1, perRow);
  const double shift = (perRow - inRow) * (cellWidth + columnGap) / 2;
  return {originX + shift + (index % perRow) * (cellWidth + columnGap),
          originY + row * (cellHeight + rowGap)};
}

void BlackMarketLayer::exchange(const Ref<BackMarketDate>& offer) {
  // The exchange belongs to the offer page in view, not to one that slides away.
  if (!offer || pages_->incoming() || page() != detailPage() || buying_.isBusy() || revealing_)
    return;
  const auto windows = Global::windowMgr();
  if (BackMarketDate::remainingTime() <= 0) return windows->showMsg(Lang::BlackMarketCloseMsg());
  if (offer->isBought()) return windows->showMsg(Lang::CanNotBuy());
  // Without the hero's soul stone, there is nothing to pay with.
  if (BackMarketDate::coustItemId() == 0 || offer->haveItemNum() < offer->price())
    return windows->showMsg(Lang::soulStoNotEnough());
  setCloseButtonVisible(false);
  if (const auto details = detailPage()) details->buttonEnable(false);
  // Set before the request goes out, so that keptFor() reports the exchange and onExchangeEnded()
  // can tell an unanswered request from an answered one.
  awaitingReply_ = true;
  // Each exchange carries its own number: when the first was refused and a second is out, the
  // delayed check of the first finds 1 against 2 and leaves the second alone.
  const int sent = ++exchanges_;
  // An exception goes the same way as a refusal, with -1 as its result.
  buying_
      .hold(Global::rpc()->BlackMarketBuyRes(offer->servertype()),
            {this, [this, sent] { onExchangeEnded(sent); }})
      .callback(this,
                [this, offer](int result, const RecordList<ResourceDB>& rewards) {
                  onReply(offer, result, rewards);
                })
      .exception(this, [this, offer] { onReply(offer, -1, {}); });
}

void BlackMarketLayer::onExchangeEnded(int exchange) {
  // The end of a request comes just before its reply: one still unanswered a turn later was lost
  // with the connection, and gives the buttons back as a refusal does.
  juggler().delayCall({this,
                       [this, exchange] {
                         if (awaitingReply_ && exchange == exchanges_) onReply(nullptr, -1, {});
                       }},
                      0);
}

void BlackMarketLayer::onReply(const Ref<BackMarketDate>& offer, int result,
                               const RecordList<ResourceDB>& rewards) {
  // Cleared first, so that the check still queued by onExchangeEnded() does nothing once a reply
  // has come.
  awaitingReply_ = false;
  if (result != 0 || !offer) return giveButtonsBack();
  // The offer is marked before the window is tested: the exchange has gone through even if the
  // window is gone by now.
  offer->updateBuyState();
  if (isDisposed()) return;
  rewards_ = rewards;
  startReveal(offer->type());
}

void BlackMarketLayer::giveButtonsBack() {
  if (isDisposed()) return;
  if (const auto details = detailPage()) details->buttonEnable(true);
  setCloseButtonVisible(true);
}

void BlackMarketLayer::startReveal(int type) {
  const auto shown = page();
  if (!shown) return;
  revealing_ = true;
  revealType_ = type;
  stopClips();
  disposeAndReset(firstIcon_);
  shown->removeElevent();
  placed_ = 0;
  // Null entries are left out here as nextIcon() skips them, so the grid is centred for the icons
  // that really land: 8 entries with one null make 7.
  revealCount_ =
      static_cast<int>(std::ranges::count_if(rewards_, [](const auto& r) { return r != nullptr; }));
  opening_ = pack_ ? pack_->createAnimation("get_type" + std::to_string(type)) : nullptr;
  if (opening_) {
    shown->addChild({.y = -30, .touchable = false}, opening_);
    opening_->setCompleteCB({this, [this, type] { closeOpening(type); }});
    juggler().add(opening_);
  }
  // The icons wait for this delay alone, not for the clip's end, so they come even when there is
  // no such clip.
  firstIcon_ = juggler().delayCall({this, &BlackMarketLayer::nextIcon}, revealDelay);
}

void BlackMarketLayer::closeOpening(int type) {
  const auto shown = page();
  if (!opening_ || !opening_->parent() || !shown) return;
  disposeAndReset(opening_);
  closing_ = pack_->createAnimation("over_type" + std::to_string(type));
  if (!closing_) return;
  closing_->setTouchable(false);
  shown->addChildAt(closing_, 0);
  closing_->setPosition({299, -45});
  juggler().add(closing_);
}

// Shows one reward and hands itself to the icon as callback, so the rewards follow one another;
// when the list is empty, the OK button ends the chain.
void BlackMarketLayer::nextIcon() {
  firstIcon_ = nullptr;
  const auto shown = page();
  // The window may have been closed meanwhile.
  if (!isOnStage() || !shown || !revealing_) return;
  if (rewards_.empty()) return addOkButton();
  const auto reward = rewards_.front();
  rewards_.erase(rewards_.begin());
  if (!reward) return nextIcon();
  const auto icon = make<FlyIcon>(reward, Callback<void()>(this, &BlackMarketLayer::nextIcon));
  icon->setPosition(launch);
  icon->setType(revealType_);
  icon->targetparent = Ref<Sprite>(shown);
  icon->setTargetPoint(gridPoint(placed_++, revealCount_));
  icon->play();
}

void BlackMarketLayer::addOkButton() {
  const auto shown = page();
  if (!shown || ok_) return;
  ok_ = shown->add<GameButton>({.x = 340, .y = 395, .width = 120}, Lang::OK());
  ok_->on(Event::Triggered, this, &BlackMarketLayer::onOk);
}

void BlackMarketLayer::onOk() {
  if (!ok_ || !ok_->isEnabled()) return;
  ok_->setEnabled(false);
  ok_ = nullptr;
  stopClips();
  // The state goes back to the list before the new page is shown, since turn() refuses while
  // revealing_ is set and reads kind_ to know what a tap means.
  revealing_ = false;
  kind_ = listPage;
  shown_ = nullptr;
  showPage(makePage(listPage, nullptr));
  setCloseButtonVisible(true);
}

void BlackMarketLayer::stopClips() {
  disposeAndReset(opening_);
  disposeAndReset(closing_);
}

}  // namespace pelor::ui::market
