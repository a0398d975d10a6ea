#include "ui/signin/SignInDays.h"

#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/Environment.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/ResourceDB.h"

namespace pelor::ui::signin {
namespace {

LocalTime deviceNow() {
  return LocalTime::fromMillis(Environment::current().wallMillis());
}

}  // namespace

int daysOfThisMonth() {
  // The first of next month, less an hour, is the last day of this one.
  LocalTime first = deviceNow();
  first.day = 1;
  first.hour = 0;
  first.minute = 0;
  first.second = 0;
  first.millisecond = 0;
  first.month += 1;
  return LocalTime::fromMillis(first.toMillis() - 3'600'000).day;
}

int monthOfYear() {
  return deviceNow().month;
}

Ref<ResourceDB> knownReward(int type, int count, int id) {
  const bool known = [&] {
    switch (type) {
      case Enums::eResourceType_PARTNER:
        return static_cast<bool>(SheetRoleData::findByPK(id));
      case Enums::eResourceType_Item:
        return static_cast<bool>(SheetItemData::findByPK(id));
      case Enums::eResourceType_Life:
        return static_cast<bool>(SheetLifeData::findByPK(id));
      default:
        return static_cast<bool>(SheetResourceTypeData::findByPK(type));
    }
  }();
  return known ? ResourceDB::create(type, count, id) : nullptr;
}

}  // namespace pelor::ui::signin
