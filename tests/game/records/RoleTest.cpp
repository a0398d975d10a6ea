/*
 * Tests what a hero derives from its stored fields and the sheets: quality colour, stars, spell
 * levels, wearable items, life suits and talents. Each test loads just the rows it needs, so an
 * omitted column or row is itself a case. Talents are views on the hero: they are listed from it,
 * and raising one writes back to the hero's own list.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetLifeExpData.h"
#include "game/data/sheets/SheetLifeSuitData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "tests/support/data/TestSheets.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

TEST(Role, GradesItsQuality) {
  std::vector<int> colors;
  std::vector<int> suffixes;
  // Levels 1 to 15 are graded, and 0 and 16 lie just outside on either side. Colour n spans n
  // levels; its first has suffix -1, meaning none, and the next ones count from 1. Level 9, for
  // example, is the third of colour 4 and has suffix 2.
  for (int level = 0; level <= 16; ++level) {
    colors.push_back(Role::qualitycolorByLevel(level));
    suffixes.push_back(Role::qualityLevelByLevel(level));
  }
  EXPECT_EQ(colors, (std::vector{0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 0}));
  EXPECT_EQ(suffixes, (std::vector{-1, -1, -1, 1, -1, 1, 2, -1, 1, 2, 3, -1, 1, 2, 3, 4, -1}));
}

TEST(Role, OnlyAMonsterTakesItsStarsFromItsRow) {
  TestSheets sheets;
  sheets.add<SheetRoleData>(
      {{.ID = 1, .StarLevel = 3, .RoleType = 2}, {.ID = 2, .StarLevel = 3, .RoleType = 3}});
  // The last argument is the star level. Given as 0, it falls back to the row's 3 for type 3, the
  // monster, but to 1 for type 2. A given 4 wins over the row.
  EXPECT_EQ(Role::RoleDB(1, 1, 1, 0)->star(), 1);
  EXPECT_EQ(Role::RoleDB(2, 1, 1, 0)->star(), 3);
  EXPECT_EQ(Role::RoleDB(2, 1, 1, 4)->star(), 4);
}

TEST(Role, StarsRaiseOnlyLearntSpells) {
  TestSheets sheets;
  sheets.add<SheetPartnerStarLevelInfoData>(
      {{.StarLevel = 1, .AddLvSpell1 = 1, .AddLvSpell2 = 1, .AddLvSpell3 = 1, .AddLvSpell5 = 2}});
  const auto role = Role::RoleDB(1);
  role->SpellLevels = {3, 0, 2, 1, 0};
  // The second spell is not learnt, so it stays 0 despite its bonus, and the fourth has no bonus.
  // The fifth is left out entirely while its level is 0.
  EXPECT_THAT(role->TotalSpellLevels(), ElementsAre(4, 0, 3, 1));
  EXPECT_FALSE(role->isawaken());
  role->SpellLevels[4] = 1;
  // Once learnt, the fifth spell appears as 1 + 2 = 3 and the hero counts as awakened.
  EXPECT_THAT(role->TotalSpellLevels(), ElementsAre(4, 0, 3, 1, 3));
  EXPECT_TRUE(role->isawaken());
}

TEST(Role, WearsAnItemOfItsLevelInAFreeSlot) {
  TestSheets sheets;
  sheets.add<SheetItemData>({{.ID = 1005}, {.ID = 1006}, {.ID = 1007, .Level = 2}, {.ID = 9}});
  const auto role = Role::RoleDB(1);
  // One slot is taken and one is free, and item 1006 goes into the free one.
  role->EquipedList = {ItemDB::Item(1005), nullptr};
  EXPECT_TRUE(role->checkCanEquipByItemId(1006));
  // Among these, 1005 is already worn and 1007 asks for level 2.
  for (const int id : {1005, 1007, 9}) EXPECT_FALSE(role->checkCanEquipByItemId(id)) << id;
  EXPECT_TRUE(role->checkRoleHaveItem(role->EquipedList[0]));
  // Ownership goes by the item object: a new item with the same id is not the one worn.
  EXPECT_FALSE(role->checkRoleHaveItem(ItemDB::Item(1005)));
}

TEST(Role, ASuitNeedsSixStonesAndCountsLevelsUpToTen) {
  TestSheets sheets;
  sheets.add<SheetLifeData>({{.ID = 1, .Quality = 4}});
  // This one row needs no experience, so a new stone is at level 15 at once.
  sheets.add<SheetLifeExpData>({{.Quality = 4, .Level = 15}});
  sheets.add<SheetLifeSuitData>({{.Level = 1, .NeedQuality = 1, .NeedLevel = 1},
                                 {.Level = 2, .NeedQuality = 4, .NeedLevel = 10},
                                 {.Level = 3, .NeedQuality = 4, .NeedLevel = 11},
                                 {.Level = 4, .NeedQuality = 5, .NeedLevel = 1}});
  const auto role = Role::RoleDB(1);
  // Five stones are one short of a suit, whatever their level.
  role->LifeList.assign(5, LifeDB::create(1));
  EXPECT_FALSE(role->getCurrentLifeSuit());
  role->LifeList.push_back(LifeDB::create(1));
  EXPECT_EQ(role->getCurrentLifeSuit()->Level, 2);

  // A stone that no row names fills no slot and makes no suit.
  role->LifeList.back() = LifeDB::create(99);
  EXPECT_FALSE(role->getCurrentLifeSuit());
  role->LifeList = {LifeDB::create(99)};
  EXPECT_FALSE(role->foundLifeByIndex(0));
}

TEST(RoleTalent, FollowsItsLevelAndSurvivesAGapInTheTree) {
  TestSheets sheets;
  sheets.add<SheetPartnerInfoData>({{.RoleId = 1, .SoulStoneID = 70, .TalentGroupId = 5}});
  sheets.add<SheetRoleTalentGroupData>(
      {{.GroupId = 5, .Position = 1, .Prop2 = 6, .PropNum2 = 7, .GrowNum2 = 50}});
  sheets.add<SheetRoleTalentExpendData>(
      {{.Level = 1}, {.Level = 2, .ExpendId1 = 8, .ExpendId2 = 9, .Num2 = 3, .Num4 = 4}});
  const auto role = Role::RoleDB(1);
  auto pair = make<IntInt>();
  pair->iVal1 = pair->iVal2 = 1;
  // The null entry has to be skipped when the list is searched for position 1.
  role->RoleTalentList = {nullptr, pair};

  const auto talent = role->roleTalentLists()[0];
  EXPECT_EQ(talent->propList[0]->iVal2, 4);
  EXPECT_EQ(talent->propList[0]->arg, 3);
  ASSERT_EQ(talent->matarialList().size(), 2u);
  EXPECT_EQ(talent->matarialList()[0]->needCount, 3);
  EXPECT_EQ(talent->matarialList()[1]->Id, 70);

  talent->upLevel(2);
  // Asking for a lower level afterwards does not undo the rise. The new level is seen in `pair`,
  // the record in the hero's list.
  talent->upLevel(1);
  EXPECT_EQ(pair->iVal2, 2);
  EXPECT_TRUE(talent->isMaxLevel());
  // No further level exists, so the gain shown for the next one falls from 3 to 0.
  EXPECT_EQ(talent->propList[0]->arg, 0);

  // The group has no row for this place. Raising it does nothing and adds no entry to the hero's
  // list, while asking for its name throws.
  const auto gap = role->roleTalentLists()[8];
  gap->upLevel(1);
  EXPECT_TRUE(gap->propList.empty());
  EXPECT_THROW(gap->name(), Error);
  EXPECT_EQ(role->RoleTalentList.size(), 2u);
}

}  // namespace
}  // namespace pelor::test
