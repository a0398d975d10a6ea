/*
 * Shows today's recharged amount and the half of it that comes back tomorrow, with a button to the
 * recharge window. onCreate subscribes drawAmounts to the manager's updates, while init builds the
 * views and draws them for the first time. Each draw looks the group up again instead of trusting
 * the record given to init.
 */
#include "ui/activitygroup/ActivityGroupTypeRechargeReturn.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ActivityGroupDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::activitygroup {
namespace {

constexpr Rgb textColor = 0xE9B500;
constexpr Rgb amountColor = 0xFFDE00;
constexpr int digitGlyphs = 2;
constexpr double digitsWidth = 600;

}  // namespace

// Integer division drops the remainder: 101 gives 50, and 1 gives 0. Negative amounts also give 0.
int ActivityGroupTypeRechargeReturn::returnedTomorrow(int rechargedToday) {
  return rechargedToday > 0 ? rechargedToday / 2 : 0;
}

void ActivityGroupTypeRechargeReturn::onCreate() {
  ActivityGroupTypePane::onCreate();
  Global::activityMgr()->on(GameEvent::UPDATA_WONDERFUL_ACTIVITY_DATA, this,
                            &ActivityGroupTypeRechargeReturn::drawAmounts);
}

void ActivityGroupTypeRechargeReturn::init(const Ref<ActivityGroupDB>& db) {
  group_ = db;
  today_ = add<GameLabel>({.x = 10, .y = 5}, "",
                          LabelStyle{.color = textColor, .size = 22, .html = true});
  add<GameLabel>({.x = 10, .y = 45}, Lang::RechargeReturn_Tomorrow(),
                 LabelStyle{.color = textColor, .size = 22});
  tomorrow_ = add<ImageNumbers>({.y = 95, .width = digitsWidth}, digitGlyphs, largeDigitsGap);
  tomorrow_->center();
  // Both amount views must exist by now, since drawAmounts tests only today_ but writes to
  // tomorrow_ as well.
  drawAmounts();
  add<GameLabel>({.x = 10, .y = 180, .width = 550}, Lang::RechargeReturn_Desc(),
                 LabelStyle{.color = textColor, .size = 16, .wrap = true});
  add<GameButton>({.x = 490, .y = 225}, Lang::Charge())->on(Event::Triggered, this, [] {
    Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  });
}

void ActivityGroupTypeRechargeReturn::drawAmounts() {
  // An update can arrive after onCreate but before init has built the views.
  if (!today_) return;
  const auto group = liveGroup(group_);
  // Without a group both figures are 0.
  const int today = group ? group->iVal1.value() : 0;
  // The colour is markup inside the text, which is why init creates this label with html on.
  today_->setText(Lang::RechargeReturn_Today() +
                  Common::setColorToString(std::to_string(today), amountColor, 22));
  tomorrow_->setNum(returnedTomorrow(today));
}

}  // namespace pelor::ui::activitygroup
