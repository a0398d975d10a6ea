#pragma once

#include <string>

namespace pelor {

/// The picture of a fate group: in colour once the line-up completes it, greyed while it does not.
/// Empty for a group that the fate sheet lacks.
std::string fateIconPath(int groupId, bool complete);

}  // namespace pelor
