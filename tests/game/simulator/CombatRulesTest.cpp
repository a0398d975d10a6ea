// Rules whose results are worked out by hand, and corners that the recorded fights do not reach.

#include "game/data/Enums.h"
#include "game/data/sheets/SheetSummonData.h"
#include "game/data/sheets/SheetTotemData.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "tests/game/simulator/Arena.h"

namespace pelor::sim {
namespace {

using namespace AuraEnums;
using namespace SpellEnums;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using CombatRules = Arena;

constexpr int spell = 7;
constexpr int buff = 8;

TEST_F(CombatRules, DefenceTakesItsShareAndHarmGivesMp) {
  // Set before begin, because build makes the units from these records.
  info->defendRoles[0]->props[PropConst::UNIT_PROP_PhysicalDefense] = 400;
  begin();
  cast({.ID = spell,
        .effectType = SpellEffectTargetType_Target,
        .dmgFactor = 12000,
        .basicDmg = -200},
       &unit(2));
  // A record reads source, target, spell, buff and change of Hp, then a flag. Here unit 1 takes
  // 1005 Hp from unit 2 with spell 7, and no buff is involved.
  EXPECT_THAT(events("SpellDamage"), ElementsAre("SpellDamage [{1,2,7,0,-1005,0}]"));
  // The unit that was struck gains Mp from the harm it took.
  EXPECT_EQ(unit(2).Mp(), 42);
}

TEST_F(CombatRules, AReflectionThatKillsTheLastHeroLosesTheWave) {
  // Gives back the harm in full. The hit of 50000 is far more than the 12000 Hp of either hero, so
  // what comes back kills the caster.
  sheets.add(SheetBuffData{.ID = buff,
                           .effectId1 = AuraEffectType_BounceDamage,
                           .eftArg1_1 = 10000,
                           .eftArg1_2 = fullHp});
  begin();
  unit(2).BuffMgr().tryAddBuff(buff, 1, unit(2));
  cast({.ID = spell, .effectType = SpellEffectTargetType_Target, .basicDmg = -50000}, &unit(2));
  runFor(1);
  EXPECT_THAT(events("CombatStop"), ElementsAre("CombatStop 2"));
  // The struck hero would have died of the same hit, but is left with 1 Hp, so the wave has a
  // clear loser.
  EXPECT_EQ(unit(2).Hp(), 1);
}

TEST_F(CombatRules, CooldownsAreScaledInFloatingPoint) {
  sheets.add(
      SheetBuffData{.ID = buff, .effectId1 = AuraEffectType_ModifySpellCD, .eftArg1_1 = 1000});
  begin();
  unit(1).BuffMgr().tryAddBuff(buff, 1, unit(1));
  // An increase of 1000 in 10000 makes the factor 1.1. In binary floating point 1500 * 1.1 lies a
  // hair above 1650, and rounding up gives 1651. Whole-number arithmetic would give 1650.
  EXPECT_EQ(unit(1).NormalSpell()->CDTime, 1651);
}

TEST_F(CombatRules, AnExpeditionMonsterIsScaledAndAFallenOneLeavesItsPlaceEmpty) {
  // The new info has no attackers, so the units counted below are monsters alone.
  info = make<CombatInfo>(Enums::CombatType_Expedition);
  for (const int hpRate : {0, 5000}) {
    // Copies the reference, not the monster, so the lines below fill the entry in the list.
    const auto monster = info->expeditionMonsters.emplace_back(make<ExpeditionMonsterDB>());
    monster->RoleId = dummyRole;
    monster->Level = 50;
    monster->StarLevel = 1;
    monster->HpRate = hpRate;
  }
  build();
  // The monster with an HpRate of 0 has fallen and gets no unit. The second monster therefore has
  // id 1.
  ASSERT_THAT(combat->units(), SizeIs(1));
  // The sheet's MaxHp of 1000 has grown with level and star. An HpRate of 5000 in 10000 then
  // leaves half of it: 9970 / 2 = 4985.
  EXPECT_EQ(unit(1).getMaxHp(), 9970);
  EXPECT_EQ(unit(1).Hp(), 4985);
  // This is the place of the second monster; it does not move up into the empty one.
  EXPECT_EQ(unit(1).getCurrentPos(), (Position{890, 60}));
}

TEST_F(CombatRules, OnlyReadingALivePositionMovesTheComputedOne) {
  build();
  Creature& walker = unit(1);
  walker.setPosition({100, 0});
  // The argument is the place to reach, not an offset, and the result is the duration of the walk
  // in milliseconds.
  EXPECT_EQ(walker.MoveMgr().movePos({-80, 90}), 1000);
  walker.setTimeout(333, [] {});  // The pause queue's clock moves only with its items.
  runFor(400);
  EXPECT_EQ(walker.getCurrentPos(), (Position{100, 0}));
  // The clock stands at 333 ms, the time of its last item, not at 400. Of the way from (100, 0) to
  // (-80, 90) that is x = 100 - 180 * 0.333 = 40.06 and y = 90 * 0.333 = 29.97, cut to 40 and 29.
  EXPECT_EQ(walker.getPosition(), (Position{40, 29}));
  // getCurrentPos gives the stored position, which the call of getPosition above has just brought
  // up to date. Before it, the same call still gave the start.
  EXPECT_EQ(walker.getCurrentPos(), (Position{40, 29}));
}

TEST_F(CombatRules, ATotemPaysOutItsWholePool) {
  sheets.add(SheetBuffData{.ID = buff,
                           .durationTimes = 3,
                           .durationInterval = 1000,
                           .effectId1 = AuraEffectType_ModifyHp,
                           .eftArg1_1 = -1000});
  sheets.add(SheetTotemData{.ID = 1, .effectWay = 2, .effectArg1 = buff});
  begin();
  cast({.ID = spell,
        .effectType = SpellEffectTargetType_Totem,
        .effectTarget = SpellTargetType_Hostile,
        .effectArg1 = 1},
       nullptr);
  runFor(5000);
  // The pool of 1000 does not divide by 3 ticks, so the first one takes the odd point: 334 + 333 +
  // 333 = 1000. The harm comes from id 3, not from the caster's 1, and names buff 8 but no spell.
  EXPECT_THAT(events("SpellDamage"),
              ElementsAre("SpellDamage [{3,2,0,8,-334,0}]", "SpellDamage [{3,2,0,8,-333,0}]",
                          "SpellDamage [{3,2,0,8,-333,0}]"));
  // Three ticks of 1000 ms are over within the 5000 ms, and the totem is removed once.
  EXPECT_THAT(events("RemoveTotem"), SizeIs(1));
}

TEST_F(CombatRules, ASummonRowOfNoKnownPlaceStandsByThePreviousOne) {
  sheets.add(SheetRoleData{.ID = 3, .GroupId = 3, .Level = 1, .Spell5 = idleSpell, .MaxHp = 1});
  // The second row has no PosType. Both rows share ID 1, so one summon spell brings in both units.
  sheets.add<SheetSummonData>({{.ID = 1, .RoleGroupId = 3, .PosType = 2, .OffX = -100},
                               {.ID = 1, .RoleGroupId = 3, .OffX = -200, .OffY = 5}});
  begin();
  cast({.ID = spell, .selfEffectId = SpellEffectType_Summon, .selfEffectArg1 = 1}, &unit(2));
  runFor(500);
  ASSERT_THAT(combat->units(), SizeIs(4));
  // With its offset of -100 the first row starts from (850, 30). The second uses the same starting
  // point and not the first unit's place: 850 - 200 = 650 and 30 + 5 = 35.
  EXPECT_EQ(unit(3).getCurrentPos(), (Position{750, 30}));
  EXPECT_EQ(unit(4).getCurrentPos(), (Position{650, 35}));
}

TEST_F(CombatRules, APolymorphDoesNotSaveASuicide) {
  sheets.add(SheetSpellData{.ID = 2,
                            .cdTime = 60000,
                            .selfEffectId = SpellEffectType_Polymorph,
                            .selfEffectArg1 = 2999,
                            .selfEffectArg2 = 5000});
  sheets.add(SheetRoleData{.ID = 3, .Spell1 = 2, .Spell5 = idleSpell});
  info->attackRoles = {hero(3)};
  info->attackRoles[0]->spellLevels[0] = 1;
  begin();
  cast({.ID = spell, .selfEffectId = SpellEffectType_Suicide}, nullptr);
  // The last number of the polymorph is 2999 in 10000 of 12000 Hp, which is 3598.8, rounded to
  // 3599. The polymorph comes first and still does not avert the death.
  EXPECT_THAT(events("Entity"), ElementsAre("EntityPolymorph 1 0 2 3599", "EntityDead 1"));
}

TEST_F(CombatRules, IceKeepsOffHealsAreasAndHostileTotemsButNotMp) {
  constexpr int ice = 9;
  constexpr int blaze = 10;
  sheets.add<SheetBuffData>({{.ID = ice, .effectId1 = AuraEffectType_IceDragon_Icebound},
                             {.ID = buff,
                              .durationTimes = 1,
                              .durationInterval = 100,
                              .effectId1 = AuraEffectType_ModifyHp,
                              .eftArg1_1 = -1000,
                              .effectId2 = AuraEffectType_ModifyMp,
                              .eftArg2_1 = 70},
                             {.ID = blaze,
                              .durationTimes = 1,
                              .durationInterval = 100,
                              .effectId1 = AuraEffectType_AreaDamage,
                              .eftArg1_1 = -100,
                              .eftArg1_2 = 5000,
                              .eftArg1_3 = SpellTargetType_Hostile}});
  sheets.add(SheetTotemData{.ID = 1, .effectWay = 2, .effectArg1 = buff});
  begin();
  // The ice has to be on before the three things that it is to keep off.
  unit(2).BuffMgr().tryAddBuff(ice, 1, unit(2));

  // A positive basicDmg heals.
  cast({.ID = spell, .effectType = SpellEffectTargetType_Target, .basicDmg = 500}, &unit(2));
  unit(1).BuffMgr().tryAddBuff(blaze, 1, unit(1));
  // Only this totem hands out buff 8, so the Mp below can come from nowhere else.
  combat->totems().addTotem(1, unit(1), 1, SpellTargetType_Hostile);
  runFor(200);
  // Just the heal leaves a record, with a change of 0 and the flag 4. Neither the area damage nor
  // the totem's -1000 shows up.
  EXPECT_THAT(events("SpellDamage"), ElementsAre("SpellDamage [{1,2,7,0,0,4}]"));
  // The second effect of the same buff goes through in full, although its first effect was kept
  // off.
  EXPECT_THAT(events("RegenMp"), ElementsAre("RegenMp 2 70"));
}

TEST_F(CombatRules, LosingMaximumHpNeverKills) {
  sheets.add(
      SheetBuffData{.ID = buff, .effectId1 = AuraEffectType_ModifyMaxHpAndHp, .eftArg1_1 = -6000});
  begin();
  // Leaves exactly 1 Hp, so taking 6000 from it as well would kill.
  unit(2).modifyHp(1 - fullHp, nullptr);
  unit(2).BuffMgr().tryAddBuff(buff, 1, unit(1));
  // Maximum Hp falls from 12000 to 6000, while the Hp stays at 1.
  EXPECT_THAT(events("UpdateHp"), ElementsAre("UpdateHp 2 1 6000"));
}

TEST_F(CombatRules, ARebirthSpellThatIsCastWaitsForTheCastersDeath) {
  begin();
  cast({.ID = spell, .selfEffectId = SpellEffectType_Rebirth, .selfEffectArg1 = 5000}, nullptr);
  runFor(3000);
  // The caster is alive throughout, so neither a death nor a rebirth may be traced.
  EXPECT_THAT(events("Entity"), IsEmpty());
}

TEST_F(CombatRules, ALineMissileAimedAtNoCampHitsOnlyNewcomers) {
  sheets.add(SheetRoleData{.ID = 3, .GroupId = 3, .Level = 1, .Spell5 = idleSpell, .MaxHp = 5000});
  sheets.add(SheetSummonData{.ID = 1, .RoleGroupId = 3, .PosType = 1, .OffX = 400});
  begin();
  // effectTarget is left out, so the missile is aimed at no camp. Its target, unit 2, gives the
  // direction but is not hit.
  cast({.ID = spell,
        .flySpeed = 3000,
        .effectType = SpellEffectTargetType_FLY_DISTANCE,
        .effectArg1 = 1000,
        .basicDmg = -200},
       &unit(2));
  // Summoned after the cast, into the path of the flying missile. Summoned earlier, the unit would
  // not be a newcomer.
  combat->summons().suommon(unit(1), {}, 1, 1);
  runFor(5000);
  // Without a dmgFactor the attack adds nothing, so the harm is the basicDmg of 200 alone.
  EXPECT_THAT(events("SpellDamage"), ElementsAre("SpellDamage [{1,3,7,0,-200,0}]"));
}

TEST_F(CombatRules, ASummonThatIsNoMonsterStaysForTheNextWaveWithoutRegeneration) {
  // The role is a partner and not a monster, which is what lets the summon outlast the wave.
  sheets.add(SheetRoleData{.ID = 3,
                           .GroupId = 3,
                           .Level = 1,
                           .RoleType = GameEnums::RoleType_Partner,
                           .Spell5 = idleSpell,
                           .MaxHp = 100});
  sheets.add(SheetSummonData{.ID = 1, .RoleGroupId = 3, .PosType = 1});
  sheets.add(SheetBuffData{.ID = buff,
                           .effectId1 = AuraEffectType_Prop,
                           .eftArg1_1 = PropConst::UNIT_PROP_HpRegen,
                           .eftArg1_2 = 10});
  useLevel(2);
  begin();
  combat->summons().suommon(unit(1), {}, 1, 1);
  runFor(600);
  combat->ImmediatelyWin();
  runFor(10);

  // Builds the second wave and returns its newcomers, here the one monster. The hero and the
  // summon stay, which makes three units.
  EXPECT_THAT(combat->requireRoles(), SizeIs(1));
  ASSERT_THAT(combat->units(), SizeIs(3));
  // The regeneration is paid when a wave starts, so each unit needs the buff before startCombat.
  for (Creature* each : combat->units()) each->BuffMgr().tryAddBuff(buff, 1, *each);
  combat->startCombat();
  // The hero alone regenerates, although the summon and the monster carry the same buff.
  EXPECT_THAT(events("RegenHp"), ElementsAre("RegenHp 1 10"));
}

TEST_F(CombatRules, ASeedOfZeroIsReplacedInTheRecord) {
  info->randomSeed = 0;
  build();
  // The seed that was really used is written back, so a fight replayed from this record draws the
  // same numbers.
  EXPECT_EQ(info->randomSeed, 999999);
  // Equal first draws also show that building the wave takes none.
  EXPECT_EQ(combat->randomUtil().rand_int(1000), CombatRandom(999999).rand_int(1000));
}

}  // namespace
}  // namespace pelor::sim
