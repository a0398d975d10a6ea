#pragma once

namespace pelor {
class Player;
}

namespace pelor::sandbox {

class Visit;

/// Brings in the points of power that the clock has brought since `PowerUpdateTime`, one every
/// regeneration interval up to the player's maximum. Below the maximum `PowerUpdateTime` is the
/// moment from which the next point is counted; at or above it (a level-up or a purchase may take
/// the power past it) it is 0, and the count starts again once the power falls below. False if
/// nothing changed.
bool settlePower(Player& player, int now);
/// Settles the power, tells the client when that changed anything, and
/// sets the timetable to bring in each next point as it comes due.
void followPower(Visit& visit);
/// Sets the timetable to bring in the next point of power and tell the client of it, unless the
/// power is full or the timetable is set for it already.
void watchPower(Visit& visit);

}  // namespace pelor::sandbox
