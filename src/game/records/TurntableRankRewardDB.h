#pragma once

#include "game/records/RankBrackets.h"
#include "game/records/base/TurntableRankRewardDBBase.h"

namespace pelor {

/// The rewards of a bracket of the prize-wheel ranking.
class TurntableRankRewardDB : public TurntableRankRewardDBBase {
 public:
  bool covers(int rank) const { return isInBracket(rank, minRank, maxRank); }
};

}  // namespace pelor
