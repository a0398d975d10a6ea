/*
 * Takes a draw from the tap to the reveal and back. drawWith() checks the purse, locks the
 * controls and asks the server; onReply() copies the counters into the player and starts the
 * reveal, whose buttons lead to another draw or to a fresh page. Refusals, exceptions and lost
 * requests also end in onReply(), with a result other than 0, and giveBack() then unlocks the
 * controls. awaitingReply_ and draws_ tell onDrawEnded() whether its request is still the one
 * waited for.
 */
#include "ui/gamble/LimitedLayer.h"

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/LimitedContent.h"
#include "ui/gamble/LimitedDate.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::gamble {

LimitedLayer::LimitedLayer() : GameWindows(800, Enums::fullHeight) {}

LimitedLayer::~LimitedLayer() = default;

int LimitedLayer::off() const {
  // Half of the height that the page leaves free, cut to a whole number. showPage() places the
  // page at the same offset uncut.
  return static_cast<int>((height() - MoveSprite::Height) / 2);
}

void LimitedLayer::initialize() {
  load_.pack("ui/chouka", {this, &LimitedLayer::onPackLoaded});
}

void LimitedLayer::onPackLoaded(const Ref<AnimationPack>& pack) {
  pack_ = pack;
  showPage();
}

void LimitedLayer::showPage() {
  page_ =
      make<LimitedContent>(Callback<void(const Ref<GamebleInfo>&)>(this, &LimitedLayer::drawWith));
  // The page builds its images from this pack in init(), so the pack is set before the page is
  // added.
  page_->amk = pack_;
  page_->setY((height() - MoveSprite::Height) / 2);
  addChild(page_);
}

void LimitedLayer::drawWith(const Ref<GamebleInfo>& option) {
  if (!page_ || drawing_.isBusy()) return;
  selected_ = option;
  // A free draw skips the purse check. When the purse falls short nothing has been locked here
  // yet, but onRevealButton() has already turned the reveal's buttons off, so they are turned on
  // again.
  if (!option->isFree() && !option->enougheResource(true)) {
    if (reveal_) reveal_->setButtonIsenable(true);
    return;
  }
  setCloseButtonVisible(false);
  page_->buttonEnable(false);
  if (reveal_) reveal_->setButtonIsenable(false);
  const int arg = option->arg();
  // Asked before the reply changes the counters, and kept for a reply that outlives the window.
  const bool tenWasFree = arg == LimitedInfo::ten && option->isFree();
  awaitingReply_ = true;
  // The request carries its number along. If draw 2 has begun by the time the check for draw 1
  // runs, 1 differs from draws_ and the newer draw is left alone.
  const int draw = ++draws_;
  drawing_
      .hold(Global::rpc()->GambleParnter(arg),
            {this, [this, arg, draw] { onDrawEnded(arg, draw); }})
      .callback(
          this,
          [this, arg, tenWasFree](int result, const RecordList<ResourceDB>& drawn, int freeCDTime,
                                  int freeTimes, int goldTenFree, int /*unread*/) {
            onReply(arg, tenWasFree, result, drawn, freeCDTime, freeTimes, goldTenFree);
          })
      .exception(this, [this, arg] { onReply(arg, false, -1, {}, 0, 0, 0); });
}

void LimitedLayer::onDrawEnded(int arg, int draw) {
  // The end of a request comes just before its reply: one still unanswered a turn later was lost
  // with the connection.
  juggler().delayCall({this,
                       [this, arg, draw] {
                         if (awaitingReply_ && draw == draws_) onReply(arg, false, -1, {}, 0, 0, 0);
                       }},
                      0);
}

void LimitedLayer::onReply(int arg, bool tenWasFree, int result,
                           const RecordList<ResourceDB>& drawn, int freeCDTime, int freeTimes,
                           int goldTenFree) {
  awaitingReply_ = false;
  // Exceptions and lost requests arrive as -1 with zeros for the counters, so this return has to
  // come before anything is copied into the player.
  if (result != 0) {
    if (!isDisposed()) giveBack();
    return;
  }
  const bool ten = arg == LimitedInfo::ten;
  if (!isDisposed()) {
    Global::windowMgr()->showMsg(ten ? Common::Substitute(Lang::Gamble_Hint(), 10000, 10)
                                     : Common::Substitute(Lang::Gamble_Hint(), 1000, 1));
  }
  // The counters belong to the player and are written even when the window is gone. The message,
  // the reveal and the sound need a living window.
  const auto data = Global::dataMgr();
  Player& player = *data->player();
  player.GambleFreeLimitTimes = freeTimes;
  player.GambleFreeLimitCDTime = freeCDTime;
  data->announce(GameEvent::UPDATE_GAMBLE);
  drawn_ = withoutAbsent(drawn);
  if (ten) {
    player.GambleFreeGoldTimes = goldTenFree;
    data->setGamebleParterTenTime(tenWasFree);
  }
  if (isDisposed()) return;
  startReveal();
  Res::playSound("sound/ui/ble_gold");
}

void LimitedLayer::giveBack() {
  // With a reveal up, its buttons are the ones in use. The page's own stay off, since leaving the
  // reveal builds a new page.
  if (reveal_) {
    reveal_->setButtonIsenable(true);
  } else if (page_) {
    page_->buttonEnable(true);
  }
  setCloseButtonVisible(true);
}

void LimitedLayer::startReveal() {
  if (!page_) return;
  // The exchange empties drawn_ as the rewards pass to the effect, so a later reveal cannot show
  // them again.
  reveal_ = FlyIconEffect::of(pack_, selected_, page_->gamebleDate(), std::exchange(drawn_, {}),
                              {this, &LimitedLayer::onRevealButton});
  reveal_->playOver(*page_);
}

void LimitedLayer::onRevealButton(int button) {
  // Off before anything else, so that a second press cannot follow the first.
  if (reveal_) reveal_->setButtonIsenable(false);
  if (button == FlyIconEffect::Again) return drawWith(selected_);
  reveal_ = nullptr;
  // The page reads rank and score at its build, so a new page is needed to show those after the
  // draw.
  disposeAndReset(page_);
  showPage();
  setCloseButtonVisible(true);
}

std::optional<KeptBy> LimitedLayer::keptFor() const {
  if (drawing_.isBusy()) return KeptBy::Reveal;
  if (reveal_ && reveal_->holdsWindow()) return KeptBy::Reveal;
  return std::nullopt;
}

void LimitedLayer::onDispose() {
  // A reply can still arrive after this, which is why onReply() asks isDisposed() before it
  // touches the window's parts.
  drawing_.release();
  load_.cancel();
  pack_ = nullptr;
  page_ = nullptr;
  reveal_ = nullptr;
  selected_ = nullptr;
  drawn_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::gamble
