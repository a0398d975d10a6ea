/*
 * Shows the pushed recharge offer as one row that can be tapped. After onCreate has prepared the
 * touch area, init adds the goods, the effects and the offer's rewards; a tap then only dispatches
 * the goods through the activity manager, and starts no payment here.
 */
#include "ui/recharge/PushRecharger.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/ResourceDB.h"
#include "ui/recharge/GoodsFace.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::recharge {

void PushRecharger::onCreate() {
  SpriteButton::onCreate();
  setSize(Width, Height);
  // The face takes no touches; this catches them for the whole row.
  add<Quad>({.alpha = 0}, Width, Height);
  on(Event::Triggered, this, &PushRecharger::onTap);
}

// Meant to be called once for a row, since it adds its children without removing earlier ones.
void PushRecharger::init(const Ref<RechargeGoods>& goods) {
  goods_ = goods;
  add<GoodsFace>(Width, Height)->show(*goods, goods->name);
  addChild({.x = -4, .y = -4, .touchable = false}, Res::getImage("vip/hot"));
  clip_ = addChild({.x = Width / 2, .y = Height / 2, .touchable = false},
                   Res::getMovieClip("ui/rush_recharger", "rush_recharger"));
  juggler().add(clip_);
  add<GameLabel>({.x = 330, .y = 34, .touchable = false}, Lang::RechargeFlash(),
                 LabelStyle{.color = kWhite, .size = 16});

  const auto offer = Global::activityMgr()->pushRecharge();
  // Without an offer the row still shows the goods and can be tapped, only without reward icons.
  if (!offer) return;
  double x = 472;
  for (const auto& reward : offer->Resourse) {
    // An empty reward leaves no gap, as x moves on only after an icon is placed: with the second
    // of three empty, the others stand at 472 and 545.
    if (!reward) continue;
    const auto icon = add<TriggeredIcon>({.x = x, .y = 21});
    icon->setScaleOff(0.75);
    icon->setData(reward);
    // A tap on a reward shows it, and buys nothing.
    icon->on(Event::Touch, this, [](TouchEvent& event) { event.stopPropagation(); });
    x += 73;
  }
}

void PushRecharger::onTap() {
  if (goods_) Global::activityMgr()->dispatch(GameEvent::RechargePush, goods_);
}

void PushRecharger::onDispose() {
  // The juggler still holds the clip from init, so it is removed before the reference is cleared.
  if (clip_) juggler().remove(clip_);
  clip_ = nullptr;
  goods_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::recharge
