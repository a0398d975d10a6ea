/*
 * Raises a hero's talents as a client would and checks the answer, the price paid and the codes of
 * refusal. The fixture writes a small talent tree and its prices into the sheets, gives the player
 * one hero and records bag and silver pushes in the order they come. Tests stock the bag with
 * hold, call raise, and read its answer as a code followed by the node's level.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleTalentExpendData.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int brannoc = 101;
constexpr int soulOfBrannoc = 3101;
constexpr int talentStone = 14;

/// Brannoc at level 8, whose tree has a first node, a second that follows it from level 8, and a
/// third that can never be learnt; the second level also takes a soul stone.
class RoleTalentsTest : public testing::Test, public SandboxClient {
 protected:
  RoleTalentsTest() {
    sheets.add<SheetPartnerInfoData>(
        {{.RoleId = brannoc, .SoulStoneID = soulOfBrannoc, .TalentGroupId = 1}});
    // An OpenLevel of 0 does not mean open from the start: the third node answers -2 to a hero of
    // level 8.
    sheets.add<SheetRoleTalentGroupData>(
        {{.GroupId = 1, .Position = 1, .OpenLevel = 4, .Consumption = 1, .BaseMoney = 100},
         {.GroupId = 1,
          .Position = 2,
          .OpenLevel = 8,
          .FrontTalentPos = 1,
          .Consumption = 1,
          .BaseMoney = 100},
         {.GroupId = 1, .Position = 3, .OpenLevel = 0, .Consumption = 1, .BaseMoney = 100}});
    // The first level costs 2 stones and 100 silver, the second 4 stones, 200 silver and, through
    // Num4, one soul stone of the hero's own. There is no row for a third level, so 2 is the top.
    sheets.add<SheetRoleTalentExpendData>(
        {{.Level = 1, .ExpendId1 = talentStone, .Num1 = 2},
         {.Level = 2, .ExpendId1 = talentStone, .Num1 = 4, .Num4 = 1}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    hero = newHero(brannoc);
    hero->Level = 8;
    visit->character->roles = {hero};
    player().Money = 1000;
    serveRoleTalents(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
  }

  // Clears the pushes after the flush, so that those of the stocking do not mix with those of a
  // later raise. A negative count takes items away.
  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

  std::string raise(int roleId, int pos) {
    // Stays if no answer comes, and matches no expected result.
    std::string answer = "none";
    rpc->PartnerUpgradeTalent(roleId, pos).callback(owner, [&](int result, int level) {
      answer = fmt::format("{} {}", result, level);
    });
    flush();
    return answer;
  }

  // Each pair holds a position and its level; a node that was never raised has no pair and counts
  // as level 0.
  int levelOf(int position) const {
    for (const auto& pair : hero->RoleTalentList) {
      if (pair->iVal1 == position) return pair->iVal2;
    }
    return 0;
  }

  test::TestSheets sheets;
  Ref<Role> hero;
  std::vector<std::string> pushes;
};

TEST_F(RoleTalentsTest, ALevelTakesItsMaterialsTheHerosSoulStonesAndSilver) {
  hold(talentStone, 6);
  hold(soulOfBrannoc, 1);
  EXPECT_EQ(raise(brannoc, 1), "0 1");
  EXPECT_THAT(pushes, ElementsAre("silver 900", "bag 14 4"));
  pushes.clear();
  EXPECT_EQ(raise(brannoc, 1), "0 2");
  EXPECT_THAT(pushes, ElementsAre("silver 700", "bag 14 0", "bag 3101 0"));
  EXPECT_EQ(levelOf(1), 2);
}

TEST_F(RoleTalentsTest, ARefusalSaysTheLevelAndTakesNothing) {
  hold(talentStone, 20);
  hold(soulOfBrannoc, 1);
  // The second node waits for the first; the first at level 1 then waits for the hero's level 8.
  EXPECT_EQ(raise(brannoc, 2), "-4 0");
  EXPECT_EQ(raise(brannoc, 3), "-2 0");
  EXPECT_EQ(raise(brannoc, 10), "-1 0");
  EXPECT_EQ(raise(102, 1), "-1 0");
  // At level 7 the second node answers -2, where at level 8 it answered -4: the hero's level is
  // checked before the node in front.
  hero->Level = 7;
  EXPECT_EQ(raise(brannoc, 2), "-2 0");
  EXPECT_EQ(raise(brannoc, 1), "0 1");
  EXPECT_EQ(raise(brannoc, 1), "-5 1");
  hero->Level = 8;
  // One silver short of the second level's 200, with stones and soul stone at hand, so that silver
  // is the one thing missing.
  player().Money = 199;
  EXPECT_EQ(raise(brannoc, 1), "-7 1");
  player().Money = 1000;
  hold(soulOfBrannoc, -1);
  EXPECT_EQ(raise(brannoc, 1), "-6 1");
  hold(soulOfBrannoc, 1);
  EXPECT_EQ(raise(brannoc, 1), "0 2");
  pushes.clear();
  // A level this high rules out -5, which leaves the missing third row as the cause of -3.
  hero->Level = 99;
  EXPECT_EQ(raise(brannoc, 1), "-3 2");
  EXPECT_THAT(pushes, IsEmpty());
}

}  // namespace
}  // namespace pelor::sandbox
