#pragma once

#include <string>
#include <vector>

namespace pelor::ui::formation {

/// The group's name, from its first row; empty for a group without rows.
std::string fateGroupName(int groupId);

/// The groups of the game, in the order in which the fate sheet first names them.
std::vector<int> fateGroups();

}  // namespace pelor::ui::formation
