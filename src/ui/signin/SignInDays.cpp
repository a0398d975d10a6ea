/*
 * Answers calendar questions from the device's own clock and builds the reward records and plate
 * pictures that the sign-in grids show. Both calendar functions go through deviceNow, and dayVeil
 * starts from the plate that dayPlate makes, so veil and plate share one placement.
 */
#include "ui/signin/SignInDays.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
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

constexpr double veilAlpha = 0.6;
constexpr Placement platePlace{.x = 2, .y = 3, .touchable = false};

LocalTime deviceNow() {
  return LocalTime::fromMillis(Environment::current().wallMillis());
}

}  // namespace

int daysOfThisMonth() {
  // The first of next month, less an hour, is the last day of this one.
  LocalTime first = deviceNow();
  // The day is set to 1 before the month moves on: from 31 January the date would otherwise name a
  // 31 February.
  first.day = 1;
  first.hour = 0;
  first.minute = 0;
  first.second = 0;
  first.millisecond = 0;
  first.month += 1;
  // In March this takes an hour off 1 April 00:00, giving 31 March 23:00 and so 31.
  return LocalTime::fromMillis(first.toMillis() - 3'600'000).day;
}

int monthOfYear() {
  return deviceNow().month;
}

Ref<ResourceDB> knownReward(int type, int count, int id) {
  // Partners, items and lives are looked up by id; any other type is looked up by the type itself.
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

Ref<Image> dayPlate(bool bright) {
  const auto plate = Res::getImage(bright ? "images/login_sign" : "images/login_unsign");
  if (plate) plate->place(platePlace);
  return plate;
}

Ref<Image> dayVeil() {
  const auto veil = dayPlate(false);
  if (!veil) return nullptr;
  veil->setColor(0);
  veil->setAlpha(veilAlpha);
  veil->setVisible(false);
  return veil;
}

}  // namespace pelor::ui::signin
