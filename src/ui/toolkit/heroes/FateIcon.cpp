/*
 * Takes the icon number from the group's first sheet row: 12 gives formationfate/12, or
 * formationfate/d_12 while incomplete.
 */
#include "ui/toolkit/heroes/FateIcon.h"

#include "game/data/sheets/SheetFormationFateData.h"

namespace pelor {

std::string fateIconPath(int groupId, bool complete) {
  const auto first = SheetFormationFateData::findByGroupID(groupId).front();
  if (!first) return {};
  return (complete ? "formationfate/" : "formationfate/d_") + std::to_string(first->Icon);
}

}  // namespace pelor
