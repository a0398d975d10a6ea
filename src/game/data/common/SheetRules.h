#pragma once

#include <string>
#include <vector>

#include "game/data/Row.h"

namespace pelor {
struct SheetEquipmentPropData;
struct SheetLadderRewardData;
struct SheetPropTypeData;
}  // namespace pelor

namespace pelor::Common {

/// A spell id is its base id times this, plus its level.
inline constexpr int spellLevelRange = 100;

constexpr int getSpellId(int spellId) {
  return spellId / spellLevelRange;
}
constexpr int getSpellLevel(int spellId) {
  return spellId % spellLevelRange;
}

/// The basic properties of a piece of equipment, in file order.
std::vector<Row<SheetEquipmentPropData>> getItemBasicProps(int itemId);

/// A property's value for display. All properties show as plain numbers.
std::string getPropValue(Row<SheetPropTypeData> property, int value);

/// The first tier that holds the score, if any does.
Row<SheetLadderRewardData> getSheetLadderRewardByScore(int score);

}  // namespace pelor::Common
