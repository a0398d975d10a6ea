#include "ui/recharge/VipHallButton.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/ActivityManager.h"
#include "ui/recharge/FirstRechargeLayer.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr Point clipAt{38, 35};

template <class T>
void drop(Ref<T>& shown) {
  if (!shown) return;
  if constexpr (std::derived_from<T, MovieClip>) juggler().remove(shown);
  disposeAndReset(shown);
}

}  // namespace

void VipHallButton::onCreate() {
  SpriteButton::onCreate();
  setSize(Side, Side);
  add<Quad>({.alpha = 0}, Side, Side);
  on(Event::Triggered, this, &VipHallButton::onTap);
  const auto activities = Global::activityMgr();
  activities->on(GameEvent::UPDATA_FIRSTRECHANGE, this, &VipHallButton::update);
  activities->on(GameEvent::Activity_UpdatePushRechargeInfo, this, &VipHallButton::update);
  update();
}

Ref<MovieClip> VipHallButton::addClip(const std::string& pack, const std::string& clip) {
  const auto shown =
      addChild({.x = clipAt.x, .y = clipAt.y, .touchable = false}, Res::getMovieClip(pack, clip));
  juggler().add(shown);
  return shown;
}

void VipHallButton::update() {
  drop(offerClip_);
  drop(plain_);
  const auto activities = Global::activityMgr();
  const int first = activities->firstRechargeNum();
  if (first == -1) {
    if (activities->pushRecharge()) {
      offerClip_ = addClip("ui/push", "push");
    } else {
      plain_ = addChild({.touchable = false}, Res::getImage("hall/332"));
    }
    drop(firstClip_);
  } else if (first >= 0) {
    if (!firstClip_) firstClip_ = addClip("ui/first_vipbtn", "first_vipbtn");
    if (first > 0 && !redDot_) {
      redDot_ = addChild({.x = 36, .y = -5, .touchable = false}, Res::getImage("hall/talent"));
    }
    const bool justCredited = lastSeen_ == 0 && first > 0;
    lastSeen_ = first;
    if (justCredited) showGift();
  }
  if (first <= 0) drop(redDot_);
  if (redDot_) setChildIndex(redDot_, numChildren());
}

void VipHallButton::onTap() {
  const bool giftOpen = Global::activityMgr()->firstRechargeNum() >= 0;
  Global::windowMgr()->open(giftOpen ? WindowIds::WINDOW_FIRST_RECHARGE_LAYER
                                     : WindowIds::WINDOW_VIP_LAYER);
}

void VipHallButton::showGift() {
  // The purchase was most likely made in the VIP window, which would hide the gift: the gift
  // takes its place, and leads back to it when closed, as from the window's banner, and so on to
  // the window that it stood over, such as the events window.
  for (const auto& popUp : PopUpManager::popUps()) {
    if (!refCast<VIPLayer>(popUp)) continue;
    ReturnChain back = FirstRechargeLayer::backToVipWindow();
    // The VIP window goes first, so that the window that is open afterwards is the gift.
    Global::windowMgr()->removePopUp(popUp, true);
    Global::windowMgr()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER, {}, std::move(back));
    return;
  }
  // Otherwise it takes the place of the window on show, if any, and leads back to it. The gift on
  // show already turns its button to the claim by itself and keeps its own way back.
  const auto windows = Global::windowMgr();
  if (WindowManager::windowIsShown(WindowIds::WINDOW_FIRST_RECHARGE_LAYER)) return;
  ReturnChain back;
  if (const auto shown = windows->shownWindow()) back.push_back(*shown);
  windows->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER, {}, std::move(back));
}

void VipHallButton::onDispose() {
  drop(offerClip_);
  drop(firstClip_);
  plain_ = nullptr;
  redDot_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::recharge
