#pragma once

#include "game/records/RankBrackets.h"
#include "game/records/base/LimitGambleRewardDBBase.h"

namespace pelor {

/// The rewards of a bracket of the limited-gamble ranking.
class LimitGambleRewardDB : public LimitGambleRewardDBBase {
 public:
  bool covers(int rank) const { return isInBracket(rank, start_rank, end_rank); }
};

}  // namespace pelor
