/*
 * Buys arena challenges and silver through the sandbox's calls and checks that a day's allowance
 * follows the paid VIP level, or a limited one that has not run out. The fixture gives level 3 one
 * purchase of each kind and level 0 none. A table of levels is walked with one character, so its
 * counters and gold are set again for each case.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/WireInt.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/Player.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Arena.h"

namespace pelor::sandbox {
namespace {

/// A newcomer with gold, whose VIP level 3 would allow one arena purchase and one silver purchase a
/// day, where level 0 allows none.
class VipAllowancesTest : public testing::Test, public SandboxClient {
 protected:
  VipAllowancesTest() {
    sheets.add<SheetVipLevelData>(
        {{.Level = 0}, {.Level = 3, .BuyMoneyTime = 1, .ArenaResetTime = 1}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveArenaRanks(*visit);
    serveRecharge(*visit);
  }

  // A refusal and a missing answer both read as false, since times starts below zero.
  bool buysChallenges() {
    int times = -100;
    rpc->BuyArenaCombatTime().callback(owner, [&](int result) { times = result; });
    flush();
    return times > 0;
  }

  bool buysSilver() {
    int code = -100;
    rpc->BuyMoney(0).callback(owner,
                              [&](int result, const std::vector<WireInt>&) { code = result; });
    flush();
    return code == 0;
  }

  test::TestSheets sheets;
};

TEST_F(VipAllowancesTest, ThePurchasesOfADayCountALimitedVipLevelWhileItLasts) {
  struct Case {
    const char* what;
    int vip;
    int limitedVip;
    int limitedFor;
    bool allowed;
  };
  // limitedFor is in seconds from now: 3600 ends in an hour, -1 ended a second ago, and 0 ends at
  // this very moment, which already counts as ended.
  const Case cases[] = {
      {"no VIP level", 0, 0, 0, false},
      {"a limited level 3", 0, 3, 3600, true},
      {"a limited level 3 that has ended", 0, 3, -1, false},
      {"a paid level 3", 3, 0, 0, true},
      {"a paid level 0 beside a limited 3", 0, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().VipLevel = c.vip;
    player().LimtVipLevel = c.limitedVip;
    player().VipLimtEndTime = world.now() + c.limitedFor;
    player().ArenaResetCombatTime = 0;
    player().BoughtMoneyTime = 0;
    player().Gold = 1000;
    EXPECT_EQ(buysChallenges(), c.allowed);
    EXPECT_EQ(buysSilver(), c.allowed);
    EXPECT_FALSE(buysChallenges()) << "once a day";
    EXPECT_FALSE(buysSilver()) << "once a day";
  }
  EXPECT_TRUE(unanswered.empty());
}

}  // namespace
}  // namespace pelor::sandbox
