// The draw of the hero gamble, from the option chosen to the reveal's buttons.

#include "assets/res/Res.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/StoryDialogues.h"
#include "ui/toolkit/lists/PageTurn.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::gamble {
namespace {

constexpr int silverOnce = 0;
constexpr int silverTen = 1;
constexpr int goldOnce = 2;
constexpr int goldTen = 3;
constexpr int vipDraw = 4;

}  // namespace

void GamebleParter::drawWith(const Ref<GamebleInfo>& option) {
  // A draw belongs to the details page in view: the one sliding away keeps its buttons a moment.
  if (!chosen_ || pages_->incoming() || drawing_.isBusy()) return;
  selected_ = option;
  if (!option->isFree() && !option->enougheResource(true)) {
    if (reveal_) reveal_->setButtonIsenable(true);
    return;
  }
  setCloseButtonVisible(false);
  if (const auto page = detailPage()) page->buttonEnable(false);
  if (reveal_) reveal_->setButtonIsenable(false);
  const int arg = option->arg();
  awaitingReply_ = true;
  const int draw = ++draws_;
  drawing_
      .hold(Global::rpc()->GambleParnter(arg),
            {this, [this, arg, draw] { onDrawEnded(arg, draw); }})
      .callback(this,
                [this, arg](int result, const RecordList<ResourceDB>& drawn, int freeCDTime,
                            int freeTimes, int commonFreeTimes, int promotionDraws) {
                  onReply(arg, result, drawn, freeCDTime, freeTimes, commonFreeTimes,
                          promotionDraws);
                })
      // Never sent: the buttons and the close button come back as after a refusal.
      .exception(this, [this, arg] { onReply(arg, -1, {}, 0, 0, 0, 0); });
}

void GamebleParter::onDrawEnded(int arg, int draw) {
  // The end of a request comes just before its reply: a draw still unanswered a turn later was
  // lost with the connection, and gives the buttons back as a refusal does. A refusal gives them
  // back at once, so by then the player may have sent the next draw, which this one leaves alone.
  juggler().delayCall({this,
                       [this, arg, draw] {
                         if (awaitingReply_ && draw == draws_) onReply(arg, -1, {}, 0, 0, 0, 0);
                       }},
                      0);
}

void GamebleParter::onReply(int arg, int result, const RecordList<ResourceDB>& drawn,
                            int freeCDTime, int freeTimes, int commonFreeTimes,
                            int promotionDraws) {
  awaitingReply_ = false;
  if (result != 0) {
    if (isDisposed()) return;
    if (reveal_) {
      // The close button stays hidden until OK.
      reveal_->setButtonIsenable(true);
    } else {
      if (const auto page = detailPage()) page->buttonEnable(true);
      setCloseButtonVisible(true);
    }
    return;
  }
  if (arg == goldOnce || arg == vipDraw) {
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Gamble_Hint(), 1000, 1));
  } else if (arg == goldTen) {
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Gamble_Hint(), 10000, 10));
  }
  storeCounters(arg, freeCDTime, freeTimes, commonFreeTimes);
  const auto data = Global::dataMgr();
  if (arg == silverOnce || arg == goldOnce || arg == goldTen)
    data->announce(GameEvent::UPDATE_GAMBLE);
  data->setGambleProTime(promotionDraws);
  Res::playSound(arg == silverOnce || arg == silverTen ? "sound/ui/ble_money"
                                                       : "sound/ui/ble_gold");
  if (isDisposed()) return;
  drawn_ = drawn;
  startReveal();
}

void GamebleParter::storeCounters(int arg, int freeCDTime, int freeTimes, int commonFreeTimes) {
  const auto data = Global::dataMgr();
  Player& player = *data->player();
  constexpr int paidGold = Player::Player_FirstState_GamblePartner_Gold;
  switch (arg) {
    case silverOnce:
      player.GambleFreeTimes = freeTimes;
      player.GambleFreeMoneyCDTime = freeCDTime;
      break;
    case goldOnce:
      // A draw made while the free one was still waiting was paid for.
      if (static_cast<double>(player.GambleFreeGoldCDTime) * 1000 > Common::now())
        player.setPlayer_FirstState(paidGold, true);
      player.GambleFreeGoldCDTime = freeCDTime;
      player.GambleFreeGoldCommonTimes = commonFreeTimes;
      break;
    case goldTen: {
      const bool wasFree = selected_ && selected_->arg() == goldTen && selected_->isFree();
      player.setPlayer_FirstState(paidGold, true);
      player.GambleFreeGoldTimes = freeTimes;
      data->setGamebleParterTenTime(wasFree);
      player.GambleFreeGoldCommonTimes = commonFreeTimes;
      break;
    }
    default:
      break;
  }
}

void GamebleParter::startReveal() {
  const auto shown = page();
  if (!shown) return;
  reveal_ = FlyIconEffect::of(pack_, selected_, chosen_, std::exchange(drawn_, {}),
                              {this, &GamebleParter::onRevealButton});
  reveal_->playOver(*shown);
}

void GamebleParter::onRevealButton(int button) {
  if (Global::dataMgr()->player()->NewbieGuideStep == guideStoryStep) showGuideStory();
  if (button == FlyIconEffect::Again) return drawWith(selected_);
  reveal_ = nullptr;
  showPage(makePage(kind_));
  setCloseButtonVisible(true);
}

std::optional<KeptBy> GamebleParter::keptFor() const {
  if (drawing_.isBusy()) return KeptBy::Reveal;
  if (reveal_ && reveal_->holdsWindow()) return KeptBy::Reveal;
  return std::nullopt;
}

void GamebleParter::showGuideStory() {
  if (storyShowing_) return;
  storyShowing_ = true;
  // Over the whole screen, on the pop-up layer, which takes it off again when it ends.
  playStoryDialogue(guideStory, {this, &GamebleParter::onGuideStoryEnded});
}

void GamebleParter::onGuideStoryEnded() {
  storyShowing_ = false;
  if (const auto page = detailPage()) offerToGuide(Ref<DisplayObject>(page->pageButton()), {121});
}

}  // namespace pelor::ui::gamble
