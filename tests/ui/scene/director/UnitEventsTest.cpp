/*
 * Sends unit events through a local server bridge and checks what the scene director makes of
 * them: units, movement, deaths, the damage tally and the wait for a world boss. Most tests call
 * the bridge and then pump it, so that the director has handled the calls before the expectations
 * run; enter() does both steps. Event logs collect what is dispatched, and take() also empties the
 * log, so a second take sees just what came after the first.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/BuffDB.h"
#include "game/records/CombatRole.h"
#include "game/rpc/LocalRequestHandler.h"
#include "game/rpc/LocalServerAPI.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers every request with 0 and starts nothing by itself, so the units and events on the field
// come from the tests' own calls.
class IdleSimulator : public LocalRequestHandler {
 public:
  int CastSpell(int) override { return 0; }
  int CombatStart() override { return 0; }
  int CombatEscrow(int) override { return 0; }
  int CombatImmediatelyWin() override { return 0; }
  int RequireCombatRoles(RecordList<CombatRole>&) override { return 0; }
};

/// A director in a fight of some kind.
class FightingDirector : public SceneManager {
 public:
  using SceneManager::sceneType_;
};

// Puts its bridge and director into the global slots for the length of one test. The members are
// initialised before the constructor's body runs, so the body can already use them.
class UnitEvents : public testing::Test, public TestUi {
 protected:
  UnitEvents() {
    // Role 7 is the usual unit and has a death sound, 8 serves as the summon, and 9 has the
    // RoleType that ends a wait for a world boss.
    sheets.add<SheetRoleData>({{.ID = 7, .Name = "Knight", .Shape = 31, .SoundDie = "ui/tip"},
                               {.ID = 8, .Name = "Totem", .Shape = 40},
                               {.ID = 9, .Name = "Wyrm", .RoleType = 10}});
    bridge->start(simulator);
    Global::localRpc.set(bridge);
    Global::sceneMgr.set(director);
    director->sceneType_ = 1;
    // Even after two calls of init(), one entering unit must give one "enterScene", which the
    // first test checks.
    director->init();
    director->init();
  }

  // The globals are emptied here, before the members they refer to are destroyed.
  ~UnitEvents() override {
    Global::sceneMgr.clear();
    Global::localRpc.clear();
  }

  // Pumps before it returns, so a new id can be looked up with unit() right away. An id already on
  // the field keeps its old unit.
  void enter(int entityId, int roleId, int camp = 1, int summonerId = 0) {
    bridge->EntityEnter(record<CombatRole>([&](CombatRole& role) {
      role.entityId = entityId;
      role.roleId = roleId;
      role.combatCamp = camp;
      role.summonerId = summonerId;
      role.posX = 100;
      role.posY = 90;
      role.Hp = 500;
      role.MaxHp = 800;
      role.Mp = 200;
      role.MoveSpeed = 1800;
      role.Level = 12;
    }));
    bridge->pump();
  }

  Ref<UnitData> unit(int entityId) const { return director->unitList().at(entityId); }

  Ref<IdleSimulator> simulator = make<IdleSimulator>();
  Ref<LocalServerAPI> bridge = make<LocalServerAPI>();
  Ref<FightingDirector> director = make<FightingDirector>();
  // Must stay below director, since members are initialised in the order of their declaration and
  // this one listens to it.
  EventLog sceneEvents{director,
                       {GameEvent::ENTER_SCENE, GameEvent::OPEN_SUMMNDOOR, GameEvent::LEAVE_SCENE,
                        GameEvent::UNIT_REBORTH}};
};

TEST_F(UnitEvents, AnEnteringUnitIsBuiltFromItsRoleAndAnnouncedOnce) {
  enter(3, 7);
  const auto knight = unit(3);
  EXPECT_EQ(knight->name, "Knight");
  EXPECT_EQ(knight->shape, 31);
  EXPECT_EQ(knight->pos, (Point{100, 90}));
  EXPECT_EQ(knight->hp(), 500);
  EXPECT_EQ(knight->maxHp(), 800);
  EXPECT_EQ(knight->mp(), 200);
  // The role record sets Mp but no maximum, so 1000 does not come from enter().
  EXPECT_EQ(knight->maxMp, 1000);
  EXPECT_EQ(knight->speed(), 1800);
  EXPECT_EQ(knight->sheetData->ID, 7);
  EXPECT_THAT(sceneEvents.take(), ElementsAre("enterScene", "OpenSummonDoor"));

  // The same id with another role changes nothing: the first unit stays and no event is sent.
  enter(3, 8);
  EXPECT_EQ(unit(3), knight);
  EXPECT_THAT(sceneEvents.take(), IsEmpty());

  enter(4, 12345);  // a role without a row still enters
  EXPECT_EQ(unit(4)->name, "");
}

TEST_F(UnitEvents, MovesKeepTheShownHeightWhileTeleportsAndRebirthsTakeThePushedOne) {
  enter(3, 7);
  const auto knight = unit(3);
  // Nothing advances this juggler, so a move does not progress and the test reads its destination
  // instead.
  knight->setJuggler(make<Juggler>());
  knight->moveMgr()->setPosition({100, 90});

  bridge->EntityMovePos(3, 460, 100);
  bridge->pump();
  // The pushed y was 100, but the unit keeps the 90 at which it is shown.
  EXPECT_EQ(knight->moveMgr()->destination(), (Point{460, 90}));
  // Both calls are handled in one pump, in order: the stop ends the walk to 460, then the
  // knockback sets the new destination 150.
  bridge->EntityMoveStop(3, 200, 100);
  bridge->EntityKnockback(3, 150, 100, 500);
  bridge->pump();
  EXPECT_EQ(knight->moveMgr()->destination(), (Point{150, 90}));
  bridge->EntityCharge(3, 300, 0, 200);
  bridge->EntityMoveStop(3, 250, 0);
  bridge->pump();
  EXPECT_EQ(knight->moveMgr()->position(), (Point{250, 90}));

  EventLog effects{knight, {GameEvent::SPELL_CAST_TARGET_PLAY}};
  bridge->EntityTeleport(3, 600, 120);
  bridge->MoveSpeedUpdated(3, 900);
  bridge->pump();
  EXPECT_EQ(knight->moveMgr()->position(), (Point{600, 120}));
  EXPECT_EQ(knight->speed(), 900);
  // A teleport plays two effects: "shang" at once and "xia" later, not yet after 0.05 s but by
  // 0.11 s.
  EXPECT_EQ(effects.take().size(), 1U);
  EXPECT_EQ(effects.lastData().as<CastTargetPlay>().effect, "shang");
  advance(0.05);
  EXPECT_THAT(effects.take(), IsEmpty());
  advance(0.06);
  EXPECT_EQ(effects.take().size(), 1U);
  EXPECT_EQ(effects.lastData().as<CastTargetPlay>().effect, "xia");
}

TEST_F(UnitEvents, AFinalDeathTakesTheBuffsAndACorpseKeepsThem) {
  enter(3, 7);
  enter(4, 7);
  for (const int id : {3, 4}) {
    unit(id)->buffMgr()->addBuff(record<BuffDB>([](BuffDB& buff) { buff.Id = 55; }));
  }
  // The event's data tells the two deaths apart: true for a final death, false for a corpse.
  EventLog dead{unit(3), {GameEvent::UNIT_DIE}};
  EventLog corpse{unit(4), {GameEvent::UNIT_DIE}};

  bridge->EntityDead(3);
  bridge->EntityCorpse(4);
  bridge->pump();
  EXPECT_TRUE(unit(3)->isDead);
  EXPECT_TRUE(unit(3)->buffMgr()->buffAll().empty());
  EXPECT_EQ(dead.take().size(), 1U);
  EXPECT_TRUE(dead.lastData().as<bool>());
  // The death sound has to load first, so it is heard only after the content has settled.
  content.settle();
  EXPECT_TRUE(isSounding());
  EXPECT_TRUE(unit(4)->isDead);
  EXPECT_EQ(unit(4)->buffMgr()->buffAll().size(), 1U);
  EXPECT_FALSE(corpse.lastData().as<bool>());
  EXPECT_EQ(unit(4)->roleState, UnitData::STATE_Death);
}

TEST_F(UnitEvents, ARebornUnitStandsAndHeedsItsStopsAgain) {
  enter(4, 7);
  const auto risen = unit(4);
  risen->setJuggler(make<Juggler>());
  bridge->EntityCorpse(4);
  bridge->EntityMoveStop(4, 300, 0);  // a corpse stays where it fell
  bridge->pump();
  EXPECT_EQ(risen->moveMgr()->position(), (Point{100, 90}));
  // Drops the events of the entry, so that the later take holds the rebirth alone.
  sceneEvents.take();

  EventLog events{risen, {GameEvent::UNIT_REBORTH, GameEvent::UNIT_HP_CHANGE}};
  // After the id come the hit points, then x and y. The change of hit points is announced before
  // the rebirth itself.
  bridge->EntityReborth(4, 350, 120, 80);
  bridge->pump();
  EXPECT_FALSE(risen->isDead);
  EXPECT_EQ(risen->roleState, UnitData::STATE_STAND);
  EXPECT_EQ(risen->moveMgr()->position(), (Point{120, 80}));
  EXPECT_THAT(events.take(), ElementsAre("unitHpChange 350", "Reborth"));
  EXPECT_THAT(sceneEvents.take(), ElementsAre("Reborth"));

  bridge->EntityMoveStop(4, 300, 0);
  bridge->pump();
  // The y of 80 is the height of the rebirth; the stop's own y of 0 is not taken.
  EXPECT_EQ(risen->moveMgr()->position(), (Point{300, 80}));
}

TEST_F(UnitEvents, EventsOfUnitsThatAreNotThereAreIgnored) {
  enter(3, 7);
  bridge->EntityMovePos(99, 1, 1);
  bridge->EntityMoveStop(99, 1, 1);
  bridge->EntityKnockback(99, 1, 1, 1);
  bridge->EntityCharge(99, 1, 1, 1);
  bridge->EntityTeleport(99, 1, 1);
  bridge->MoveSpeedUpdated(99, 1);
  bridge->EntityDead(99);
  bridge->EntityCorpse(99);
  bridge->EntityReborth(99, 1, 1, 1);
  bridge->pump();
  // Called on the director itself, so no pump is needed.
  director->handle_EntityDeleteUnit(99);
  EXPECT_THAT(sceneEvents.take(), ElementsAre("enterScene", "OpenSummonDoor"));

  director->handle_EntityDeleteUnit(3);
  EXPECT_THAT(sceneEvents.take(), ElementsAre("leaveScene 3"));
  EXPECT_FALSE(director->unitList().contains(3));
}

TEST_F(UnitEvents, TheTallyTakesTheUnitsOfTheKindsSidesButNoSummons) {
  // Kinds 1 and 22 tally side 1 alone, kinds 8 and 18 both sides. Unit 3 is on side 1 but has a
  // summoner, so it is in none of the lists.
  for (const auto& [kind, registered] : std::vector<std::pair<int, std::vector<int>>>{
           {1, {1}}, {8, {1, 2}}, {18, {1, 2}}, {22, {1}}}) {
    const auto tally = make<DamageValueBase>();
    director->setDamageTally(tally);
    director->sceneType_ = kind;
    // Clears the field so that ids 1 to 3 count as new in each round; otherwise enter() would find
    // them taken. The tally set before it stays in place.
    director->cleanup();
    enter(1, 7, 1);
    enter(2, 7, 2);
    enter(3, 8, 1, 1);
    std::vector<int> ids;
    for (const auto& role : tally->damageList()) ids.push_back(role->entityId);
    EXPECT_EQ(ids, registered) << "kind " << kind;
  }
  EXPECT_EQ(director->damageTally()->damageList().at(0)->Level, 12);
}

TEST_F(UnitEvents, AWaitForAWorldBossEndsWhenOneIsOrComesOnTheField) {
  std::vector<int> found;
  const auto listener = make<Object>();
  const SceneManager::BossCallback note{
      listener, [&](const Ref<UnitData>& boss) { found.push_back(boss->entityId); }};
  director->waitForWorldBoss(note);
  // Role 7 is no world boss, so the wait goes on.
  enter(3, 7);
  EXPECT_THAT(found, IsEmpty());
  enter(5, 9);
  EXPECT_THAT(found, ElementsAre(5));

  // Boss 5 is already on the field, yet the callback does not run inside this call.
  director->waitForWorldBoss(note);
  EXPECT_THAT(found, ElementsAre(5));  // on the next tick
  advance(0.02);
  EXPECT_THAT(found, ElementsAre(5, 5));

  // The first cleanup takes boss 5 off the field, so the new wait stays open; the second drops
  // that wait, and boss 6 is not reported.
  director->cleanup();
  director->waitForWorldBoss(note);
  director->cleanup();
  enter(6, 9);
  EXPECT_THAT(found, ElementsAre(5, 5));
}

}  // namespace
}  // namespace pelor::test
