/*
 * Looks up the manager's present record of a group by its id, not by object identity. The result
 * is null only if the given record is null, so callers with a group need no further check.
 */
#include "ui/activitygroup/ActivityGroupTypePane.h"

#include "game/data/Global.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ActivityGroupDB.h"

namespace pelor::ui::activitygroup {

Ref<ActivityGroupDB> ActivityGroupTypePane::liveGroup(const Ref<ActivityGroupDB>& shown) {
  if (!shown) return nullptr;
  const auto live = findRecord(Global::activityMgr()->wonderfulGroups(), &ActivityGroupDB::groupId,
                               shown->groupId.value());
  return live ? live : shown;
}

}  // namespace pelor::ui::activitygroup
