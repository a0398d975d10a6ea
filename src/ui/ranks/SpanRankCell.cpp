#include "ui/ranks/SpanRankCell.h"

#include "game/data/Lang.h"
#include "ui/ranks/SpanRankRewards.h"

namespace pelor::ui::ranks {

SpanRankCell::SpanRankCell() : SpanPlayerRow(&Lang::SpanRank_Score) {}

SpanRankCell::~SpanRankCell() = default;

void SpanRankCell::initialize() {
  SpanPlayerRow::initialize();
  rewards_ = add<SpanRankRewards>({.x = 316, .y = 10}, 0, MostRewards);
}

void SpanRankCell::commitData() {
  SpanPlayerRow::commitData();
  rewards_->setRank(item()->Rank);
}

}  // namespace pelor::ui::ranks
