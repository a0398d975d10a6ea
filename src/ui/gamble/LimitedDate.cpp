/*
 * Answers what the limited gamble's two options show and cost: the texts, the free draws at hand,
 * the wait and the price. The options keep no copies of these values but read the player and the
 * data manager at each call, so they follow the counters that a draw's reply writes.
 */
#include "ui/gamble/LimitedDate.h"

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"

namespace pelor::ui::gamble {
namespace {

constexpr int oncePrice = 288;
constexpr int tenPrice = 2590;

const Player& player() {
  return *Global::dataMgr()->player();
}

}  // namespace

std::string LimitedInfo::buttonLable() const {
  return arg() == once ? Lang::One_Use() : Lang::Ten_Use();
}

std::string LimitedInfo::msgLale() const {
  if (arg() != once) return Lang::Must_Gain_Hero();
  return overNumber() > 0 ? Lang::Free_Use() : cdTimerHandler();
}

std::string LimitedInfo::cdTimerHandler() const {
  // The seconds left of the wait: a free time of 5,000 and a clock of 4,400 give 600 to format.
  return Common::Substitute(Lang::Free_After(), Common::formatTime(wrappingSubtract(
                                                    player().GambleFreeLimitCDTime, nowSecond())));
}

int LimitedInfo::cdTime() const {
  // The ten-draw has no wait of its own, which -1 stands for.
  return arg() == once ? player().GambleFreeLimitCDTime.value() : -1;
}

int LimitedInfo::overNumber() const {
  if (arg() != once) return player().GambleFreeGoldTimes;
  if (player().GambleFreeLimitTimes > 0) return player().GambleFreeLimitTimes;
  // With no free draw held, a finished wait counts as one. The second in which it ends already
  // gives 1.
  return player().GambleFreeLimitCDTime <= nowSecond() ? 1 : 0;
}

int LimitedInfo::price() const {
  const auto data = Global::dataMgr();
  if (arg() == once) return isGambleProOpen() ? data->gambleProPrice1() : oncePrice;
  return isGambleProOpen() ? data->gambleProPrice10() : tenPrice;
}

void LimitedDate::init() {
  infoList_.push_back(make<LimitedInfo>(type(), LimitedInfo::once));
  infoList_.push_back(make<LimitedInfo>(type(), LimitedInfo::ten));
}

}  // namespace pelor::ui::gamble
