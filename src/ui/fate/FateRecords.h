#pragma once

#include <string>
#include <vector>

#include "engine/controls/list/GroupedList.h"
#include "game/data/Row.h"
#include "game/records/ObjBase.h"

namespace pelor {
class Role;
struct SheetRelationsFateData;
}  // namespace pelor

namespace pelor::ui::fate {

/// A heading and its partners, each by the first row of the pair.
using FateGroup = ListGroup<std::string, Row<SheetRelationsFateData>>;

/// The partners that the relation-fate sheet names for the hero, each once, by its first row in
/// file order: the exclusive ones first, then the others. A group without partners is left out.
std::vector<FateGroup> candidateGroups(int roleId);

// What an accepted bind or release changes in the model. They run from the reply even when the
// screen that sent it has gone.

/// The hero's partner becomes `partnerId`, and its properties are computed again.
void bindFate(const Ref<Role>& hero, int partnerId);
/// The hero has no partner any more, and its properties are computed again.
void releaseFate(const Ref<Role>& hero);

}  // namespace pelor::ui::fate
