/*
 * Checks the unit model itself: its setters and their events, the motions it accepts, the choice
 * of its ultimate spell and what is left of it after disposal. A setter stores its value, passes
 * it on where a manager depends on it and then announces it on the unit. Sheet rows must be added
 * before a record or a unit looks them up, so the tests fill the sheets first.
 */
#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/BuffDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/model/EventLog.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BaseSpell.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitDataTest : public testing::Test {
 protected:
  TestSheets sheets;
  Ref<UnitData> unit = make<UnitData>();
  EventLog log{unit,
               {GameEvent::UNIT_HP_CHANGE, GameEvent::UNIT_MP_CHANGE, GameEvent::MOVE_SPEED_UPDATED,
                GameEvent::UNIT_MOUNT_LEVEL_CHANGE, GameEvent::UNIT_DESIGNATIONID_CHANGE,
                GameEvent::UNIT_FORBIDSTATECHANGE_CHANGE, GameEvent::SPELL_CASTINTERRUPTED}};
};

TEST_F(UnitDataTest, StartsStandingWithItsManagers) {
  EXPECT_EQ(unit->roleMotion(), "Stand");
  EXPECT_EQ(unit->roleState, "Stand");
  EXPECT_TRUE(unit->moveMgr() && unit->spellMgr() && unit->buffMgr() && unit->cdMgr());
  EXPECT_EQ(unit->moveMgr()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
}

TEST_F(UnitDataTest, SettersStoreBeforeTheyAnnounce) {
  int seen = -1;
  // Reads the value back from inside the event; -1 would remain if the event did not fire, and an
  // older value would show if it fired too early.
  unit->on(GameEvent::UNIT_HP_CHANGE, unit, [&] { seen = unit->hp(); });
  unit->setHp(40);
  EXPECT_EQ(seen, 40);

  // Setting the same health again is announced again, and the maximum uses the same event with its
  // own value, so listeners cannot tell the two apart by name.
  unit->setHp(40);
  unit->setMaxHp(90);
  unit->setMp(1000);
  unit->setSpeed(1800);
  EXPECT_EQ(unit->maxHp(), 90);
  EXPECT_EQ(unit->moveMgr()->speed(), 1800);
  EXPECT_THAT(log.take(), ElementsAre("unitHpChange 40", "unitHpChange 40", "unitHpChange 90",
                                      "unitMpChange 1000", "moveSpeedUpdated 1800"));
}

TEST_F(UnitDataTest, MountAndDesignationAnnounceOnlyChanges) {
  // Both start at 0, so setting 0 is no change and stays silent, unlike the health above.
  unit->setMountLevel(0);
  unit->setDesignationId(0);
  EXPECT_THAT(log.take(), IsEmpty());
  unit->setMountLevel(3);
  unit->setMountLevel(3);
  unit->setDesignationId(12);
  unit->setDesignationId(12);
  EXPECT_THAT(log.take(), ElementsAre("unitMountLevelChange 3", "unitdesignationIdChange 12"));
}

TEST_F(UnitDataTest, SilenceAndForbiddenActionInterruptTheCastOnEverySet) {
  unit->spellMgr()->setCasting(make<BaseCasting>(0, 0, 1000));
  unit->setForbidState(5);
  EXPECT_FALSE(unit->spellMgr()->casting());
  // The cast is already gone, yet the same state interrupts again. The interruption comes before
  // the change of state in both rounds.
  unit->setForbidState(5);
  EXPECT_THAT(log.take(), ElementsAre("CastInterrupted", "forbidStateChange 5", "CastInterrupted",
                                      "forbidStateChange 5"));
  // The state is a set of bits: 5 is 1 | 4, so 4 is in it and 2 is not.
  EXPECT_TRUE(unit->hasforbidState(4));
  EXPECT_FALSE(unit->hasforbidState(2));

  // Controlled, god, moved or transformed: the cast is shown on.
  unit->setForbidState(2 | 8 | 16 | 32 | 64);
  EXPECT_THAT(log.take(), ElementsAre("forbidStateChange 122"));
  // A set replaces the old bits instead of adding to them: 122 holds neither 1 nor 4.
  EXPECT_FALSE(unit->hasforbidState(5));
}

TEST_F(UnitDataTest, AUnitWithAnEggBuffKeepsItsCastUnderSilence) {
  sheets.add<SheetBuffData>({.ID = 7, .effShow = 6});
  auto buff = make<BuffDB>();
  buff->Id = 7;
  buff->Model = SheetBuffData::findByPK(7);
  unit->buffMgr()->addBuff(buff);
  const auto casting = make<BaseCasting>(0, 0, 1000);
  unit->spellMgr()->setCasting(casting);

  // Bit 1 would interrupt the cast, but the buff with effShow 6 prevents it. The new state is
  // announced all the same.
  unit->setForbidState(1);
  EXPECT_THAT(log.take(), ElementsAre("forbidStateChange 1"));
  EXPECT_EQ(unit->spellMgr()->casting(), casting);
}

// The motion a unit is in, the one it is asked for and the one it shows afterwards; where the last
// equals the first, the request was refused.
struct MotionCase {
  std::string_view current;
  std::string_view asked;
  std::string_view result;
};

TEST_F(UnitDataTest, TheCurrentMotionMayRefuseTheNext) {
  const MotionCase cases[] = {
      {"Stand", "CombatWound", "CombatWound"},
      {"Walk", "CombatWound", "Walk"},
      {"Walk", "Stand", "Stand"},
      {"ReadySpellDirected", "CombatWound", "ReadySpellDirected"},
      {"ReadySpellDirected", "SpellCastDirected", "SpellCastDirected"},
      {"SpellCastDirected", "ReadySpellDirected", "SpellCastDirected"},
      {"SpellCastDirected", "CombatWound", "SpellCastDirected"},
      {"SpellCastDirected", "Stand", "Stand"},
      {"CombatWound", "Walk", "Walk"},
      {"Die", "Stand", "Die"},
      {"Die", "Walk", "Die"},
      {"Die", "CombatWound", "Die"},
      {"Die", "ReadySpellDirected", "ReadySpellDirected"},
      {"Death", "Die", "Death"},
      {"Death", "Stand", "Death"},
      {"Death", "ReadySpellDirected", "ReadySpellDirected"},
  };
  for (const auto& [current, asked, result] : cases) {
    // A fresh unit for each case, since some motions could not be left for the next one.
    const auto model = make<UnitData>();
    model->ActionState(current);  // Standing refuses nothing.
    // If the starting motion were not reached, the outcome of the second request would prove
    // nothing.
    ASSERT_EQ(model->roleMotion(), current);
    model->ActionState(asked);
    EXPECT_EQ(model->roleMotion(), result) << current << " asked for " << asked;
  }
}

TEST_F(UnitDataTest, TheUltimateIsTheLastSpellOfUseTypeThree) {
  sheets.add<SheetSpellData>({{.ID = 101, .UseType = 1},
                              {.ID = 201, .UseType = 3},
                              {.ID = 401, .UseType = 3},
                              {.ID = 501, .UseType = 2}});
  sheets.add<SheetRoleData>(
      {.ID = 1, .Spell1 = 101, .Spell2 = 201, .Spell3 = 999, .Spell4 = 401, .Spell5 = 501});
  unit->sheetData = SheetRoleData::findByPK(1);

  const auto spell = unit->UseSpell();
  ASSERT_TRUE(spell);
  EXPECT_EQ(spell->spellId(), 401);
  EXPECT_EQ(spell->spellSingleId(), 4);
  EXPECT_EQ(spell->level(), 1);
  EXPECT_EQ(spell->Model->ID, 401);
  // Each call makes a new spell object, so callers must not compare them by identity.
  EXPECT_NE(unit->UseSpell(), spell);

  sheets.add<SheetRoleData>({.ID = 2, .Spell1 = 101, .Spell2 = -5, .Spell3 = 999});
  // Nothing here is of use type 3: 101 has type 1, and neither -5 nor 999 has a row, so the result
  // is null.
  unit->sheetData = SheetRoleData::findByPK(2);
  EXPECT_FALSE(unit->UseSpell());
}

TEST_F(UnitDataTest, ATotemHasNoUltimate) {
  unit->isTT = true;
  unit->RoleType = 1;
  EXPECT_EQ(unit->combatCamp, 0);
  EXPECT_FALSE(unit->UseSpell());
}

TEST_F(UnitDataTest, ADisposedUnitIsInertButStillAnswers) {
  const auto juggler = make<Juggler>();
  unit->setJuggler(juggler);
  unit->setSpeed(1800);
  unit->moveMgr()->moveTo({360, 0});
  EXPECT_EQ(juggler->size(), 1);  // the arrival
  log.take();

  unit->dispose();
  // Disposal takes the arrival out of the juggler, so no event can come from the unit later.
  EXPECT_EQ(juggler->size(), 0);
  unit->setHp(3);
  unit->setForbidState(5);
  EXPECT_THAT(log.take(), IsEmpty());
  // The value is still stored, though nobody is told.
  EXPECT_EQ(unit->hp(), 3);
  juggler->advanceTime(1);
  // The position follows from the juggler's time and not from the arrival, so it can still be
  // asked for: 180 pixels after one second.
  EXPECT_EQ(unit->moveMgr()->position().x, 180);
}

}  // namespace
}  // namespace pelor::test
