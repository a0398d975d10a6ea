#pragma once

#include <cstdint>
#include <string>

// When the guild dungeons are fought. The server sends no schedule: the device's calendar gives
// it, from 04:00 to 21:00 on Tuesdays, Thursdays and Saturdays for registration, and at 21:00 the
// fight.

namespace pelor::ui::guild::DungeonSchedule {

/// The name of the next fight's weekday at `nowMillis`, the day itself until 21:00.
std::string nextCombatDay(std::int64_t nowMillis);

/// When registration next opens at 04:00 on a dungeon day, in whole seconds since 1970: today's
/// until 04:00 has passed. Each step goes on by a calendar day, so a change of the clocks in
/// between moves it to no other hour.
int getEndTime(std::int64_t nowMillis);

}  // namespace pelor::ui::guild::DungeonSchedule
