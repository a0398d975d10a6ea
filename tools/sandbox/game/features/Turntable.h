#pragma once

#include "game/records/ObjBase.h"

namespace pelor {
class TurntableWinnerDB;
}

namespace pelor::sandbox {

/// One character's prize wheel: its spins, its free spin, the jackpot that its spins fill, and the
/// winners of that jackpot. The world's file keeps it, but for what a hook has readied.
struct Wheel {
  /// Spins made, which are also the spin score.
  int score = 0;
  /// 1 while the next spin is free; the first is.
  int isFree = 1;
  int pool = 0;
  RecordList<TurntableWinnerDB> winners;
  /// Until when the wheel turns, in seconds since 1970: a day from the first entry after the last
  /// turn ended.
  int endTime = 0;
  /// Whether the next spin wins the jackpot (a test hook's; not kept in the file).
  bool jackpotNext = false;
};

}  // namespace pelor::sandbox
