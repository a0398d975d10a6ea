/*
 * Runs the market window from its panel and countdown through its pages to its disposal. The pages
 * need the animation pack, so the list page is made only when the load ends; from then on turn()
 * swaps list and offer page, with kind_ telling which one is in force. The exchange shares
 * buying_, awaitingReply_ and revealing_ with this code: keptFor() reports all three, and turn()
 * refuses while a request is busy or a reveal runs.
 */
#include "ui/market/BlackMarketLayer.h"

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/records/ResourceDB.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/DetailsContent.h"
#include "ui/market/TypeListCotent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/PageTurn.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::market {

BlackMarketLayer::BlackMarketLayer()
    : GameWindows(800, Enums::fullHeight), pages_(make<PageTurn>()) {}

BlackMarketLayer::~BlackMarketLayer() = default;

const Ref<MoveSprite>& BlackMarketLayer::page() const {
  return pages_->page();
}

Ref<DetailsContent> BlackMarketLayer::detailPage() const {
  return refCast<DetailsContent>(page());
}

void BlackMarketLayer::initialize() {
  // A panel behind the whole window, so that nothing of the town shows between the cards; the
  // pages go in just above it.
  addChild({.width = width(), .height = height(), .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  countdown_ = add<GameLabel>({.x = 30, .y = 10}, "", LabelStyle{.color = AssetsPack::LABEL_GREEN});
  counting_ = true;
  // The first tick is run by hand: it fills the label at once, and clears counting_ when the
  // market is already closed, so that no frame listener is added.
  tick();
  if (counting_) on(Event::EnterFrame, this, &BlackMarketLayer::tick);
  load_.pack("ui/backmarket", {this, &BlackMarketLayer::onPackLoaded});
}

void BlackMarketLayer::tick() {
  const int left = BackMarketDate::remainingTime();
  if (left > 0) {
    countdown_->setText(Common::Substitute(Lang::BlackMarketTimerMsg(), Common::formatTime(left)));
    return;
  }
  countdown_->setText(Lang::BlackMarketCloseMsg());
  counting_ = false;
  off(Event::EnterFrame, this);
}

void BlackMarketLayer::onPackLoaded(const Ref<AnimationPack>& pack) {
  pack_ = pack;
  const auto first = makePage(listPage, nullptr);
  addChildAt(first, pageLayer);
  pages_->show(first);
}

Ref<MoveSprite> BlackMarketLayer::makePage(int kind, const Ref<BackMarketDate>& offer) {
  Ref<MoveSprite> page;
  if (kind == offerPage) {
    page = make<DetailsContent>(
        Callback<void(const Ref<BackMarketDate>&)>(this, &BlackMarketLayer::exchange), offer);
  } else {
    page = make<TypeListCotent>();
  }
  page->amk = pack_;
  page->pageHandler = {this, &BlackMarketLayer::turn};
  page->setY((height() - MoveSprite::Height) / 2);
  return page;
}

void BlackMarketLayer::showPage(const Ref<MoveSprite>& page) {
  addChildAt(page, pageLayer);
  pages_->show(page);
}

void BlackMarketLayer::turn(const Ref<Object>& chosen) {
  // The list page passes the offer chosen, the offer page's back button nothing.
  const auto offer = refCast<BackMarketDate>(chosen);
  if (pages_->incoming() || !page() || revealing_ || buying_.isBusy()) return;
  // The new page goes just above the one in view: with that at 1, the index is 2, still under the
  // countdown.
  const int index = childIndex(page()) + 1;
  // A call that doesn't fit the page, such as an offer while the offer page is up, changes
  // nothing.
  if (kind_ == listPage && offer) {
    shown_ = offer;
    kind_ = offerPage;
    pages_->turn(*this, makePage(offerPage, offer), true, index);
  } else if (kind_ == offerPage && !offer) {
    shown_ = nullptr;
    kind_ = listPage;
    pages_->turn(*this, makePage(listPage, nullptr), false, index);
  }
}

std::optional<KeptBy> BlackMarketLayer::keptFor() const {
  // awaitingReply_ bridges the time between the end of the request, when buying_ may no longer be
  // busy, and its reply.
  if (buying_.isBusy() || awaitingReply_ || revealing_) return KeptBy::Reveal;
  return std::nullopt;
}

void BlackMarketLayer::onDispose() {
  off(Event::EnterFrame, this);
  buying_.release();
  load_.cancel();
  // The clips go before pack_, from which closeOpening() would make the next one.
  stopClips();
  disposeAndReset(firstIcon_);
  pack_ = nullptr;
  pages_->dispose();
  shown_ = nullptr;
  rewards_.clear();
  countdown_ = nullptr;
  ok_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::market
