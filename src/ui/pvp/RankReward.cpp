/*
 * Looks up the reward band of a rank and lays its three amounts out as icon labels, rebuilding the
 * whole line at each call.
 */
#include "ui/pvp/RankReward.h"

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetArenaRankRewardData.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor::ui::pvp {
namespace {

constexpr double step = 110;

}  // namespace

// 25 gold at a factor of 1.5 makes 37.5 and is paid as 37.
int rankRewardGold(const SheetArenaRankRewardData& row) {
  return toInt32(row.Gold * Global::dataMgr()->getActionSettings("arenaReward"));
}

RankRewardLine::~RankRewardLine() = default;

void RankRewardLine::setRank(int rank) {
  // The old line goes before the lookup, so a rank without a band leaves nothing behind.
  disposeChildren();
  amounts_.clear();
  const auto row = Global::dataMgr()->getArenaRankRewardByRank(rank);
  if (!row) return;
  amounts_ = {rankRewardGold(*row), row->Money, row->ArenaMoney};
  // Matched to `amounts_` by index, so both lists must keep the same order and length.
  const int types[] = {Enums::eResourceType_Gold, Enums::eResourceType_Money,
                       Enums::eResourceType_ArenaMoney};
  double x = 0;
  for (std::size_t i = 0; i < amounts_.size(); ++i) {
    const auto amount =
        add<ResIconLabel>({.x = x}, ResourceAmount{.type = types[i], .count = amounts_[i]});
    amount->setIconScale(scale_);
    x += step * scale_;
  }
}

}  // namespace pelor::ui::pvp
