/*
 * Reads group names and the list of distinct groups from the fate sheet.
 */
#include "ui/formation/FateIcons.h"

#include <algorithm>

#include "game/data/sheets/SheetFormationFateData.h"

namespace pelor::ui::formation {

std::string fateGroupName(int groupId) {
  const auto first = SheetFormationFateData::findByGroupID(groupId).front();
  return first ? first->GroupName : std::string();
}

std::vector<int> fateGroups() {
  std::vector<int> groups;
  for (const auto row : SheetFormationFateData::getDatas()) {
    // The search drops repeats and keeps the order of first sight: rows of groups 3, 1, 3, 2 give
    // 3, 1, 2.
    if (std::ranges::find(groups, row->GroupID) == groups.end()) groups.push_back(row->GroupID);
  }
  return groups;
}

}  // namespace pelor::ui::formation
