/*
 * Works out what one draw option costs, whether it is free now and what its texts say, by
 * switching on the argument. The player and the promotion are read through the global data manager
 * at every call, so two calls in a row can differ. The number of free draws rests on the wait, the
 * message line on both, and the check of the purse on currency and price.
 */
#include "ui/gamble/GamebleInfo.h"

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::gamble {
namespace {

// Needs the data manager to hold a player already, since nothing here tests for one.
const Player& player() {
  return *Global::dataMgr()->player();
}

/// The fixed prices, by argument.
constexpr int silverOncePrice = 10000;
constexpr int silverTenPrice = 90000;
constexpr int goldOncePrice = 288;
constexpr int goldTenPrice = 2590;
constexpr int vipDrawPrice = 400;

/// The free silver draws of a day, against which those left are shown.
constexpr int silverFreePerDay = 5;

}  // namespace

int GamebleInfo::nowSecond() {
  // The clock counts milliseconds, while the ends of the waits are kept in seconds; dividing by
  // 1000 makes the two comparable.
  return toInt32(Common::now() / 1000);
}

int GamebleInfo::eResourceType() const {
  return type_ == 1 ? Enums::eResourceType_Money : Enums::eResourceType_Gold;
}

bool GamebleInfo::enougheResource(bool isMsg) const {
  const bool silver = eResourceType() == Enums::eResourceType_Money;
  const int held = silver ? player().Money : player().Gold;
  // Holding exactly the price is enough: 288 gold pays for a single gold draw outside a promotion.
  // Free draws are not considered here, so a caller asks `isFree` first, as `drawWith` does.
  if (held >= price()) return true;
  if (isMsg) Global::windowMgr()->showMsg(silver ? Lang::MoneyNotEnough() : Lang::GoldNotEnough());
  return false;
}

std::string GamebleInfo::buttonLable() const {
  switch (arg_) {
    case 0:
    case 2:
      return Lang::One_Use();
    case 1:
    case 3:
      return Lang::Ten_Use();
    case 4:
      return Lang::Super_Use();
    default:
      return "";
  }
}

std::string GamebleInfo::msgLale() const {
  switch (arg_) {
    case 0:
      // Tested before the wait, because `overNumber` gives 0 both when the day's draws are used up
      // and when the next is still waiting. With 3 draws left the line shows "3/5" once the wait
      // is over and the countdown until then.
      if (player().GambleFreeTimes == 0) return Lang::Free_Over();
      if (overNumber() > 0)
        return Lang::Today_Free() + std::to_string(overNumber()) + "/" +
               std::to_string(silverFreePerDay);
      return cdTimerHandler();
    case 1:
      return Lang::Must_Gain_Goods();
    case 2:
      return overNumber() > 0 ? Lang::Free_Use() : cdTimerHandler();
    case 3:
      return Lang::Must_Gain_Hero();
    case 4:
      return Lang::Get_SoultOfHero();
    default:
      return "";
  }
}

std::string GamebleInfo::cdTimerHandler() const {
  const int end = arg_ == 0 ? player().GambleFreeMoneyCDTime : player().GambleFreeGoldCDTime;
  // An end of 1000 at second 940 leaves 60 seconds to format.
  return Common::Substitute(Lang::Free_After(),
                            Common::formatTime(wrappingSubtract(end, nowSecond())));
}

int GamebleInfo::cdTime() const {
  switch (arg_) {
    case 0:
      return player().GambleFreeMoneyCDTime;
    case 2:
      return player().GambleFreeGoldCDTime;
    default:
      return -1;
  }
}

std::string GamebleInfo::bagicon() const {
  switch (type_) {
    case 1:
      return "money_icon_bg";
    case 2:
      return "glod_icon_bg";
    case 3:
      return "vip_icon_bg";
    default:
      throw Error("The hero gamble has no type {}", type_);
  }
}

int GamebleInfo::overNumber() const {
  switch (arg_) {
    case 0:
      // A free silver draw needs both a finished wait and a draw left for the day.
      return cdTime() <= nowSecond() && player().GambleFreeTimes > 0
                 ? player().GambleFreeTimes.value()
                 : 0;
    case 2:
      // Either is enough here: a common free draw makes the option free even while the wait runs.
      // The answer is 1 however many there are.
      return cdTime() <= nowSecond() || player().GambleFreeGoldCommonTimes > 0 ? 1 : 0;
    case 3:
      // Ten gold draws have no wait, so the counter alone decides.
      return player().GambleFreeGoldTimes;
    default:
      return 0;
  }
}

bool GamebleInfo::isGambleProOpen() const {
  const auto data = Global::dataMgr();
  const int now = nowSecond();
  // With a start of 100 and an end of 200, seconds 101 to 199 count as open.
  return now > data->gambleProStartTime() && now < data->gambleProEndTime();
}

int GamebleInfo::price() const {
  switch (arg_) {
    case 0:
      return silverOncePrice;
    case 1:
      return silverTenPrice;
    case 2:
      return isGambleProOpen() ? Global::dataMgr()->gambleProPrice1() : goldOncePrice;
    case 3:
      return isGambleProOpen() ? Global::dataMgr()->gambleProPrice10() : goldTenPrice;
    case 4:
      return vipDrawPrice;
    default:
      return 0;
  }
}

}  // namespace pelor::ui::gamble
