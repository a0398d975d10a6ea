/*
 * Turns the rows of a reward bundle into icons on a centred grid and sizes itself to fit them.
 */
#include "ui/recharge/CreateRewards.h"

#include <algorithm>

#include "game/data/sheets/SheetRewardData.h"
#include "game/records/ResourceDB.h"
#include "ui/recharge/RewardIcon.h"

namespace pelor::ui::recharge {
namespace {

/// Icons stand 80 apart, so they are drawn a little smaller than usual.
constexpr double iconScale = 0.85;

}  // namespace

void CreateRewards::onCreate() {
  Sprite::onCreate();
  const auto rows = SheetRewardData::findByID(rewardId_);
  const int count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    // The icons in this icon's row: of 5, the icon at index 3 gets min(3, 5 - 3) = 2, so its row
    // starts at (240 - 160) / 2 = 40.
    const int inRow = std::min(MaxCount, count - i / MaxCount * MaxCount);
    const double left = (Width - inRow * gap) / 2;
    const auto& row = rows[i];
    const auto reward = ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId);
    icons_.push_back(addChild({.x = left + i % MaxCount * gap, .y = i / MaxCount * gap},
                              make<RewardIcon>(reward, iconScale, i == 0)));
  }
  // Rounds up to whole rows: 5 icons give a height of 160, and none give 0.
  setSize(Width, (count + MaxCount - 1) / MaxCount * gap);
}

void CreateRewards::onDispose() {
  icons_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::recharge
