/*
 * Checks how a player backs champions with flowers and is paid for it. The tests set the clock
 * with at(), then call the server through the fixture, whose helpers flush before they return the
 * answer. A support's combatResult is 0 until its bout is decided, then 1 for won or 2 for lost,
 * so the clock must pass the evening's bouts before results are read or rewards claimed. Entries
 * 2n and 2n+1 of the bracket are a pair.
 */
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/records/ResourceDB.h"
#include "tests/tools/sandbox/KingWarTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

TEST_F(KingWarTest, AFlowerTakesARoseAndBacksOnePairOnceWhileItsStageTakesThem) {
  at(24, 10);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  const int before = champions[0]->flowerNum;
  EXPECT_NE(sendFlower(32, champions[0]->Id), 0) << "without a rose";
  visit->addItem(flowerItem, 3);
  EXPECT_NE(sendFlower(16, champions[0]->Id), 0) << "not the stage of the hour";
  EXPECT_EQ(sendFlower(32, champions[0]->Id), 0);
  EXPECT_NE(sendFlower(32, champions[1]->Id), 0) << "the same pair";
  EXPECT_EQ(sendFlower(32, champions[2]->Id), 0);
  // Three roses less the two flowers accepted: the refusals in between cost none.
  EXPECT_EQ(visit->countOf(flowerItem), 1);
  EXPECT_EQ(bracket().second[0]->flowerNum, before + 1);
  const auto sent = supports();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->combatResult, 0) << "not decided yet";

  at(24, 22, 1);
  // One rose is left and champion 4 is of a pair not yet backed, so only the closed stage can
  // refuse this flower.
  EXPECT_NE(sendFlower(32, champions[4]->Id), 0) << "its bouts are over";
  const auto decided = bracket().second;
  for (const auto& support : supports()) {
    // A champion's stage stays at 32 if it lost its first bout and drops to 16 once it wins.
    const bool won = decided[support->Id == champions[0]->Id ? 0 : 2]->stage < 32;
    EXPECT_EQ(support->combatResult, won ? 1 : 2);
  }
}

// A decided support pays, more for a champion who won, and the rules say what each pays.
TEST_F(KingWarTest, ADecidedSupportPaysWonOrLostAsTheRulesTell) {
  at(24, 10);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  visit->addItem(flowerItem, 16);
  // One flower for the first of each pair, indices 0, 2, up to 30, uses up the 16 roses.
  for (std::size_t pair = 0; pair < 16; ++pair) {
    ASSERT_EQ(sendFlower(32, champions[2 * pair]->Id), 0);
  }
  at(24, 22, 1);
  std::map<int, std::set<int>> silverBy;
  for (const auto& support : supports()) {
    int code = -100;
    int silver = 0;
    rpc->KingWarRequestSupportReward(32, support->Id)
        .callback(owner, [&](int result, const RecordList<ResourceDB>& rewards) {
          code = result;
          for (const auto& reward : rewards) {
            if (reward->Type == Enums::eResourceType_Money) silver += reward->Num;
          }
        });
    flush();
    EXPECT_EQ(code, 0) << "won or lost, a decided support is claimed";
    // A set keeps distinct sums only, so one entry per result means that all supports with that
    // result paid alike.
    silverBy[support->combatResult].insert(silver);
  }
  ASSERT_EQ(silverBy.size(), 2u) << "some of the backed won and some lost";
  const std::string rules = Lang::KingCombatRules();
  for (const auto& [result, silver] : silverBy) {
    ASSERT_EQ(silver.size(), 1u);
    EXPECT_THAT(rules, testing::HasSubstr(std::to_string(*silver.begin()) + " silver"))
        << (result == 1 ? "won" : "lost");
  }
  EXPECT_GT(*silverBy[1].begin(), *silverBy[2].begin());
}

// A war's flowers, supports and claims are its own: last month's show between wars, and the next
// war begins without them.
TEST_F(KingWarTest, AWarsFlowersAndSupportsAreThoseOfThatWar) {
  at(24, 10);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  visit->addItem(flowerItem, 2);
  ASSERT_EQ(sendFlower(32, champions[0]->Id), 0);
  const int backed = bracket().second[0]->flowerNum;
  at(31, 12);
  EXPECT_EQ(supports().size(), 1u) << "between wars, the last war's";
  at(24, 10, 0, 2);
  EXPECT_THAT(supports(), testing::IsEmpty());
  EXPECT_EQ(sendFlower(32, champions[0]->Id), 0) << "a new war's pair";
  // Each war adds one flower to the same starting count; had last month's been kept, this would be
  // backed + 1.
  EXPECT_EQ(bracket().second[0]->flowerNum, backed);
  EXPECT_EQ(supports().size(), 1u);
}

TEST_F(KingWarTest, TheVeteranHasBackedEachStageSoFarAndANewcomerNone) {
  at(26, 23);
  EXPECT_TRUE(supports().empty());
  // The same visit now asks as the veteran, so the supports that follow are the veteran's.
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const auto backed = supports();
  ASSERT_EQ(backed.size(), 4u) << "the stages of 32 to 4";
  EXPECT_NE(backed[0]->combatResult, 0);
  EXPECT_NE(backed[2]->combatResult, 0);
  EXPECT_EQ(backed[3]->combatResult, 0) << "the stage of four fights tomorrow";
}

}  // namespace
}  // namespace pelor::sandbox
