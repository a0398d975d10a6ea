#pragma once

#include "game/model/activities/WonderfulEntry.h"
#include "game/records/ObjBase.h"

namespace pelor {

class ResourceDB;

/// A timed event that counts: hero gambles (`Config::ActvityGameble`) or the arena rank
/// (`Config::ActvityArenaRank`). Times are Unix seconds.
class WonderfulDB : public WonderfulEntry {
 public:
  /// The number of draws, or the rank, that is asked for.
  int target = 0;
  /// The draws counted so far.
  int currentNum = 0;
  /// The rewards of the arena event.
  RecordList<ResourceDB> arg;
  double startTime = 0;
  double endTime = 0;
};

}  // namespace pelor
