#pragma once

#include "ui/ranks/SpanPlayerRow.h"

namespace pelor {
class RankBandRewards;
}  // namespace pelor

namespace pelor::ui::ranks {

/// A row of the player board: a player, its points and what its rank wins, four rewards at most.
class SpanRankCell : public SpanPlayerRow {
 public:
  static constexpr int MostRewards = 4;

  SpanRankCell();
  ~SpanRankCell() override;

  const Ref<RankBandRewards>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBandRewards> rewards_;
};

}  // namespace pelor::ui::ranks
