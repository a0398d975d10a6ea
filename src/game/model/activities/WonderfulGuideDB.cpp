/*
 * Supplies an event's texts, reading the sheet row only while the server's text is empty, so type
 * 0 throws only then.
 */
#include "game/model/activities/WonderfulGuideDB.h"

#include "game/data/sheets/SheetActivityConfigData.h"

namespace pelor {

std::string WonderfulGuideDB::title() const {
  return title_.empty() && activityConfig() ? activityConfig()->Title : title_;
}

std::string WonderfulGuideDB::content() const {
  return content_.empty() && activityConfig() ? activityConfig()->Descr : content_;
}

}  // namespace pelor
