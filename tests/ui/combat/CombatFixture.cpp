/*
 * Sets up and takes down the fight that the combat tests run in. The constructor fills the sheets,
 * enters the sample world and publishes the clock, the director and the bridge as globals; the
 * destructor withdraws them. Tests then add units through enter.
 */
#include "tests/ui/combat/CombatFixture.h"

#include "assets/storage/provider/Settings.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {

CombatFixture::CombatFixture() {
  // Only 9001 is an ultimate. Role 11 has it in the second slot and role 12 in the first, so code
  // that looks at one slot alone fails for one of them.
  sheets.add<SheetSpellData>({{.ID = 9001, .UseType = 3, .CastDistance = 200}, {.ID = 9002}});
  sheets.add<SheetRoleData>(
      {{.ID = 11, .Shape = 101, .StancePriority = 3, .Spell1 = 9002, .Spell2 = 9001},
       {.ID = 12, .Shape = 102, .StancePriority = 5, .Spell1 = 9001},
       {.ID = 13, .Shape = 103, .StancePriority = 5, .Spell1 = 9002},
       {.ID = 21, .Shape = 104, .Spell1 = 9001}});
  TestModel::enter();
  // The banner of store reviews needs a native side.
  wasInReview_ = Settings::inReview();
  Settings::setInReview(false);
  clock->init();
  clock->startCombat();
  Global::vornCombatMgr.set(clock);
  Global::sceneMgr.set(director);
  bridge->start(simulator);
  Global::localRpc.set(bridge);
}

// The setting and the globals outlive the fixture, so they are put back here for the next test.
CombatFixture::~CombatFixture() {
  Settings::setInReview(wasInReview_);
  Global::localRpc.clear();
  Global::sceneMgr.clear();
  clock->endCombat();
  Global::vornCombatMgr.clear();
}

Ref<UnitData> CombatFixture::enter(int entityId, int roleId, int camp, double x, int mp) {
  auto unit = make<UnitData>();
  unit->entityId = entityId;
  unit->roleId = roleId;
  unit->combatCamp = camp;
  // The role must be one of those in the constructor's sheet for its data to be found.
  unit->sheetData = SheetRoleData::findByPK(roleId);
  unit->pos = {x, 0};
  unit->maxMp = 1000;
  unit->setMaxHp(500);
  unit->setHp(500);
  unit->setMp(mp);
  // The unit enters last, when its sheet, place and points are already set.
  director->enterScene(unit);
  return unit;
}

}  // namespace pelor::test
