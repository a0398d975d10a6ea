/*
 * Checks how a unit's spell manager turns the messages of a fight into motions, stored state and
 * events on the unit: casts, interruptions, damage and death, and the request for the ultimate
 * spell. The first four are called directly and read back from the unit and the log. The request
 * instead goes through the global bridge to a simulator that notes the role ids it receives.
 */
#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/BuffDB.h"
#include "game/records/DamageDB.h"
#include "game/records/Pos.h"
#include "game/rpc/LocalServerAPI.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/model/EventLog.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/SpellManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The simulator's end of the bridge: notes the ultimate spells asked for.
class CastingSimulator : public LocalRequestHandler {
 public:
  int CastSpell(int roleId) override {
    casts.push_back(roleId);
    return 1;
  }
  int CombatStart() override { return 0; }
  int CombatEscrow(int state) override { return state; }
  int CombatImmediatelyWin() override { return 0; }
  int RequireCombatRoles(RecordList<CombatRole>& /*roles*/) override { return 0; }

  std::vector<int> casts;
};

class SpellManagerTest : public testing::Test {
 protected:
  SpellManagerTest() {
    sheets.add<SheetSpellData>({{.ID = 301, .UseType = 3}});
    // An effShow of 6 is what lets a buff shield a cast from interruption; the Id and the effShow
    // are alike here by coincidence of the test data.
    sheets.add<SheetBuffData>({{.ID = 6, .effShow = 6}});
    unit->combatCamp = 2;
  }

  static Ref<BuffDB> buff(int id) {
    auto made = make<BuffDB>();
    made->Id = id;
    made->Model = SheetBuffData::findByPK(id);
    return made;
  }

  Ref<SpellManager> spells() const { return unit->spellMgr(); }

  TestSheets sheets;
  Ref<UnitData> unit = make<UnitData>();
  EventLog log{unit,
               {GameEvent::SPELLSUCCESS, GameEvent::SPELL_CASTINTERRUPTED, GameEvent::SPELLDAMAGE}};
};

TEST_F(SpellManagerTest, ACastMovesTheUnitThroughItsMotions) {
  spells()->SpellCastStart(301, 800);
  EXPECT_EQ(unit->roleState, "ReadySpellDirected");
  EXPECT_EQ(unit->roleMotion(), "ReadySpellDirected");

  const auto target = make<UnitData>();
  const auto point = make<Pos>(320, 280);
  // The state and the motion part here: the state is back to standing while the motion still shows
  // the cast.
  spells()->SpellCastSuccess(SheetSpellData::findByPK(301), target, point, 400);
  EXPECT_EQ(unit->roleState, "Stand");
  EXPECT_EQ(unit->roleMotion(), "SpellCastDirected");
  EXPECT_THAT(log.take(), ElementsAre("spellSuccess"));
  // Taking the events clears their names but not the last data, so it can still be read.
  const auto info = log.lastData().as<Ref<SpellEffectInfo>>();
  EXPECT_EQ(info->spellInfo->ID, 301);
  EXPECT_EQ(info->targetUnit, target);
  EXPECT_EQ(info->startPos, point);
  EXPECT_EQ(info->flyTime, 400);

  // The cast motion holds through further casts until an interruption.
  spells()->SpellCastStart(301, 800);
  // The cast motion refuses the ready motion, so the figure does not change although a new cast
  // has begun.
  EXPECT_EQ(unit->roleMotion(), "SpellCastDirected");
  spells()->setCasting(make<BaseCasting>(301, 0, 800));
  spells()->SpellCastInterrupted();
  EXPECT_EQ(unit->roleMotion(), "Stand");
  EXPECT_FALSE(spells()->casting());
  EXPECT_THAT(log.take(), ElementsAre("CastInterrupted"));
}

TEST_F(SpellManagerTest, AnEggBuffKeepsTheCastThroughAnInterruption) {
  unit->buffMgr()->addBuff(buff(6));
  spells()->SpellCastStart(301, 800);
  const auto casting = make<BaseCasting>(301, 0, 800);
  spells()->setCasting(casting);
  // The whole interruption is dropped: the casting object, the motion and the log stay as they
  // were.
  spells()->SpellCastInterrupted();
  EXPECT_EQ(spells()->casting(), casting);
  EXPECT_EQ(unit->roleMotion(), "ReadySpellDirected");
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(SpellManagerTest, ADamageRecordBecomesADamageToShow) {
  const auto caster = make<UnitData>();
  DamageDB record;
  record.spellId = 301;
  record.damage = -120;
  record.flag = 2 | 32;
  // The unit that is hit becomes the role and the caster becomes the unit. The camp comes from the
  // one hit, which the fixture put in camp 2.
  spells()->SpellDamage(record, caster);
  auto info = log.lastData().as<Ref<SpellDamageInfo>>();
  EXPECT_EQ(info->damage, -120);
  EXPECT_EQ(info->dmgFlag, 34);
  EXPECT_TRUE(info->getDamageFlag(2));
  // Bit 32 marks a death; 2 | 32 arrives whole as 34.
  EXPECT_TRUE(info->deathDamage);
  EXPECT_EQ(info->combatCamp, 2);
  EXPECT_EQ(info->role, unit);
  EXPECT_EQ(info->unit, caster);
  EXPECT_EQ(info->spellInfo->ID, 301);

  // A buff tick, of a caster that has left the field.
  record.spellId = 0;
  record.buffId = 6;
  record.flag = 0;
  spells()->SpellDamage(record, nullptr);
  info = log.lastData().as<Ref<SpellDamageInfo>>();
  EXPECT_FALSE(info->spellInfo);
  EXPECT_FALSE(info->unit);
  EXPECT_FALSE(info->deathDamage);
  EXPECT_EQ(info->buffId, 6);
  EXPECT_THAT(log.take(), ElementsAre("spellDamage", "spellDamage"));
}

TEST_F(SpellManagerTest, ADeathStopsTheUnitWhereItIs) {
  const auto juggler = make<Juggler>();
  unit->setJuggler(juggler);
  unit->setSpeed(1800);
  unit->moveMgr()->moveTo({360, 0});
  juggler->advanceTime(1);

  // Halfway through a leg of 2000 ms the unit is at 180. The death keeps it there and takes the
  // arrival out of the juggler, so the body does not walk on.
  spells()->EntityDead();
  EXPECT_EQ(unit->roleState, "Death");
  EXPECT_EQ(unit->roleMotion(), "Die");
  EXPECT_EQ(unit->moveMgr()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  EXPECT_EQ(unit->moveMgr()->position(), (Point{180, 0}));
  EXPECT_EQ(juggler->size(), 0);

  // Reborn, it stands again and moves on.
  unit->roleState = UnitData::STATE_STAND;
  unit->isDead = false;
  // The dying motion gives way to the ready motion, so a cast can raise the figure without a reset
  // of the motion.
  spells()->SpellCastStart(301, 0);
  EXPECT_EQ(unit->roleMotion(), "ReadySpellDirected");
}

TEST_F(SpellManagerTest, TheUltimateIsAskedForByRoleId) {
  const auto bridge = make<LocalServerAPI>();
  const auto simulator = make<CastingSimulator>();
  bridge->start(simulator);
  // The two ids differ so that the test can tell which one is sent.
  unit->entityId = 5;
  unit->roleId = 1021;

  spells()->CastSpell();  // no bridge yet: nothing happens
  Global::localRpc.set(bridge);
  // The call made without a bridge was not kept for later, so the simulator gets one request and
  // not two.
  spells()->CastSpell();
  bridge->pump();
  EXPECT_THAT(simulator->casts, ElementsAre(1021));
  // The bridge is global and would otherwise still be set for the tests that follow.
  Global::localRpc.clear();
}

}  // namespace
}  // namespace pelor::test
