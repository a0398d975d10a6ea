/*
 * Runs RoleManager inside a whole test model: rows go into the sheets, enter() installs a player
 * with heroes, pushes from the server change them, and the checks read properties and combat
 * scores back from the owned records. Property lists are indexed by property id. The expected
 * scores rest on two weights, 0.15 for a point of property 5 and 1 for a point of property 6. Rows
 * a test depends on must be in the sheets before the step that computes from them.
 */
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetLifeExpData.h"
#include "game/data/sheets/SheetLifeSuitData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/LifeManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

using Ids = std::vector<int>;

// A null entry becomes 0 instead of being skipped, so a test can see an empty place in a team.
Ids idsOf(const RecordList<Role>& roles) {
  Ids ids;
  for (const auto& role : roles) ids.push_back(role ? role->RoleId.value() : 0);
  return ids;
}

/// Heroes 1 to 7. Each point of strength gives 2 attack, and each of stamina 10 hit points.
class RoleManagerTest : public testing::Test, public TestModel {
 protected:
  RoleManagerTest() {
    for (int id = 1; id <= 7; ++id) {
      sheets.add(SheetRoleData{.ID = id,
                               .Faction = id % 2 + 1,
                               .RoleType = 2,
                               .RangeType = id % 3,
                               .PropType = 1,
                               .Spell2 = 50});
      // CombatPowerFactor is in ten-thousandths: hero 7 has its score multiplied by 1.2, the
      // others by 1.
      sheets.add(SheetPartnerInfoData{.RoleId = id,
                                      .CombatPowerFactor = id == 7 ? 12000 : 10000,
                                      .TalentGroupId = 1,
                                      .Gem1Type = 6});
    }
    // The two rates differ in unit: StrToPhyAtk is in hundredths, so 200 means 2 attack a point,
    // while StaToHp is in whole hit points.
    sheets.add(SheetRolePropTypeData{.ID = 1, .StaToHp = 10, .StrToPhyAtk = 200});
    sheets.add<SheetPartnerStarLevelInfoData>({{.StarLevel = 0}, {.StarLevel = 2}});
  }

  /// A hero without any source of properties, other than the given (id, amount) talents.
  static Ref<Role> hero(int id, std::initializer_list<std::pair<int, int>> talents = {}) {
    auto role = Role::RoleDB(id, 1, 1, 0, 0);
    for (const auto& [propId, amount] : talents) {
      const auto prop = make<TalentProp>();
      prop->PropId = propId;
      prop->PropVal = amount;
      // Each pair gets a TalentDB of its own, so a repeated property id arrives as separate
      // amounts in the order given. The clamping test depends on that order.
      role->TalentList.push_back(record<TalentDB>([&](auto& talent) { talent.Props = {prop}; }));
    }
    return role;
  }

  static Ref<RoleManager> roles() { return Global::roleMgr(); }
  static Ref<Role> owned(int id) { return roles()->getRoleById(id); }
};

TEST_F(RoleManagerTest, ABareHeroOnlyMoves) {
  const auto sent = hero(1);
  sent->CombatScore = 999;
  enter(newPlayer(), {sent});

  // The list has 22 places and starts at zero. Property 20 has a base of 1800 even without any
  // source, and it adds nothing to the score. The 999 that was sent is replaced, so the score of
  // the server does not survive the computation.
  Ids expected(22);
  expected[20] = 1800;
  EXPECT_EQ(owned(1)->PropList, expected);
  EXPECT_EQ(owned(1)->CombatScore, 0);
}

// Gives one hero a source of each kind, with amounts of different size, so that a source left out
// or counted twice shows up in the digits of the sum.
TEST_F(RoleManagerTest, AddsUpEverySource) {
  sheets.add(SheetMountPropData{.MountId = 2, .PropId = 6, .PropValue = 1});
  sheets.add(SheetSpellData{
      .ID = 50, .effectType = 10, .effectArg1 = 6, .effectArg2 = 10, .effectArgGrow2 = 5});
  sheets.add(SheetGemLevelInfoData{.GemPropType = 6, .GemLevel = 4, .PropAdd = 300});
  sheets.add(SheetPlayerEquipmentData{
      .Id = 9, .Level = 1, .Prop1 = 6, .PropValue1 = 4000, .Prop2 = 7, .PropValue2 = 10});
  sheets.add(SheetEquipmentPropData{.ItemId = 30, .PropId = 1, .Value = 7});
  sheets.add(SheetRelationsFateData{.RoleID = 1, .NeedRoleId = 2, .PropId = 8, .PropValue = 50});
  sheets.add(SheetPartnerQualityInfoData{.RoleID = 1, .Quality = 1, .MaxHp = 100});
  sheets.add(SheetPartnerStartAddInfoData{.RoleID = 1, .StarLevel = 2, .Stamina = 125});
  sheets.add(SheetRoleTalentGroupData{
      .GroupId = 1, .Position = 3, .Prop1 = 10, .PropNum1 = 9, .GrowNum1 = 100});

  const auto rider = newPlayer();
  rider->MountLevel = 2;
  rider->PlayerEquipment = {record<PlayerEquipmentDB>([](auto& it) { it.Id = 9, it.Level = 1; })};
  const auto sent = hero(1, {{4, 3}});
  // The star row's stamina of 125 comes to 12.5 at level 10. Together with 3 from the talent that
  // makes 15.5, which becomes 16 and then 160 hit points; the quality row adds 100 for 260.
  sent->Level = 10;
  sent->StarLevel = 2;
  sent->QualityLevel = 1;
  sent->SpellLevels = {2, 3};
  sent->GemList = {4, 0};
  sent->EquipedList = {nullptr, ItemDB::Item(30)};
  sent->FateRoleId = 2;
  sent->RoleTalentList = {record<IntInt>([](auto& it) { it.iVal1 = 3, it.iVal2 = 1; })};
  enter(rider, {sent, hero(2)});

  // Stamina is 3 and 12.5 rounded up; attack is 1 + 20 + 300 + 4000, and 14 from strength.
  const Ids& props = owned(1)->PropList;
  EXPECT_EQ(Ids(props.begin() + 1, props.begin() + 11),
            (Ids{7, 0, 0, 16, 260, 4335, 10, 50, 0, 9}));
  // The 39 is 260 hit points at 0.15, and the 4335 is the attack itself. The spell levels 2 and 3
  // also count directly, beside the attack that a spell gives.
  EXPECT_EQ(owned(1)->CombatScore, 39 + 4335 + 26 + 50 + 2 * 15 + 3 * 6);
  // Strength is converted within each partial list as well: the 7 strength of item 30 appears as
  // 14 attack here, and the 3 stamina of the talent as 30 hit points in the next check.
  EXPECT_EQ(owned(1)->EquipmentPropList[6], 14);
  EXPECT_EQ(owned(1)->TalentPropList[5], 30);
  // Leaving out the equipment takes off the 14 attack too, which came from its strength: 4335 - 14
  // = 4321.
  EXPECT_EQ(roles()->getExcludeEquipmentProps(owned(1))[6], 4321);
}

TEST_F(RoleManagerTest, ClampsAwakensScalesAndRounds) {
  // The fifth entry of SpellLevels is what awakens hero 2; the four before it stay at zero to show
  // that this one is enough.
  const auto awakened = hero(2, {{6, 101}, {8, 100}, {14, 100}});
  awakened->SpellLevels = {0, 0, 0, 0, 1};
  enter(newPlayer(), {hero(1, {{6, 5}, {6, -50}, {6, 8}}), awakened, hero(3, {{5, 8230}}),
                      hero(4, {{5, 14}, {6, 1232}}), hero(7, {{6, 1000}})});

  // The running sum is held at zero after each amount: 5, then -45 becomes 0, then 8. Clamping the
  // total alone would give 0, since 5 - 50 + 8 is negative.
  EXPECT_EQ(owned(1)->PropList[6], 8);
  // Awakening adds a twentieth and rounds up, so 101 becomes 106.05 and then 107. Property 14 is
  // not raised.
  EXPECT_EQ(owned(2)->PropList[6], 107);
  EXPECT_EQ(owned(2)->PropList[8], 105);
  EXPECT_EQ(owned(2)->PropList[14], 100);
  EXPECT_EQ(owned(3)->CombatScore, 1235);  // 1234.5
  EXPECT_EQ(owned(4)->CombatScore, 1234);  // 1234.1
  // The stored score is rounded to the nearest, but this method rounds up. With 14 * 0.15 + 1232 =
  // 1234.1 the two differ by one.
  EXPECT_EQ(roles()->calcCombatScoreByRole(owned(4)), 1235);
  EXPECT_EQ(owned(7)->CombatScore, 1200);
}

// Two rows name the same pair of heroes and differ in NeedRoleStart. The new hero 2 meets the 1
// but not the 2, so the score becomes 5 and not 55.
TEST_F(RoleManagerTest, AFatePartnerMustBeOwnedAndStrongEnough) {
  sheets.add<SheetRelationsFateData>(
      {{.RoleID = 1, .NeedRoleId = 2, .NeedRoleStart = 1, .PropId = 6, .PropValue = 5},
       {.RoleID = 1, .NeedRoleId = 2, .NeedRoleStart = 2, .PropId = 6, .PropValue = 50}});
  const auto bound = hero(1);
  bound->FateRoleId = 2;
  enter(newPlayer(), {bound});
  EventLog events(roles(), {GameEvent::DISMISSALPARTNER_UPDATE});
  EXPECT_EQ(owned(1)->CombatScore, 0);
  // The argument selects by RangeType, which is the id modulo 3 here, so 2 finds heroes 2 and 5.
  EXPECT_EQ(idsOf(roles()->unGetRoleList(2)), (Ids{2, 5}));

  // The push names hero 2, yet hero 1 must be computed again, because its fate depends on who is
  // owned.
  server.push().AddPartner(hero(2));
  EXPECT_EQ(owned(1)->CombatScore, 5);
  EXPECT_EQ(events.take(), Lines{"dismissalPartner"});
  EXPECT_EQ(idsOf(roles()->unGetRoleList(2)), Ids{5});
}

TEST_F(RoleManagerTest, TheSixthLifeStoneCompletesTheSuit) {
  sheets.add(SheetLifeData{.ID = 1, .Quality = 1, .Prop1 = 6, .PropNum1 = 15});
  sheets.add(SheetLifeExpData{.Quality = 1, .Level = 2});
  sheets.add(SheetLifeSuitData{.Level = 1, .NeedQuality = 1, .NeedLevel = 1, .PropValue = 1000});
  enter(newPlayer(), {hero(1)});

  for (int i = 0; i < 6; ++i) Global::lifeMgr()->roleEquipLife(owned(1), LifeDB::create(1));
  // A stone gives 30 by itself. The suit's PropValue of 1000 adds a tenth, so each counts as 33
  // once six are worn.
  EXPECT_EQ(owned(1)->PropList[6], 6 * 33);
  // A newly created stone of the same row is not one of those worn, so taking it off changes
  // nothing.
  Global::lifeMgr()->roleUnEquipLife(owned(1), LifeDB::create(1));
  EXPECT_EQ(owned(1)->PropList[6], 6 * 33);
  // With five left the suit no longer counts, and the bonus goes from the remaining stones as
  // well.
  Global::lifeMgr()->roleUnEquipLife(owned(1), owned(1)->LifeList[0]);
  EXPECT_EQ(owned(1)->PropList[6], 5 * 30);
}

TEST_F(RoleManagerTest, AHeroWithAMissingRowKeepsItsValuesAndStopsNoOther) {
  const ExpectedFaults faults;
  const auto unknown = hero(99);
  unknown->CombatScore = 77;
  // The hero without a row and the null entry come first, so that a loop which stopped at either
  // would leave hero 1 without a score.
  enter(newPlayer(), {unknown, nullptr, hero(1, {{6, 5}})});
  EXPECT_EQ(owned(99)->CombatScore, 77);
  EXPECT_EQ(owned(1)->CombatScore, 5);
  EXPECT_EQ(idsOf(roles()->getRoleList(0)), Ids{1});
  EXPECT_EQ(roles()->getMountCombatByLevel(1), 0);

  owned(1)->TalentList.clear();
  // Quality 9 has no row, so this computation fails. The old list stays as it was, with 5 attack,
  // although the talent behind it has just been cleared; a half-finished result would show 0.
  owned(1)->QualityLevel = 9;
  roles()->updateRoles();
  EXPECT_EQ(owned(1)->PropList[6], 5);
  EXPECT_THROW(roles()->setRolesList({}), Error);
}

// An entry that is refused changes nothing, so the next one installs; one that the layers above
// fail to hear of is installed whole all the same.
TEST_F(RoleManagerTest, AnEntryIsInstalledWholeOrNotAtAll) {
  {
    const ExpectedFaults faults;
    enter(nullptr, {hero(1)});
    EXPECT_TRUE(roles()->rolesList().empty());
    host->guideFails = true;
    enter(newPlayer(), {hero(1, {{6, 5}})});
  }
  ASSERT_TRUE(player());
  EXPECT_EQ(owned(1)->CombatScore, 5) << "the heroes are computed";
  EXPECT_TRUE(host->soundFlag.has_value());
}

TEST_F(RoleManagerTest, PushesChangeHeroesInPlace) {
  sheets.add<SheetEquipmentPropData>(
      {{.ItemId = 30, .PropId = 5, .Value = 100}, {.ItemId = 30, .PropId = 20, .Value = 9}});
  enter(newPlayer(), {hero(1, {{5, 20}})});
  EventLog events(roles(), {GameEvent::EQUIP_UPDATE_LIST, GameEvent::DATA_LEVEL});

  roles()->saveRoleProp(1);
  server.push().UpdateEquipedItem(1, {ItemDB::Item(30)});
  // The comparison is with the values kept by saveRoleProp. The item also carries 9 of property
  // 20, but that is not listed as a gain.
  const auto gains = roles()->contrastProp(1);
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ((Ids{gains[0]->iVal1, gains[0]->iVal2}), (Ids{5, 100}));
  roles()->saveRoleProp(1);
  // Without the item there are the talent's 20 hit points, and 20 * 0.15 = 3.
  EXPECT_EQ(roles()->saveRoleExcludeEquipmentMaxHp(), 20);
  EXPECT_EQ(roles()->saveRoleExcludeEquipmentCombatScore(), 3);

  // The impossible score is a marker. Experience within the same level leaves it alone, while the
  // change to level 2 overwrites it with 120 * 0.15 = 18.
  owned(1)->CombatScore = -1;
  server.push().UpdatedPartnerExp(1, 1, 40);
  EXPECT_EQ((Ids{owned(1)->Exp, owned(1)->CombatScore}), (Ids{40, -1}));
  server.push().UpdatedPartnerExp(1, 2, 0);
  EXPECT_EQ(owned(1)->CombatScore, 18);
  EXPECT_EQ(events.lastData().as<Ref<Role>>(), owned(1));

  // Hero 5 is not owned. Both pushes have to be tolerated, and the one for equipment raises no
  // event.
  server.push().UpdatedPartnerExp(5, 2, 0);
  server.push().UpdateEquipedItem(5, {});
  EXPECT_EQ(events.take(), (Lines{"equipUpdateList", "data_level", "data_level"}));
}

TEST_F(RoleManagerTest, ScoresTeams) {
  sheets.add<SheetMountPropData>(
      {{.MountId = 1, .PropId = 1, .PropValue = 99}, {.MountId = 1, .PropId = 1, .PropValue = 3}});
  RecordList<Role> heroes;
  for (int id = 2; id <= 7; ++id) heroes.push_back(hero(id, {{6, id * 10}}));
  enter(newPlayer(), heroes);
  // Six heroes are owned and the five strongest count. Hero 7 scores 70 * 1.2 = 84, and hero 2
  // with 20 is left out.
  EXPECT_EQ(idsOf(roles()->maxCombatScoreRoleList()), (Ids{7, 6, 5, 4, 3}));
  EXPECT_EQ(roles()->getMaxCombatScore(), 84 + 60 + 50 + 40 + 30);
  // Of two rows for the same mount and property the later counts. Its 3 strength gives 6 attack to
  // each of the five; for hero 7 that is 7.2, rounded up to 8.
  EXPECT_EQ(roles()->getMountCombatByLevel(1), 8 + 4 * 6);

  const auto config = record<CombatConfigDB>([](auto& it) { it.EnabledRoles = {3, 1, 2}; });
  // Index 0 is stored. Index 2 would leave a gap and -1 is no place at all, so both are ignored.
  for (const int index : {0, 2, -1}) server.push().UpdateCombatConfig(index, config);
  EXPECT_EQ(player()->CombatConfig.size(), 1u);
  // Hero 1 is in the configuration but not owned. Its place stays, as a null entry, and adds
  // nothing to the team score of 30 + 20.
  EXPECT_EQ(idsOf(roles()->getRoleCombatTypeList(0)), (Ids{3, 0, 2}));
  EXPECT_EQ(roles()->getTeamScore(roles()->getRoleCombatTypeList(0)), 50);

  owned(2)->Level = 5;
  Ids barred = {4};
  // Adds the heroes below level 5 to those already barred, without repeating 4. Hero 2 stands
  // exactly at 5 and remains free.
  roles()->setLimitRole(barred, 5);
  EXPECT_EQ(barred, (Ids{4, 3, 5, 6, 7}));
}

TEST_F(RoleManagerTest, ListsCompleteFatesBeforeBegunOnes) {
  for (const auto& [group, role] : {std::pair{3, 4}, {3, 5}, {1, 1}, {1, 2}, {2, 1}, {2, 3}}) {
    sheets.add(SheetFormationFateData{.GroupID = group, .RoleID = role});
  }
  // The fate rows were added after the managers were made, so the managers are made anew to see
  // them.
  renewManagers();
  using Fates = std::vector<RoleManager::FormationFate>;
  const auto fatesOf = [](const Ids& ids) {
    return roles()->getFormationFateGropuIdListByRoleIdList(ids);
  };
  // Group 1 is complete and comes first. Hero 1 belongs to group 2 as well, but that group is not
  // listed here.
  EXPECT_EQ(fatesOf({1, 2, 4}), (Fates{{1, true}, {3, false}}));
  // With none complete, the groups come in the order of their first rows, 3, 1, 2, and not by
  // number.
  EXPECT_EQ(fatesOf({1, 4}), (Fates{{3, false}, {1, false}, {2, false}}));
  EXPECT_EQ(fatesOf({}), Fates{});
}

}  // namespace
}  // namespace pelor::test
