// Faulty set-ups, sheets and callers, none of which may break a fight or the process.

#include "engine/base/Error.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/SpellEnums.h"
#include "tests/game/simulator/Arena.h"
#include "tests/support/base/ExpectedFaults.h"

namespace pelor::sim {
namespace {

using namespace AuraEnums;
using namespace SpellEnums;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

using CombatFaults = Arena;

constexpr int spell = 7;
constexpr int buff = 8;

TEST_F(CombatFaults, AFaultySetUpIsRefusedAndStartsNothing) {
  // Swaps in the given defenders and expects build to throw an Error that holds the message,
  // before the bridge has started to run.
  const auto expectRefusal = [this](RecordList<CombatRoleDB> roster, const char* message) {
    info->defendRoles = std::move(roster);
    EXPECT_THAT([this] { build(); }, ThrowsMessage<Error>(HasSubstr(message)));
    EXPECT_FALSE(bridge->isRunning());
  };
  expectRefusal(RecordList<CombatRoleDB>(6, hero()), "a roster of 6");
  // No sheet row exists for role 99.
  expectRefusal({hero(99)}, "unkown role id:99");

  const auto role = hero();
  // Level 1 brings in the role's Spell1, which the row of dummyRole leaves at 0, and there is no
  // spell 0.
  role->spellLevels[0] = 1;
  expectRefusal({role}, "未知技能:0");
  // The role still asks for spell 0, yet the message is now about the properties: their number,
  // one less than the 22 needed, is checked before the spells.
  role->props.pop_back();
  expectRefusal({role}, "21 properties");
}

TEST_F(CombatFaults, PropertiesBeyondTheKnownOnesAreIgnored) {
  // Fills the entries after the known ones with 5, a value that would show if it leaked into the
  // Hp.
  info->attackRoles[0]->props.resize(100, 5);
  build();
  EXPECT_EQ(unit(1).Hp(), fullHp);
}

TEST_F(CombatFaults, ASecondStartDuringTheDelayIsIgnored) {
  // The buff may stack, so a second start that took effect would apply the passive spell again and
  // trace more than the one line expected below.
  sheets.add(SheetBuffData{.ID = buff, .Times = 1, .overlayType = AuraOverlayType_Add});
  sheets.add(SheetSpellData{
      .ID = spell, .effectType = SpellEffectTargetType_PassiveBuff, .effectArg1 = buff});
  sheets.add(SheetRoleData{.ID = 3, .Spell1 = spell, .Spell5 = idleSpell});
  info->attackRoles = {hero(3)};
  info->attackRoles[0]->spellLevels[0] = 1;
  build();

  combat->startCombat();
  // Stops halfway through the delay, when the fight is started but no fighting has begun.
  runFor(500);
  combat->startCombat();
  EXPECT_THAT(events("Buff"), ElementsAre("AddBuff 1 {8,1,1,1}"));
}

TEST_F(CombatFaults, TimersOfAUnitRemovedBetweenWavesDoNothing) {
  sheets.add(SheetBuffData{.ID = buff,
                           .overlayType = AuraOverlayType_Add,
                           .durationTimes = 5,
                           .durationInterval = 100,
                           .effectId1 = AuraEffectType_ModifyHp,
                           .eftArg1_1 = -100});
  // The level has a second wave, so the win below ends a wave and not the whole level.
  useLevel(2);
  begin();

  // Each of these leaves a timer that nobody holds.
  Creature& monster = unit(2);
  monster.MoveMgr().knockback(100, CreatureMoveManager::ORIENTATION_RIGHT);
  monster.doReborth(5000);
  monster.doReborth(5000);
  monster.BuffMgr().tryAddBuff(buff, 1, unit(1));
  monster.BuffMgr().tryAddBuff(buff, 1, unit(1));
  // The buff ticks every 100 ms, 5 times in all, so after 150 ms some of its ticks are still to
  // come.
  runFor(150);

  combat->ImmediatelyWin();
  // Together with the 150 ms above this passes the 5000 ms of both rebirths. If a timer still
  // acted on the removed monster, its event would follow CombatStop and be the last line instead.
  runFor(5000);
  EXPECT_EQ(events("").back(), "CombatStop 1");
}

TEST_F(CombatFaults, AFaultySpellCostsOnlyItsOwnStep) {
  // Each row has one fault and the message that must report it. The rows keep ID 0, which is why
  // two of the messages name spell 0, and they are cast without a target.
  const std::pair<SheetSpellData, const char*> cases[] = {
      {{.flySpeed = 3000}, "nowhere to fly"},
      {{.flySpeed = 3000, .effectType = SpellEffectTargetType_FLY_DISTANCE}, "spell 0"},
      {{.effectType = SpellEffectTargetType_Target}, "spell id:0 no target"},
      {{.effectType = SpellEffectTargetType_AddOwnerProp}, "undefind spell effect type:10"},
      {{.effectType = SpellEffectTargetType_Totem}, "SheetTotemData"},
      {{.selfEffectId = SpellEffectType_Charge}, "cannot charge"},
      {{.selfEffectId = SpellEffectType_AddBuff}, "SheetBuffData"},
      {{.selfEffectId = 5}, "undefined spell effectId:5"},
      {{.selectTargetType = 9}, "undefind spell select target way:9"},
  };
  begin();
  for (const auto& [row, message] : cases) {
    const test::ExpectedFaults faults(message);
    cast(row, nullptr);
    // The failed cast must not leave the unit stuck in it. All rows run in the same fight, so each
    // one also shows that the unit can cast after the fault before it.
    EXPECT_EQ(unit(1).SpellMgr().castingSpell(), nullptr) << message;
  }
}

TEST_F(CombatFaults, AUnitWithoutANormalAttackStillSeesTheFightOut) {
  const test::ExpectedFaults faults("normal attack");
  sheets.add(SheetBuffData{.ID = buff, .effectId1 = AuraEffectType_ModifySpellCD});
  // Takes the place of the row from the constructor. Spell5 of both heroes is now passive, so
  // neither has a normal attack.
  sheets.add(SheetSpellData{.ID = idleSpell, .UseType = SpellUseType_Passive});
  begin();
  unit(1).BuffMgr().tryAddBuff(buff, 1, unit(1));
  cast({.ID = spell, .selfEffectId = SpellEffectType_Charge}, &unit(2));
  // The count covers the set-up, the cooldown buff and the charge together.
  EXPECT_THAT(faults.faults(), SizeIs(3));

  // Neither hero can strike, so the fight has to end by itself within 90 seconds. It counts as a
  // loss, CombatStop 2.
  runFor(90000);
  EXPECT_THAT(events("CombatStop"), ElementsAre("CombatStop 2"));
}

TEST_F(CombatFaults, TheEndCallbackMayDisposeTheSimulator) {
  // Resets the test's own reference while the simulator is still reporting its end, so the
  // simulator must touch nothing of itself after this callback.
  info->combatEndFunCB = {host, [this] { disposeAndReset(combat); }};
  begin();
  combat->ImmediatelyWin();
  runFor(100);
  EXPECT_FALSE(combat);
  // The report belongs to the host and outlives the simulator.
  ASSERT_TRUE(host->report());
  EXPECT_EQ(host->report()->result, CombatEnums::CombatResult_Win);
}

TEST_F(CombatFaults, DisposalBeforeTheResultEndsTheFightInSilence) {
  begin();
  combat->ImmediatelyWin();
  // ImmediatelyWin does not deliver the result at once. Disposal in between must drop it, so
  // neither the trace nor the host hears of an end. The destructor of Arena disposes of the same
  // simulator again, so a second disposal must do no harm.
  combat->dispose();
  runFor(100);
  EXPECT_THAT(events("CombatStop"), IsEmpty());
  EXPECT_FALSE(host->report());
}

}  // namespace
}  // namespace pelor::sim
