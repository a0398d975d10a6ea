/*
 * Checks the values that records work out from their own fields and the sheet rows: names and
 * icons, levels, experience sums, bonuses, prices and rank brackets. Each test that needs rows
 * first sets up its own sheets, then builds a record and reads it through its accessors. Missing
 * rows, null entries and exact limits are tested beside the ordinary cases, since the accessors
 * must give a defined answer there too.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetDesignationPropData.h"
#include "game/data/sheets/SheetLifeExpData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

// Joins five accessors into one line, so that an empty part shows up as two spaces in a row.
std::string look(const ResourceDB& resource) {
  return fmt::format("{} {} {} {} {}", resource.name(), resource.url(true), resource.qualityurl(),
                     resource.maskurl(), resource.countNum());
}

TEST(ResourceDB, ShowsWhatItStandsFor) {
  TestSheets sheets;
  sheets.add<SheetResourceTypeData>({{.ID = 2, .Name = "Gold", .shap = 20}});
  sheets.add<SheetItemData>({{.ID = 1001, .Name = "Shard", .Type = 3, .Icon = 30}});
  // The arguments are type, count and row id: three of item 1001.
  const auto resource = ResourceDB::create(7, 3, 1001);
  EXPECT_EQ(look(*resource), "Shard icon/disabled/30 icon/quality/1 icon/mask3 3");
  // Now the name and icon come from the resource type row. There is no mask, the disabled form of
  // the icon is not used although look() asks for it, and the count is back to 1.
  resource->setValue(2);
  EXPECT_EQ(look(*resource), "Gold icon/20 icon/quality/1  1");
}

TEST(ResourceDB, AHeroAlreadyOwnedBecomesSoulStones) {
  TestSheets sheets;
  sheets.add<SheetPartnerInfoData>({{.RoleId = 4, .SoulStoneID = 70, .InitStarLevel = 2}});
  // A count of -1 marks the hero as already owned. The result is an item resource, type 7, for the
  // hero's soul stone 70.
  const auto stones = ResourceDB::create(3, -1, 4)->changeDB();
  EXPECT_THAT((std::vector{stones->Type, stones->Arg, stones->Num}), ElementsAre(7, 70, 10));
  const auto hero = ResourceDB::create(3, 1, 4);
  // With an ordinary count there is nothing to convert, and the hero itself comes back.
  EXPECT_EQ(hero->changeDB(), hero);
}

TEST(ResourceDB, AHeroShowsTheStarsThatItStartsWith) {
  TestSheets sheets;
  sheets.add<SheetRoleData>({{.ID = 4, .Shape = 4}, {.ID = 5, .Shape = 5}});
  sheets.add<SheetPartnerInfoData>({{.RoleId = 4, .InitStarLevel = 3}});
  EXPECT_EQ(refCast<Role>(ResourceDB::create(3, 1, 4)->iIcondata())->star(), 3);
  EXPECT_EQ(refCast<Role>(ResourceDB::create(3, 1, 5)->iIcondata())->star(), 1) << "no info row";
}

TEST(LifeDB, LevelsByItsExperience) {
  TestSheets sheets;
  sheets.add<SheetLifeData>({{.ID = 1, .Quality = 2}});
  // The rows are quality, level and experience, with gaps between the levels. The level is that of
  // the last row reached, and maxExp is the next row's experience: 99 has passed 10 but not 100,
  // so it gives level 1 and 100. Exactly 100 reaches level 5. Beyond the last row both stay at
  // that row, as 999 shows.
  sheets.add<SheetLifeExpData>({{2, 1, 10}, {2, 5, 100}, {2, 7, 200}, {2, 10, 300}});
  struct Case {
    int exp, level, maxExp, valueOfThree;
  };
  for (const Case c : {Case{0, 1, 10, 3},
                       {99, 1, 100, 3},
                       {100, 5, 200, 21},
                       {200, 7, 300, 38},
                       {999, 10, 300, 75}}) {
    const auto stone = LifeDB::create(1, c.exp);
    EXPECT_THAT((std::vector{stone->level(), stone->maxExp(), stone->getlifePorpValue(3)}),
                ElementsAre(c.level, c.maxExp, c.valueOfThree));
  }
}

TEST(PlayerEquipmentDB, SumsTheExperienceUpToItsLastLevel) {
  TestSheets sheets;
  sheets.add<SheetPlayerEquipmentData>({{0, 3, 30}, {0, 4, 40}, {0, 5, 50}});
  const auto piece = make<PlayerEquipmentDB>();
  piece->refashInfo(3, 9);
  // Levels 3 and 4 add up to 30 + 40 = 70. The 50 of level 5 is left out, because no level follows
  // it.
  EXPECT_EQ(piece->topExp(), 70u);
  piece->refashInfo(5, 0);
  EXPECT_EQ(piece->topExp(), 0u);
  // The last level still has its row, although nothing is left to sum.
  EXPECT_EQ(piece->playerEquipmentData->NeedExp, 50);
  // A level that the sheet lacks adds nothing, and one from far below the first does not count up
  // from there.
  piece->refashInfo(2, 0);
  EXPECT_EQ(piece->topExp(), 70u);
  piece->refashInfo(-2'000'000'000, 0);
  EXPECT_EQ(piece->topExp(), 70u);
}

TEST(Player, CountsEachBonusOnce) {
  TestSheets sheets;
  sheets.add<SheetAchievementPointData>({{.ID = 1, .PropGroupId = 5}, {.ID = 2, .PropGroupId = 6}});
  sheets.add<SheetAchievementPropData>({{5, 1, 10}, {5, 1, 5}, {6, 3, 1}});
  sheets.add<SheetDesignationData>({{.ID = 1, .GroupID = 7}});
  sheets.add<SheetDesignationPropData>({{7, 2, 20}});
  const auto player = make<Player>();
  // Makes three slots, 0 to 2; a property number has to be below that count.
  player->initializeProp(3);
  // Box 1 is given twice but adds its 10 + 5 once, and box 99, which has no row, adds nothing.
  for (const int box : {1, 1, 99}) player->addPropByachievementBoxId(box);
  EXPECT_THAT(player->achievementProp(), ElementsAre(0, 15, 0));
  // Box 2 leads to property 3, one past the last slot, and is refused with an error.
  EXPECT_THROW(player->addPropByachievementBoxId(2), Error);

  // Refreshing replaces the bonus instead of adding to it, so designation 1 gives 20 both times
  // and 0 takes it away again.
  for (const int designation : {1, 1, 0}) {
    player->DesignationId = designation;
    player->refeashDesignationProp();
    EXPECT_THAT(player->designationProp(), ElementsAre(0, 0, 20 * designation));
  }
}

TEST(DiscountActionDB, RoundsUpAndEndsBeforeItsLastSecond) {
  const auto discount = make<DiscountActionDB>();
  discount->Discount = 75;
  discount->ExpireTime = 100;
  // Discount is the percentage still to be paid: 75% of 50 is 37.5, rounded up to 38.
  EXPECT_EQ(discount->discounted(50), 38);
  EXPECT_TRUE(discount->isActive(99.5));
  EXPECT_FALSE(discount->isActive(100));
  discount->Discount = 120;
  // A value above 100 does not raise the price.
  EXPECT_EQ(discount->discounted(50), 50);
}

TEST(RankBrackets, TheFirstThatCoversARankApplies) {
  const RecordList<RankRewardDB> brackets = {make<RankRewardDB>(), nullptr, make<RankRewardDB>()};
  // The last bracket gets no maxRank and so has no upper end, which is how it covers rank 4000.
  brackets[0]->minRank = brackets[2]->minRank = 1;
  brackets[0]->maxRank = 3;
  // Rank 3 lies in both brackets, as maxRank is inclusive, and the earlier one wins. The null
  // entry is stepped over.
  EXPECT_EQ(findBracket(brackets, 3), brackets[0]);
  EXPECT_EQ(findBracket(brackets, 4000), brackets[2]);
  EXPECT_FALSE(findBracket(brackets, 0));
}

}  // namespace
}  // namespace pelor::test
