/*
 * Looks up an entry's sheet row by its type, and refuses the default type 0 with an error.
 */
#include "game/model/activities/WonderfulEntry.h"

#include "engine/base/Error.h"
#include "game/data/sheets/SheetActivityConfigData.h"

namespace pelor {

Row<SheetActivityConfigData> WonderfulEntry::activityConfig() const {
  if (type == 0) throw Error("Unknow activity type !!");
  return SheetActivityConfigData::findByPK(type);
}

}  // namespace pelor
