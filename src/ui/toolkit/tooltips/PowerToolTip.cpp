/*
 * Builds the stamina card once and then keeps its times running. onCreate stacks the lines with
 * addLine, which moves nextY_ down, sizes the frame from where they end, and starts a ticker that
 * calls refresh every half second. Which lines exist is settled at creation; refresh only rewrites
 * their text, reading the player's record anew each time.
 */
#include "ui/toolkit/tooltips/PowerToolTip.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/base/Numbers.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double margin = 20;
constexpr double lineHeight = 22;
constexpr double refreshSeconds = 0.5;
constexpr double secondsPerPoint = Config::gPowerRegenIntervalSec;

/// A moment that has passed leaves the line as it is.
void showTimeUntil(GameLabel& line, const std::string& caption, double moment) {
  const double left = moment - std::trunc(Common::nowSeconds());
  if (left >= 0) line.setText(caption + Common::formatTime(toInt32(left), true));
}

}  // namespace

void PowerToolTip::onCreate() {
  InfoCard::onCreate();
  const auto player = Global::dataMgr()->player();
  const auto vip = SheetVipLevelData::findByPK(Global::dataMgr()->playerVipLevel());

  nextY_ = margin;
  clock_ = addLine();
  // A VIP level that the sheet lacks allows no purchase.
  addLine(fmt::format("{}{}/{}", Lang::Power_Buy_Count(), player->BoughtPowerTime.value(),
                      vip ? vip->BuyPowerTime : 0));
  // A time of 0 stands for full stamina, when there is no recovery to count down.
  if (player->PowerUpdateTime == 0) {
    addLine(Lang::Power_Full());
  } else {
    nextPoint_ = addLine();
    allPoints_ = addLine();
    addLine(Common::Substitute(Lang::Recover_After_Time(), secondsPerPoint / 60));
  }
  // Three lines at full stamina end at 20 + 3 * 22 = 86, which makes the card 106 high; five lines
  // make it 150.
  addFrame(nextY_ + margin);

  // Fills the lines that were added without text.
  refresh();
  ticker_.start(refreshSeconds, {this, &PowerToolTip::refresh});
}

Ref<GameLabel> PowerToolTip::addLine(std::string text) {
  const double y = std::exchange(nextY_, nextY_ + lineHeight);
  return add<GameLabel>({.x = margin, .y = y}, std::move(text), LabelStyle{.color = kWhite});
}

void PowerToolTip::refresh() {
  const auto time = Common::localTime(Common::now());
  clock_->setText(
      fmt::format("{}{}:{:02}:{:02}", Lang::Curr_Time(), time.hour, time.minute, time.second));
  if (!nextPoint_) return;

  const auto player = Global::dataMgr()->player();
  const double lastPoint = player->PowerUpdateTime;
  const double missing = static_cast<double>(player->maxPower()) - player->Power;
  showTimeUntil(*nextPoint_, Lang::Next_Recover_Time(), lastPoint + secondsPerPoint);
  // Both moments count from the last update, not from now: with 3 points missing, this one lies
  // three intervals after it, and with 1 missing both lines show the same time.
  showTimeUntil(*allPoints_, Lang::All_Recover(), lastPoint + missing * secondsPerPoint);
}

}  // namespace pelor
