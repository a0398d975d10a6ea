#include "game/services/notifications/NotificationManager.h"

#include <chrono>
#include <cstdint>

#include "game/data/Config.h"
#include "game/data/Environment.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/services/native/Bridges.h"

namespace pelor {
namespace {

constexpr int secondsPerPower = Config::gPowerRegenIntervalSec;
constexpr int secondsPerSpellPoint = Config::gSpellPointRegenIntervalSec;
constexpr int daysOfPowerReminders = 3;
constexpr int daysOfGuildDungeonSearch = 7;
constexpr int noon = 12;
constexpr int evening = 18;

/// The moment, in seconds since 1970, of a time of day `days` after the date of `today`.
std::int64_t localMoment(const Common::LocalTime& today, int days, int hour, int minute) {
  using namespace std::chrono;
  const sys_days date =
      sys_days(year(today.year) / today.month / today.day) + std::chrono::days(days);
  const std::int64_t local =
      duration_cast<milliseconds>(date.time_since_epoch() + hours(hour) + minutes(minute)).count();
  // The offset is that of the moment itself, as the clocks may change in between.
  const Environment& device = Environment::current();
  const std::int64_t estimate = local - device.utcOffsetMillis(local);
  return (local - device.utcOffsetMillis(estimate)) / 1000;
}

int weekdayAfter(const Common::LocalTime& today, int days) {
  return (today.weekday + days) % 7;
}

bool isGuildDungeonDay(int weekday) {
  constexpr int tuesday = 2;
  constexpr int thursday = 4;
  constexpr int saturday = 6;
  return weekday == tuesday || weekday == thursday || weekday == saturday;
}

void schedule(const std::string& title, const std::string& text, std::int64_t time) {
  LocalNotification::addNotification(title, text, static_cast<int>(time));
}

void schedulePowerFull(const Player& player) {
  if (player.getFirstState(Player::firstState_PushFullPower) || player.PowerUpdateTime <= 0) return;
  const auto level = SheetRoleLevelData::findByPK(player.Level);
  if (!level) return;
  const std::int64_t missing = static_cast<std::int64_t>(level->MaxPower) - player.Power.value();
  schedule(Lang::PushMessage_PowerFull_Title(), Lang::PushMessage_PowerFull_Content(),
           player.PowerUpdateTime.value() + missing * secondsPerPower);
}

void schedulePowerMeals(const Player& player, const Common::LocalTime& today) {
  if (player.getFirstState(Player::firstState_PushGetPower)) return;
  for (int day = 0; day < daysOfPowerReminders; ++day) {
    if (day > 0 || today.hour < noon) {
      schedule(Lang::Power_Noon(), Lang::PushMessage_Power_Content_Noon(),
               localMoment(today, day, noon, 0));
    }
    if (day > 0 || today.hour < evening) {
      schedule(Lang::Power_Evening(), Lang::PushMessage_Power_Content_Evening(),
               localMoment(today, day, evening, 0));
    }
  }
}

/// `SpellPointRecoveryTime` is when the next point comes, so every whole step since then has
/// brought one, and the points still missing after that come one step apart.
void scheduleSpellPointsFull(const Player& player, std::int64_t now) {
  if (player.getFirstState(Player::firstState_PushFullSpellPoint)) return;
  const auto vip = SheetVipLevelData::findByPK(Global::dataMgr()->playerVipLevel());
  const std::int64_t most = vip ? vip->SpellPointMax : 0;
  std::int64_t points = player.SpellPoint.value();
  std::int64_t time = player.SpellPointRecoveryTime.value();
  if (points < most && now - time >= 0) {
    const std::int64_t regained = (now - time) / secondsPerSpellPoint + 1;
    points += regained;
    if (points > most) {
      points = most;
    } else {
      time += regained * secondsPerSpellPoint;
    }
  }
  if (points >= most) return;
  if (const std::int64_t later = most - points - 1; later > 0) time += later * secondsPerSpellPoint;
  schedule(Lang::PushMessage_SpellPoint_Title(), Lang::PushMessage_SpellPoint_Full(), time);
}

void scheduleGuildDungeon(const Player& player, const Common::LocalTime& today, std::int64_t now) {
  if (player.GuildId.isEmpty()) return;
  bool signIn = false;
  bool combat = false;
  for (int day = 0; day < daysOfGuildDungeonSearch && !(signIn && combat); ++day) {
    if (!isGuildDungeonDay(weekdayAfter(today, day))) continue;
    if (const auto time = localMoment(today, day, 20, 30); !signIn && time > now) {
      schedule(Lang::PushMessage_GuildDungeon_SignIn_Title(),
               Lang::PushMessage_GuildDungeon_SignIn_Content(), time);
      signIn = true;
    }
    if (const auto time = localMoment(today, day, 20, 58); !combat && time > now) {
      schedule(Lang::PushMessage_GuildDungeon_Combat_Title(),
               Lang::PushMessage_GuildDungeon_Combat_Content(), time);
      combat = true;
    }
  }
}

}  // namespace

void NotificationManager::setNotifications() {
  const auto data = Global::dataMgr();
  if (!data || !data->player()) return;
  const Player& player = *data->player();
  clearNotifications();

  const std::int64_t nowMillis = Environment::current().wallMillis();
  const Common::LocalTime today = Common::localTime(static_cast<double>(nowMillis));
  const std::int64_t now = nowMillis / 1000;
  schedulePowerFull(player);
  schedulePowerMeals(player, today);
  scheduleSpellPointsFull(player, now);
  scheduleGuildDungeon(player, today, now);
}

void NotificationManager::clearNotifications() {
  LocalNotification::clearNotifications();
}

}  // namespace pelor
