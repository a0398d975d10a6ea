#pragma once

#include <utility>

#include "game/records/RankBrackets.h"
#include "game/records/base/RankRewardDBBase.h"

namespace pelor {

/// The rewards of a bracket of ranks.
class RankRewardDB : public RankRewardDBBase {
 public:
  /// The bracket from `minRank` to `maxRank` (0: every rank below) with its rewards.
  static Ref<RankRewardDB> create(int minRank, int maxRank, RecordList<ResourceDB> rewards) {
    const auto made = make<RankRewardDB>();
    made->minRank = minRank;
    made->maxRank = maxRank;
    made->rewards = std::move(rewards);
    return made;
  }

  bool covers(int rank) const { return isInBracket(rank, minRank, maxRank); }
};

}  // namespace pelor
