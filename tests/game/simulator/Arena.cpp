/*
 * Sets up a small fight from sheet rows and hero records, runs it by hand and reads back its
 * trace. The constructor fills the sheets and info, which a test may change until build makes the
 * simulator from them. After that runFor moves the host's clock, the simulator reports events to
 * the bridge, and pump delivers them to the trace writer whose text events searches.
 */
#include "tests/game/simulator/Arena.h"

#include <sstream>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/spell/ProxySpellDB.h"

namespace pelor::sim {

Arena::Arena() : info(make<CombatInfo>(Enums::CombatType_Dungeon)) {
  sheets.add(SheetRolePropTypeData{});
  // A first cooldown of 1,000,000 ms, more than 16 minutes, outlasts the fights here, so no unit
  // casts this spell by itself.
  sheets.add(SheetSpellData{.ID = idleSpell,
                            .UseType = SpellEnums::SpellUseType_Normal,
                            .InitCDTime = 1000000,
                            .cdTime = 1500});
  sheets.add(SheetRoleData{.ID = dummyRole,
                           .RoleType = GameEnums::RoleType_Partner,
                           .Spell5 = idleSpell,
                           .MaxHp = 1000});
  info->randomSeed = 1;
  info->attackRoles = {hero()};
  info->defendRoles = {hero()};
  // Listens before a simulator exists, so that events of the build are traced too.
  trace->listenTo(*bridge);
}

Arena::~Arena() {
  // combat may already be empty here, when a test's end callback has disposed of it.
  disposeAndReset(combat);
}

Ref<CombatRoleDB> Arena::hero(int roleId) {
  const auto role = make<CombatRoleDB>();
  role->roleId = roleId;
  role->level = 50;
  // A slot at level 0 is left out of the fight. A test raises slot 0 to bring in the role's
  // Spell1.
  role->spellLevels.resize(4);
  // A shorter list is refused when the fight is built; surplus entries are ignored.
  role->props.resize(PropConst::UNIT_PROP_SIZE);
  role->props[PropConst::UNIT_PROP_MaxHp] = fullHp;
  role->props[PropConst::UNIT_PROP_PhysicalAttack] = 1000;
  role->props[PropConst::UNIT_PROP_MoveSpeed] = CombatEnums::Combat_Basic_MoveSpeed;
  return role;
}

void Arena::useLevel(int waves) {
  constexpr int levelId = 10;
  constexpr int monsterRole = 2;
  sheets.add(SheetRoleData{.ID = monsterRole,
                           .Level = 50,
                           .RoleType = GameEnums::RoleType_Monster,
                           .Spell5 = idleSpell,
                           .MaxHp = fullHp});
  sheets.add(SheetDungeonLevelData{.ID = levelId, .Type = Enums::DungeonLevelType_Normal});
  sheets.add(SheetLevelMonsterData{.MonsterId = monsterRole, .PosX = 500});
  // All waves share the one monster row above.
  for (int wave = 1; wave <= waves; ++wave) {
    sheets.add(SheetLevelCombatData{.LevelId = levelId, .SerialId = wave});
  }
  info->levelId = levelId;
  // The defenders come from the level's rows instead.
  info->defendRoles.clear();
}

void Arena::build() {
  combat = make<ProxyCombatManager>(host, bridge, info);
  combat->requireRoles();
}

void Arena::begin() {
  build();
  combat->startCombat();
  // Outlasts the delay before the fighting, which is still running 500 ms after the start.
  runFor(1010);
}

void Arena::runFor(int milliseconds) {
  // The crumb keeps the sum of the frames from falling just short of a whole millisecond.
  host->advanceTime(milliseconds / 1000.0 + 1e-9);
  bridge->pump();
}

void Arena::cast(const SheetSpellData& spell, Creature* target) {
  sheets.add(spell);
  unit(1).SpellMgr().tryCastSpell(make<ProxySpellDB>(spell.ID, 1), target);
}

std::vector<std::string> Arena::events(std::string_view text) {
  // Delivers the events of calls made since the last frame, such as a cast.
  bridge->pump();
  std::vector<std::string> found;
  std::istringstream lines(trace->text());
  for (std::string line; std::getline(lines, line);) {
    // Cuts up to the first space, so "1010 CombatStop 1" gives "CombatStop 1". An empty text
    // matches every line.
    if (line.find(text) != std::string::npos) found.push_back(line.substr(line.find(' ') + 1));
  }
  return found;
}

}  // namespace pelor::sim
