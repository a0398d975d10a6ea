/*
 * Tests the sandbox's investment fund as a client meets it: rows are bought by rpc and offers
 * arrive as pushes. The fixture serves the fund to a new character and enters it, and the tests
 * then alter the player's record or move the world's clock. Replies and pushes are looked at only
 * after a flush.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/sheets/SheetVipMsgData.h"
#include "game/records/InvestDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/Player.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

/// The fund's first row, and the second, which asks for VIP 9: vip, cost, least, most.
constexpr int firstRow[] = {0, 500, 800, 1500};
constexpr int vipRow[] = {9, 1000, 1600, 3200};

class InvestTest : public testing::Test, public SandboxClient {
 protected:
  InvestTest() {
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveInvest(*visit);
    enterInvest(*visit);
    // Well above the costs of 500 and 1000, so that a lack of gold does not decide a purchase.
    player().Gold = 10'000;
  }

  int buy(const int (&row)[4]) {
    // No answer of the fund is expected to be -100, so a reply that never came cannot pass for the
    // 0 of a success.
    int code = -100;
    rpc->GetInvestReward(row[0], row[1], row[2], row[3])
        .callback(owner, [&](int result, const Ref<InvestDB>&) { code = result; });
    flush();
    return code;
  }

  test::TestRuntime runtime;
};

TEST_F(InvestTest, ARowThatAsksForAVipLevelTakesTheLevelInForceALimitedOneWhileItLasts) {
  ASSERT_EQ(buy(firstRow), 0);
  struct Case {
    int vip;
    int limitedVip;
    int limitedFor;
    bool buys;
  };
  // A limited level of 9 with an hour left buys beside an own level of 0, but not beside one of 5;
  // nor does it buy a second after its end.
  for (const auto& c : {Case{8, 0, 0, false}, Case{0, 9, -1, false}, Case{5, 9, 3600, false},
                        Case{0, 9, 3600, true}, Case{9, 0, 0, true}}) {
    player().VipLevel = c.vip;
    player().LimtVipLevel = c.limitedVip;
    player().VipLimtEndTime = world.now() + c.limitedFor;
    // Keeps the first row's purchase and drops the second's, so that an earlier case cannot affect
    // a later one.
    player().InvestInfo.resize(1);
    EXPECT_EQ(buy(vipRow) == 0, c.buys) << c.vip << " " << c.limitedVip << " " << c.limitedFor;
  }
}

TEST_F(InvestTest, AnOfferThatEndsWhileThePlayerIsInGivesWayToTheNextAtOnce) {
  std::vector<std::pair<int, int>> offers;
  rpc->handle_UpdateInvestInfo(owner, [&](const Ref<InvestInfoDB>& offer) {
    offers.emplace_back(offer->start_time.value(), offer->end_time.value());
  });
  const int end = visit->character->investEnd;
  // The clock's readings are in seconds and advance takes milliseconds. This stops one second
  // short of the end, where no offer may come yet; the product is made in 64 bits so that it
  // cannot overflow an int.
  world.advance(std::int64_t{end - world.now() - 1} * 1000);
  flush();
  EXPECT_THAT(offers, testing::IsEmpty());
  world.advance(1000);
  flush();
  EXPECT_THAT(offers, testing::ElementsAre(std::pair{end, end + 2 * 60 * 60}));
}

// The perks of the level that a row asks for name the fund, so a player knows what it opens.
TEST_F(InvestTest, TheVipLevelThatARowAsksForNamesTheFundAmongItsPerks) {
  std::vector<int> levels;
  rpc->handle_UpdateInvestInfo(owner, [&](const Ref<InvestInfoDB>& offer) {
    for (const auto& row : offer->infos)
      if (row && row->vip_level > 0) levels.push_back(row->vip_level);
  });
  // Entering again sends the offer to the handler that was set just above.
  enterInvest(*visit);
  flush();
  // Exactly one row may ask for a level, and it must be the 9 that the other tests buy with.
  ASSERT_THAT(levels, testing::ElementsAre(vipRow[0]));
  const test::TestContent content;
  std::vector<std::string> perks;
  for (const auto& line : SheetVipMsgData::findByLevel(vipRow[0])) perks.push_back(line->RomMsg);
  EXPECT_THAT(perks, testing::Contains(testing::HasSubstr("investment fund")));
}

}  // namespace
}  // namespace pelor::sandbox
