/*
 * Draws one day of the seven-day reward and marks it when it has been taken. The day number picks
 * both the caption picture and the sheet row, while the model's current day and state decide the
 * plate and the mark. Creation places the fixed parts first and then calls redraw, which reads the
 * icon's place for the mark; later news of the state calls redraw alone.
 */
#include "ui/signin/SevenLoginRewardCell.h"

#include <string>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::signin {
namespace {

constexpr double captionY = 20;
/// The taken mark's picture, which may still be loading when it is placed.
constexpr double markWidth = 72;
constexpr double markHeight = 44;
constexpr double iconScale = 0.8;
constexpr double iconY = 52;

}  // namespace

bool SevenLoginRewardCell::isPast() const {
  return Global::dataMgr()->sevenLoginGetDay() > day_;
}

bool SevenLoginRewardCell::isToday() const {
  return Global::dataMgr()->sevenLoginGetDay() == day_;
}

void SevenLoginRewardCell::onCreate() {
  Sprite::onCreate();
  if (const auto caption = Res::getImage("login_reward/" + std::to_string(day_))) {
    // The caption is drawn centred on its width of 80 units.
    addChild({.y = captionY, .touchable = false}, caption);
  }
  icon_ = add<TriggeredIcon>({});
  icon_->setScaleOff(iconScale);
  const auto row = SheetLoginRewardData::findByPK(day_);
  // A day that the sheet lacks gets null data, which onIcon checks before it makes a tooltip.
  icon_->setData(row ? ResourceDB::create(row->ResType, row->ResNum, row->ResId) : nullptr);
  icon_->validate();
  icon_->setPosition((Width - icon_->width()) / 2, iconY);
  icon_->callBackFun = {this, [this](const Ref<IiconBaseData>&) { onIcon(); }};
  redraw();
  // A past day has its mark from the redraw just above and needs no news.
  if (!isPast()) {
    Global::dataMgr()->on(GameEvent::UPDATE_SENVENLOGINSTATE, this, &SevenLoginRewardCell::redraw);
  }
}

void SevenLoginRewardCell::redraw() {
  // The plate depends on whether the day is today, which can change while the cell lives, so it is
  // made anew and put beneath the rest.
  if (background_) background_->dispose();
  background_ =
      Res::getImage(isToday() ? "login_reward/senver_current" : "login_reward/senven_cellbg");
  if (background_) {
    background_->setTouchable(false);
    addChildAt(background_, 0);
  }
  // With a current day of 3, days 1 and 2 are taken in any state, and day 3 joins them when the
  // state is 1.
  const bool taken = isPast() || (isToday() && Global::dataMgr()->sevenLoginGetState() == 1);
  // Once set, isTaken_ stays set, so repeated news does not pile up marks.
  if (!taken || isTaken_) return;
  isTaken_ = true;
  if (const auto mark = Res::getImage("login_reward/seven_get")) {
    // Centred over the icon by the picture's fixed size: x is (113 - 72) / 2 = 20.5.
    addChild({.x = (Width - markWidth) / 2,
              .y = icon_->y() + (icon_->height() - markHeight) / 2,
              .touchable = false},
             mark);
  }
}

void SevenLoginRewardCell::onIcon() {
  // A past day gives no tooltip, but today's still does after it has been taken.
  if (isPast() || !icon_->data()) return;
  Global::windowMgr()->toopTip(make<MonsterTooltip>(icon_->data()));
}

}  // namespace pelor::ui::signin
