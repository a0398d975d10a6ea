/*
 * Copies a unit's present state into a new record.
 */
#include "game/simulator/setup/UnitRecords.h"

#include "game/simulator/unit/Creature.h"

namespace pelor::sim {

Ref<CombatRole> entityEnter(const Creature& unit) {
  const auto record = make<CombatRole>();
  record->entityId = unit.Id();
  record->summonerId = unit.SummonerId();
  record->roleId = unit.RoleData().ID;
  record->Level = unit.Level();
  record->StarLevel = unit.StarLevel();
  record->QualityLevel = unit.QualityLevel();
  // Takes the computed position on purpose, since reading the live one would alter the order of
  // targets.
  record->posX = unit.getCurrentPos().x;
  record->posY = unit.getCurrentPos().y;
  // This is the real camp, not the `virtalCombatCamp` that summons and shots go by.
  record->combatCamp = unit.realCombatCamp();
  record->Hp = unit.Hp();
  record->MaxHp = unit.getMaxHp();
  record->Mp = unit.Mp();
  record->MoveSpeed = unit.getPropValue(PropConst::UNIT_PROP_MoveSpeed);
  record->spellLevels = unit.spellLevels();
  return record;
}

}  // namespace pelor::sim
