#include "ui/guild/combat/DungeonSchedule.h"

#include "engine/runtime/LocalTime.h"
#include "game/data/Lang.h"

namespace pelor::ui::guild::DungeonSchedule {
namespace {

constexpr int tuesday = 2;
constexpr int thursday = 4;
constexpr int saturday = 6;
constexpr int combatHour = 21;
constexpr int registrationHour = 4;

bool isCombatDay(int weekday) {
  return weekday == tuesday || weekday == thursday || weekday == saturday;
}

}  // namespace

std::string nextCombatDay(std::int64_t nowMillis) {
  const LocalTime now = LocalTime::fromMillis(nowMillis);
  int weekday = now.weekday();
  if (!isCombatDay(weekday) || now.hour >= combatHour) {
    do {
      weekday = (weekday + 1) % 7;
    } while (!isCombatDay(weekday));
  }
  switch (weekday) {
    case tuesday:
      return Lang::Tuesday();
    case thursday:
      return Lang::Thursday();
    default:
      return Lang::Saturday();
  }
}

int getEndTime(std::int64_t nowMillis) {
  LocalTime start = LocalTime::fromMillis(nowMillis).at(registrationHour);
  if (start.toMillis() < nowMillis) ++start.day;
  // The fields roll over, so the weekday of day 32 is that of the next month's first. A week
  // holds three dungeon days: this ends within two steps.
  while (!isCombatDay(start.weekday())) ++start.day;
  return static_cast<int>(start.toMillis() / 1000);
}

}  // namespace pelor::ui::guild::DungeonSchedule
