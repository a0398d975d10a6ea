/*
 * Turns a ladder score into its band's number from the reward sheet, and that number into a
 * picture path: 3 gives "ladderteam/3".
 */
#include "ui/pvp/LadderTier.h"

#include "game/data/common/SheetRules.h"
#include "game/data/sheets/SheetLadderRewardData.h"

namespace pelor::ui::pvp {

int ladderTierOf(int score) {
  const auto row = Common::getSheetLadderRewardByScore(score);
  return row ? row->Icon : 0;
}

std::string tierPicture(int tier) {
  return tier > 0 ? "ladderteam/" + std::to_string(tier) : std::string();
}

}  // namespace pelor::ui::pvp
