/*
 * Looks up and filters sheet rows for display and rewards, keeping no state between calls.
 */
#include "game/data/common/SheetRules.h"

#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetLadderRewardData.h"

namespace pelor::Common {
namespace {

constexpr int basicProperty = 0;
constexpr int noUpperBound = -1;

}  // namespace

std::vector<Row<SheetEquipmentPropData>> getItemBasicProps(int itemId) {
  auto rows = SheetEquipmentPropData::findByItemId(itemId).toVector();
  std::erase_if(rows, [](auto row) { return row->Type != basicProperty; });
  return rows;
}

std::string getPropValue(Row<SheetPropTypeData> /*property*/, int value) {
  return std::to_string(value);
}

Row<SheetLadderRewardData> getSheetLadderRewardByScore(int score) {
  for (const auto tier : SheetLadderRewardData::getDatas()) {
    // Both bounds are inclusive, and a top of -1 is open: with tiers 0 to 99 and 100 to -1, a
    // score of 100 fails the first and takes the second.
    const bool withinTop = tier->MaxScore == noUpperBound || score <= tier->MaxScore;
    if (tier->MinScore <= score && withinTop) return tier;
  }
  return nullptr;
}

}  // namespace pelor::Common
