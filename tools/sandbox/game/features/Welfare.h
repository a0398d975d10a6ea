#pragma once

namespace pelor::sandbox {

struct World;

/// A character's part in the returning players' event.
struct Homecoming {
  /// 1 while the server counts the player as coming home, 0 while not; -1 until the first entry
  /// decides: the veteran comes home, a newcomer does not.
  int returner = -1;
  /// The play day (`playDay`) of the last day's reward taken; -1 for none.
  int claimDay = -1;
  /// The first day (`today`) of the homecoming whose rewards the player has taken: the days' count
  /// and the server's rewards on the player's record, and `claimDay`. They go as the next begins.
  /// -1 before the first entry.
  int startDay = -1;
};

/// The first day of the homecoming under way, counted from 1970.
int homecomingStartDay(const World& world);
/// The first day of the homecoming that holds the server's day `day` (`today`).
int homecomingStartDay(int day);

/// What the operator set for this start: the players of each server, besides the characters of
/// the sandbox, who bought the growth fund, and the players who came home on each server.
struct WelfareSettings {
  int otherFundBuyers = 64;
  int returners = 50;
};

}  // namespace pelor::sandbox
