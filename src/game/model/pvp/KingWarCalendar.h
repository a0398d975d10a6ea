#pragma once

#include <optional>

/// The monthly schedule of the king war. The server sends none: it follows from `Common::now` in
/// the device's time zone.
namespace pelor::KingWarCalendar {

// The phases.
inline constexpr int Idle = 0;
inline constexpr int Registration = 1;
inline constexpr int Auditions = 2;
inline constexpr int Knockout = 3;

struct Period {
  int phase = Idle;
  /// The audition round, from 1, or the knockout stage, as the number of players left.
  int arg = 0;
  bool takesFlowers = false;
  /// In Unix seconds. None for the rest of the month after the final.
  std::optional<int> end;
};

/// A period includes the moment at which it ends.
Period currentPeriod();

/// Whether this month's bouts of a knockout stage have begun. True for any other number.
bool haveBoutsBegun(int stage);

}  // namespace pelor::KingWarCalendar
