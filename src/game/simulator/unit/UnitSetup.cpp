/*
 * Turns four kinds of source into the starting values of a unit: a sheet row alone, a row with HP
 * and MP from an earlier fight, an expedition record, and a hero record. Each path begins with the
 * role's row, adds spells and properties, and applies carried HP and MP last, so that they replace
 * the defaults. Monsters get their properties from the sheet, heroes from their record. The order
 * in which spells are appended matters, as it breaks ties between equal priorities.
 */
#include "game/simulator/unit/UnitSetup.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/simulator/CombatInfo.h"
#include "game/simulator/core/Measures.h"

namespace pelor::sim {
namespace {

using namespace PropConst;

// Spell1 to Spell4 have levels in the record; Spell5 is added apart from them, at level 1.
constexpr std::size_t heroSpellSlots = 4;

/// How many levels a monster's spells are below the monster itself.
struct SpellLevelCuts {
  int first;   // Spell1 and Spell2
  int middle;  // Spell3
  int last;    // Spell4 and Spell6
};

// For a monster of level 50 these give spell levels 45, 25 and 5.
constexpr SpellLevelCuts ordinaryCuts{5, 25, 45};
// For a monster of level 50 these give spell levels 50, 30 and 10.
constexpr SpellLevelCuts eliteCuts{0, 20, 40};
constexpr SpellLevelCuts noCuts{0, 0, 0};

// The quality from which an expedition monster has each further spell.
constexpr int qualityForSpell2 = 2;
// The bounds are inclusive, so a monster of quality 5 has Spell1, Spell2, Spell3 and Spell5.
constexpr int qualityForSpell3 = 4;
constexpr int qualityForSpell4 = 7;

// The level type is looked at for dungeons only; every other fight uses the ordinary cuts.
SpellLevelCuts spellLevelCuts(const CombatInfo& info) {
  if (info.CombatType != Enums::CombatType_Dungeon) return ordinaryCuts;
  if (info.levelType == Enums::DungeonLevelType_Elite) return eliteCuts;
  if (info.levelType == Enums::DungeonLevelType_GuildDungeon) return noCuts;
  return ordinaryCuts;
}

// Never below 1: level 50 cut by 45 gives 5, and level 30 cut by 45 also gives 1, not -15.
int lowered(int level, int cut) {
  return std::max(wrappingSubtract(level, cut), 1);
}

// An id of zero or less in the row marks an empty slot.
void addSpellIfAny(UnitSetup& setup, int spellId, int level) {
  if (spellId > 0) setup.spells.push_back({spellId, level});
}

UnitSetup basicSetup(int roleId, int level, int starLevel, int qualityLevel) {
  const Row<SheetRoleData> role = requireRole(roleId);
  return {.role = role,
          .level = level,
          .starLevel = starLevel,
          .qualityLevel = qualityLevel,
          .mp = role->InitMp};
}

// Without a positive HP rate the record's MP is ignored as well, and the unit starts with its
// defaults.
void carryOver(UnitSetup& setup, int hpRate, int mp) {
  if (hpRate <= 0) return;
  setup.hpRate = hpRate;
  setup.mp = mp;
}

// At level 1 the level factor is 0.0027 + 0.27 + 0.1 = 0.3727. With one star a property of 100 is
// halved and becomes floor(18.635) = 18; with two stars it becomes 37.
void scaleToLevelAndStars(PropVector& props, int level, int starLevel) {
  const double levelFactor = 0.0027 * std::pow(level, 1.4) + 0.27 * level + 0.1;
  const double share = starLevel <= 1 ? 0.5 : 1;
  for (int id = UNIT_PROP_Strength; id < UNIT_PROP_BasicSize; ++id) {
    if (props[id] > 0) props[id] = floorToInt(props[id] * share * levelFactor);
  }

  if (starLevel <= 0) return;
  // One star gives a factor of 1.4, five stars 3. It works on values already rounded down, so
  // swapping the two loops could change results.
  const double starFactor = starLevel * 0.4 + 1;
  for (int id = UNIT_PROP_MaxHp; id <= UNIT_PROP_MagicDefense; ++id) {
    props[id] = floorToInt(props[id] * starFactor);
  }
}

}  // namespace

Row<SheetRoleData> requireRole(int roleId) {
  const Row<SheetRoleData> role = SheetRoleData::findByPK(roleId);
  if (!role) throw Error("unkown role id:{}", roleId);
  return role;
}

UnitSetup UnitSetup::create(int roleId, const CombatInfo& info) {
  const SheetRoleData& role = *requireRole(roleId);
  UnitSetup setup = basicSetup(roleId, role.Level, role.StarLevel, role.Quality);

  const SpellLevelCuts cuts = spellLevelCuts(info);
  // Spells are appended in the order of their slots, except that Spell5 comes last and stays at
  // level 1 whatever the cuts.
  addSpellIfAny(setup, role.Spell1, lowered(role.Level, cuts.first));
  addSpellIfAny(setup, role.Spell2, lowered(role.Level, cuts.first));
  addSpellIfAny(setup, role.Spell3, lowered(role.Level, cuts.middle));
  addSpellIfAny(setup, role.Spell4, lowered(role.Level, cuts.last));
  addSpellIfAny(setup, role.Spell6, lowered(role.Level, cuts.last));
  addSpellIfAny(setup, role.Spell5, 1);

  GameUtil::appendRoleSheetProps(setup.props, role);
  return setup;
}

UnitSetup UnitSetup::createByDyncRole(const RoleDyncDB& record, const CombatInfo& info) {
  UnitSetup setup = create(record.RoleId, info);
  carryOver(setup, record.HpRate, record.Mp);
  return setup;
}

// Level, stars and quality come from the record, not the row. The elite cuts apply to Spell3 and
// Spell4: at level 50 and quality 7 they get levels 30 and 10. Spell6 is not used here.
UnitSetup UnitSetup::createByExpeditionMonster(const ExpeditionMonsterDB& record) {
  const int level = record.Level;
  const int quality = record.QualityLevel;
  UnitSetup setup = basicSetup(record.RoleId, level, record.StarLevel, quality);

  const SheetRoleData& role = *setup.role;
  addSpellIfAny(setup, role.Spell1, level);
  if (quality >= qualityForSpell2) addSpellIfAny(setup, role.Spell2, level);
  if (quality >= qualityForSpell3) {
    addSpellIfAny(setup, role.Spell3, lowered(level, eliteCuts.middle));
  }
  if (quality >= qualityForSpell4) {
    addSpellIfAny(setup, role.Spell4, lowered(level, eliteCuts.last));
  }
  addSpellIfAny(setup, role.Spell5, 1);

  GameUtil::appendRoleSheetProps(setup.props, role);
  scaleToLevelAndStars(setup.props, level, record.StarLevel);
  carryOver(setup, record.HpRate, record.Mp);
  return setup;
}

UnitSetup UnitSetup::createByRole(const CombatRoleDB& record) {
  UnitSetup setup = basicSetup(record.roleId, record.level, record.StarLevel, record.QualityLevel);
  // Guards the indexing and the copy below. A longer record passes; its surplus properties are
  // ignored.
  if (record.spellLevels.size() < heroSpellSlots || record.props.size() < setup.props.size()) {
    throw Error("hero {} came with only {} spell levels and {} properties", record.roleId.value(),
                record.spellLevels.size(), record.props.size());
  }

  const SheetRoleData& role = *setup.role;
  const std::array<int, heroSpellSlots> spellIds{role.Spell1, role.Spell2, role.Spell3,
                                                 role.Spell4};
  for (std::size_t slot = 0; slot < heroSpellSlots; ++slot) {
    const int level = record.spellLevels[slot];
    // A level of zero or less leaves the spell out.
    if (level > 0) setup.spells.push_back({spellIds[slot], level});
  }
  setup.spells.push_back({role.Spell5, 1});
  setup.spellLevels.assign(record.spellLevels.begin(), record.spellLevels.end());

  std::copy_n(record.props.begin(), setup.props.size(), setup.props.begin());
  // The MaxMp property is added to the row's initial MP as a head start, capped at fullMp. It has
  // to follow the copy of the properties and precede carryOver, which may replace it.
  setup.mp = std::min(wrappingAdd(setup.mp, setup.props[UNIT_PROP_MaxMp]), fullMp);
  carryOver(setup, record.HpRate, record.Mp);
  return setup;
}

}  // namespace pelor::sim
