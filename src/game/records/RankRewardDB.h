#pragma once

#include "game/records/RankBrackets.h"
#include "game/records/base/RankRewardDBBase.h"

namespace pelor {

/// The rewards of a bracket of ranks.
class RankRewardDB : public RankRewardDBBase {
 public:
  bool covers(int rank) const { return isInBracket(rank, minRank, maxRank); }
};

}  // namespace pelor
