/*
 * Turns the records of a fight or a stored line-up into display heroes, and lays heroes out as a
 * row of icons when the sprite is created. The conversions keep one entry for each record, null
 * included; the layout then decides which to skip.
 */
#include "ui/toolkit/heroes/LineUpStrip.h"

#include "game/records/CombatRoleDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor {

LineUpStrip::LineUpStrip(RecordList<Role> heroes) : heroes_(std::move(heroes)) {}

LineUpStrip::~LineUpStrip() = default;

Ref<Role> LineUpStrip::heroOf(const CombatRoleDB& entry) {
  const auto hero = Role::RoleDB(entry.roleId, 1, entry.level, entry.StarLevel, entry.QualityLevel);
  hero->SpellLevels = entry.spellLevels;
  return hero;
}

Ref<Role> LineUpStrip::heroOf(const FormationRoleData& entry) {
  const auto hero = Role::RoleDB(entry.RoleId, 1, entry.Level, entry.StarLevel, entry.Quality);
  // The record holds just a flag, so the fifth level becomes 1 for an awakened hero and the other
  // four stay 0.
  hero->SpellLevels = {0, 0, 0, 0, entry.IsAwaken == 1 ? 1 : 0};
  return hero;
}

RecordList<Role> LineUpStrip::heroesOf(const RecordList<CombatRoleDB>& roster) {
  RecordList<Role> heroes;
  for (const auto& entry : roster) heroes.push_back(entry ? heroOf(*entry) : nullptr);
  return heroes;
}

RecordList<Role> LineUpStrip::heroesOf(const RecordList<FormationRoleData>& lineUp) {
  RecordList<Role> heroes;
  for (const auto& entry : lineUp) heroes.push_back(entry ? heroOf(*entry) : nullptr);
  return heroes;
}

void LineUpStrip::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  double x = 0;
  for (auto it = heroes_.rbegin(); it != heroes_.rend(); ++it) {
    const auto& hero = *it;
    // Skipped before x moves: the entries A, empty, C put C at 0 and A at 62.
    if (!hero || hero->RoleId <= 0) continue;
    const auto icon = add<RoleIcon>({.x = x});
    icon->setScaleOff(Scale);
    const bool known = static_cast<bool>(hero->Model);
    if (known) icon->setData(hero);
    // icons_ and shown_ grow together, so an index means the same place in both.
    icons_.push_back(icon);
    shown_.push_back(known ? hero : nullptr);
    x += Step;
  }
}

}  // namespace pelor
