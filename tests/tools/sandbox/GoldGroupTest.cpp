#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetGoldGroupData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

/// A character of the new players' server, who has gold to pay for joins.
class GoldGroupTest : public testing::Test, public SandboxClient {
 protected:
  GoldGroupTest() {
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveGoldGroup(*visit);
    player().Gold = 1000;
  }

  /// The result and the prize's type, or "none" for an empty list.
  std::string join(int group) {
    std::string answer = "unanswered";
    rpc->JoinGoldGroup(group).callback(owner, [&](int result,
                                                  const RecordList<ResourceDB>& prizes) {
      answer = std::to_string(result) + " " +
               (prizes.empty() || !prizes[0] ? "none" : std::to_string(prizes[0]->Type.value()));
    });
    flush();
    return answer;
  }

  /// The sample world's sheets, which hold the groups and their bundles.
  test::TestRuntime runtime;
  test::TestContent content;
};

TEST_F(GoldGroupTest, AJoinDrawsARowOfTheBundleAndIsRefusedOnceTheJoinsAreUsed) {
  // The golden circle's bundle begins with silver and gold; its first join draws the second row.
  EXPECT_EQ(join(1), "0 2");
  EXPECT_EQ(join(1), "0 7");
  EXPECT_EQ(join(1), "-1 none");
  EXPECT_EQ(join(99), "-1 none");
  // Two joins paid 100 each, and the first won 200.
  EXPECT_EQ(player().Gold.value(), 1000);
}

TEST_F(GoldGroupTest, ACountOfJoinsBelowZeroStillDrawsARowOfTheBundle) {
  // Counts are kept in the world file, which an older or a hand-edited world may hold below 0.
  const auto pair = player().GoldGroup.emplace_back(make<IntInt>());
  pair->iVal1 = 1;
  pair->iVal2 = -5;
  EXPECT_THAT(join(1), testing::StartsWith("0 "));
  EXPECT_EQ(pair->iVal2.value(), -4);
}

// A bundle's hero already owned is told as a hero with a count below 0, as every other reward path
// tells it, so that the rewards pop-up shows the soul stones that he became.
TEST(GoldGroupHeroTest, AHeroAlreadyOwnedIsToldAndGivenAsHisSoulStones) {
  test::TestRuntime runtime;
  test::TestSheets sheets;
  sheets.add(SheetGoldGroupData{.ID = 7, .JoinTime = 2, .DropId = 70});
  sheets.add(SheetRewardData{
      .ID = 70, .rewardType = Enums::eResourceType_PARTNER, .RewardId = 104, .RewardNum = 1});
  sheets.add(SheetPartnerInfoData{.RoleId = 104, .SoulStoneID = 3104, .InitStarLevel = 1});
  SandboxClient client;
  client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
  serveGoldGroup(*client.visit);
  std::vector<int> counts;
  for (int join = 0; join < 2; ++join) {
    client.rpc->JoinGoldGroup(7).callback(client.owner,
                                          [&](int result, const RecordList<ResourceDB>& prizes) {
                                            ASSERT_EQ(result, 0);
                                            ASSERT_EQ(prizes.size(), 1U);
                                            EXPECT_EQ(prizes[0]->Arg.value(), 104);
                                            counts.push_back(prizes[0]->Num.value());
                                          });
    client.flush();
  }
  EXPECT_EQ(counts, (std::vector<int>{1, -1}));
  EXPECT_EQ(client.visit->countOf(3104),
            ResourceDB::create(Enums::eResourceType_PARTNER, -1, 104)->changeDB()->Num.value());
}

}  // namespace
}  // namespace pelor::sandbox
