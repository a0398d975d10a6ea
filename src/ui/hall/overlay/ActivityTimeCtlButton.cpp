/*
 * Counts down to an end time frame by frame and tells its owner when nothing is left.
 * onAddedToStage builds the picture and the text, then onFrame asks endTime afresh on each run, so
 * an end that moves in the model takes effect without further notice. The button does not remove
 * itself: it stops listening and dispatches one event.
 */
#include "ui/hall/overlay/ActivityTimeCtlButton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Numbers.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountShopDB.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {
namespace {

constexpr int day = 86400;
constexpr int hour = 3600;

}  // namespace

const std::string& ActivityTimeCtlButton::timeText() const {
  // The method returns a reference, so the text of a button not yet built must be a static string,
  // not a temporary.
  static const std::string none;
  return timeTxt_ ? timeTxt_->text() : none;
}

void ActivityTimeCtlButton::onAddedToStage() {
  Sprite::onAddedToStage();
  if (std::exchange(isBuilt_, true)) return;
  const auto button = add<GameImageButton>();
  button->setUrl("hall/" + std::to_string(iconId_));
  button->on(Event::Triggered, this, [this] { Global::windowMgr()->open(windowId_); });
  // The glyph set has to cover what onFrame writes: the digits, the colon and the unit letters h
  // and d.
  timeTxt_ = add<ImageNumbers>({.y = 70, .width = 76, .touchable = false},
                               GlyphSet{.type = 3,
                                        .characters = "0123456789:hd",
                                        .keys = {{':', "point"}, {'h', "hour"}, {'d', "day"}}});
  timeTxt_->center();
  on(Event::EnterFrame, this, &ActivityTimeCtlButton::onFrame);
  // Fills in the text without waiting for a frame. It stays last because, with the time already
  // up, the owner's handler may dispose this button within the call.
  onFrame();
}

// Absent data and other windows give 0, a time long past, so the next onFrame ends the countdown.
double ActivityTimeCtlButton::endTime() const {
  const auto data = Global::dataMgr();
  switch (windowId_) {
    case WindowIds::WINDOW_MARKET_LAYER:
      return data->blackMarket() ? data->blackMarket()->Time.value() : 0;
    case WindowIds::WINDOW_GOLDGROUP:
      return data->GoldGroupEndTime();
    case WindowIds::WINDOW_SHOP_DISCOUNTLIST: {
      const auto info = Global::discountMgr() ? Global::discountMgr()->info() : nullptr;
      return info ? info->EndTime.value() : 0;
    }
    default:
      return 0;
  }
}

void ActivityTimeCtlButton::onFrame() {
  // The server's end time may lie any distance away: only a count of seconds in range is shown.
  const double left = std::trunc(endTime() - Common::nowSeconds());
  // With more than a day left the discount shop's text stays untouched, but the listener remains,
  // so the countdown appears by itself later.
  if (windowId_ == WindowIds::WINDOW_SHOP_DISCOUNTLIST && left > day) return;
  // The fraction is already cut off, so 0.6 s left counts as 0. The cap comes before the
  // conversion to keep a distant end within int range.
  const int remaining = left <= 0 ? 0 : toInt32(std::min(left, double{INT32_MAX}));
  if (remaining <= 0) {
    // Listening stops before the dispatch, because the handler may dispose this button; nothing
    // here touches a member afterwards.
    off(Event::EnterFrame, this);
    dispatch(GameEvent::REMOVE_FROM_PARENT);
    return;
  }
  // Division drops the remainder: 200000 s reads "2d", 7300 s "2h" and 3599 s "59:59".
  if (remaining >= day) {
    timeTxt_->setText(std::to_string(remaining / day) + "d");
  } else if (remaining >= hour) {
    timeTxt_->setText(std::to_string(remaining / hour) + "h");
  } else {
    timeTxt_->setText(Common::formatTime(remaining));
  }
}

void ActivityTimeCtlButton::onDispose() {
  timeTxt_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
