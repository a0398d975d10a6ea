/*
 * Tests selling and using bag items through the client's rpc, against small sheets that the
 * fixture fills with round numbers. A test puts items in the bag with `hold`, calls `use` or
 * `sell`, and compares the answer with what the client was told. Pushes of all kinds go into one
 * list as short texts, so their order is checked along with their content; what a use gave is kept
 * apart in `gained`.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int junk = 1;
constexpr int unusable = 2;
constexpr int elixir = 21;
constexpr int box = 31;
constexpr int purse = 32;
constexpr int trialRank = 15;
constexpr int seal = 16;
constexpr int brannoc = 101;

/// A newcomer at level 1, whose heroes may reach level 3, and whose client records what the
/// sandbox tells it of the bag, the silver, the heroes and the rank.
class ItemsTest : public testing::Test, public SandboxClient {
 protected:
  ItemsTest() {
    sheets.add(SheetPartnerInfoData{.RoleId = brannoc, .InitStarLevel = 1});
    // UseEffect picks what a use does, and UseArg1 is its measure: 1 gives a hero that much
    // experience, 2 and 3 give the reward rows with that ID, and 4 raises the rank to that level.
    sheets.add<SheetItemData>({{.ID = junk, .SellMoney = 200},
                               {.ID = unusable, .SellMoney = 0},
                               {.ID = elixir, .SellMoney = 40, .UseEffect = 1, .UseArg1 = 60},
                               {.ID = box, .UseEffect = 3, .UseArg1 = 700},
                               {.ID = purse, .UseEffect = 2, .UseArg1 = 701},
                               {.ID = trialRank, .UseEffect = 4, .UseArg1 = 1},
                               {.ID = seal, .UseEffect = 4, .UseArg1 = 3}});
    // Rows that share an ID form one bundle, so a box gives 500 silver and two of the junk item.
    sheets.add<SheetRewardData>({{.ID = 700, .rewardType = 1, .RewardNum = 500},
                                 {.ID = 700, .rewardType = 7, .RewardId = junk, .RewardNum = 2},
                                 {.ID = 701, .rewardType = 2, .RewardNum = 7}});
    sheets.add(SheetRoleLevelData{.Level = 1, .PartnerLevel = 3});
    // Level 4 has a row as well, so that it is the cap of 3 that stops a hero, not the end of the
    // table.
    sheets.add<SheetPartnerLevelUpData>({{.Level = 1, .NeedExp = 100},
                                         {.Level = 2, .NeedExp = 100},
                                         {.Level = 3, .NeedExp = 100},
                                         {.Level = 4, .NeedExp = 100}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveItems(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_UpdatedPartnerExp(owner, [this](int roleId, int level, int exp) {
      pushes.push_back(fmt::format("hero {} {} {}", roleId, level, exp));
    });
    rpc->handle_VipLevelUpdated(
        owner, [this](int level) { pushes.push_back(fmt::format("vip {}", level)); });
  }

  // Adds to what the bag holds, then forgets the pushes so far, including those of an earlier
  // step, so that a test sees only what its own calls cause.
  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

  // Returns the reply's code, or -100 if none came. `gained` changes only when a reply arrives,
  // and lists type, argument and number for each resource.
  int use(int itemId, int count, int target = 0) {
    int code = -100;
    rpc->UseItem(itemId, count, target)
        .callback(owner, [&](int result, const RecordList<ResourceDB>& given) {
          code = result;
          gained.clear();
          for (const auto& resource : given)
            gained.push_back(fmt::format("{} {} {}", resource->Type.value(), resource->Arg.value(),
                                         resource->Num.value()));
        });
    flush();
    return code;
  }

  // The reply is the silver paid, with no separate code: 0 stands for a refusal, and -100 here for
  // no reply.
  int sell(int itemId, int count) {
    int silver = -100;
    rpc->SellItem(itemId, count).callback(owner, [&](int paid) { silver = paid; });
    flush();
    return silver;
  }

  Role& brannocsRecord() { return *visit->character->roles.front(); }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
  std::vector<std::string> gained;
};

TEST_F(ItemsTest, ASalePaysTheItemsSilverForEachAndRefusesWhatCannotBeSold) {
  hold(junk, 7);
  hold(unusable, 3);
  // 7 x 200 = 1400. The bag's push, with none left, comes before the silver's.
  EXPECT_EQ(sell(junk, 7), 1400);
  EXPECT_THAT(pushes, ElementsAre("bag 1 0", "silver 1400"));

  pushes.clear();
  hold(junk, 2);
  // In turn: more than the two held, none, a negative count, an item that is held but has no
  // price, and an item that no sheet knows.
  for (const auto& [item, count] : std::vector<std::pair<int, int>>{
           {junk, 3}, {junk, 0}, {junk, -1}, {unusable, 1}, {404, 1}}) {
    SCOPED_TRACE(fmt::format("{} of {}", count, item));
    EXPECT_EQ(sell(item, count), 0);
  }
  EXPECT_TRUE(pushes.empty());
  EXPECT_EQ(visit->countOf(junk), 2);
  EXPECT_EQ(player().Money, 1400);
}

TEST_F(ItemsTest, ExperienceItemsRaiseAHeroUpToTheCapWhereTheBarFills) {
  hold(elixir, 10);
  EXPECT_EQ(use(elixir, 2, brannoc), 0);
  // Two elixirs give 2 x 60 = 120: 100 lift the hero from level 1 to 2, and 20 stay in the bar.
  EXPECT_THAT(pushes, ElementsAre("bag 21 8", "hero 101 2 20"));
  EXPECT_THAT(gained, ElementsAre("5 0 120"));

  // 20 + 360 would reach level 5 but for the cap of 3: the rest of the experience is lost.
  pushes.clear();
  EXPECT_EQ(use(elixir, 6, brannoc), 0);
  // Three elixirs would have done, as 20 + 180 fills levels 2 and 3, yet all six are taken.
  EXPECT_THAT(pushes, ElementsAre("bag 21 2", "hero 101 3 100"));
  EXPECT_EQ(use(elixir, 1, brannoc), -4) << "at the cap with a full bar";
  EXPECT_EQ(visit->countOf(elixir), 2);

  // The hero is still at the cap, so -2 rather than -4 shows that the count is checked first.
  EXPECT_EQ(use(elixir, 3, brannoc), -2) << "more than held";
  EXPECT_EQ(use(elixir, 1, 999), -3) << "a hero not in the band";
  EXPECT_EQ(use(elixir, 0, brannoc), -1);
  EXPECT_EQ(use(junk, 1), -1) << "an item without use";
  EXPECT_EQ(brannocsRecord().Level, 3);
}

TEST_F(ItemsTest, BoxesAndPursesGiveTheirBundleForEachOpened) {
  hold(box, 2);
  hold(purse, 1);
  EXPECT_EQ(use(box, 2), 0);
  EXPECT_THAT(gained, ElementsAre("1 0 500", "7 1 2", "1 0 500", "7 1 2"));
  // Both boxes leave the bag in one push, then are opened one after the other, so silver and junk
  // rise in two steps: 500 and 2, then 1000 and 4. `gained` likewise lists the bundle twice
  // instead of adding it up.
  EXPECT_THAT(pushes, ElementsAre("bag 31 0", "silver 500", "bag 1 2", "silver 1000", "bag 1 4"));
  EXPECT_EQ(use(purse, 1), 0);
  EXPECT_THAT(gained, ElementsAre("2 0 7"));
  EXPECT_EQ(use(purse, 1), -2) << "none left";
}

TEST_F(ItemsTest, ARankItemRaisesTheRankOnlyAboveTheOneHeld) {
  hold(trialRank, 2);
  hold(seal, 2);
  EXPECT_EQ(use(trialRank, 1), 0);
  EXPECT_THAT(pushes, ElementsAre("bag 15 1", "vip 1"));
  // One trial item is still held, so the refusal comes from the rank, not from an empty bag.
  EXPECT_EQ(use(trialRank, 1), -5) << "the trial is for those without a rank";
  // Two are asked for, but the first already brings rank 3, so the second stays in the bag.
  EXPECT_EQ(use(seal, 2), 0);
  EXPECT_EQ(player().VipLevel, 3);
  EXPECT_EQ(use(seal, 1), -5) << "no higher than held";
  EXPECT_EQ(visit->countOf(seal), 1) << "one seal raises the rank";
}

}  // namespace
}  // namespace pelor::sandbox
