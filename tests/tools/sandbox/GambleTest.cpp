#include <gtest/gtest.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

constexpr int goldOnce = 2;
constexpr int refused = -1;

/// One character, played by the test, summoning with gold.
class GambleTest : public testing::Test, public SandboxClient {
 protected:
  GambleTest() {
    sheets.add<SheetPartnerInfoData>({{.RoleId = 104, .SoulStoneID = 3104, .InitStarLevel = 1},
                                      {.RoleId = 105, .SoulStoneID = 3105, .InitStarLevel = 1}});
    sheets.add(SheetItemData{.ID = 1, .Quality = 3});
    serveGamble(*visit);
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
  }

  /// Gives the result of the draw.
  int draw(int arg) {
    int code = -100;
    rpc->GambleParnter(arg).callback(
        owner, [&](int result, const RecordList<ResourceDB>& got, int, int, int, int) {
          code = result;
          for (const auto& resource : got) drawn.push_back(resource->Type);
        });
    flush();
    return code;
  }

  test::TestSheets sheets;
  /// The kinds of what the draws brought.
  std::vector<int> drawn;
};

TEST_F(GambleTest, AGoldSummonsMadeWhileTheFreeOneWaitsIsPaidAndCountsAsTheFirstPaid) {
  constexpr int paid = Player::Player_FirstState_GamblePartner_Gold;
  ASSERT_EQ(draw(goldOnce), 0);
  EXPECT_EQ(player().FirstState & paid, 0) << "the first was free";
  EXPECT_EQ(player().Money, 1000);

  EXPECT_EQ(draw(goldOnce), refused);
  EXPECT_EQ(player().FirstState & paid, 0) << "a refused draw is not paid";
  player().Gold = 288;
  ASSERT_EQ(draw(goldOnce), 0);
  EXPECT_EQ(player().Gold, 0);
  EXPECT_EQ(player().FirstState & paid, paid);
  EXPECT_EQ(player().Money, 2000);

  // The first, and the first paid, each bring a hero; the next paid one goods.
  player().Gold = 288;
  ASSERT_EQ(draw(goldOnce), 0);
  EXPECT_EQ(drawn, (std::vector<int>{Enums::eResourceType_PARTNER, Enums::eResourceType_PARTNER,
                                     Enums::eResourceType_Item}));
}

}  // namespace
}  // namespace pelor::sandbox
