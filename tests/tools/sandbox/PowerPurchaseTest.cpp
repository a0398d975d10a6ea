#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/Player.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Events.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int tooPoor = -1;
constexpr int noneLeftToday = -2;
constexpr int portion = 120;
constexpr int plenty = 100'000;

/// A player who may buy power once a day at VIP level 0 and twelve times at level 3, and a client
/// that records what the sandbox tells it of gold, power and the purchases of the day.
class PowerPurchaseTest : public testing::Test, public SandboxClient {
 protected:
  PowerPurchaseTest() {
    sheets.add<SheetVipLevelData>(
        {{.Level = 0, .BuyPowerTime = 1}, {.Level = 3, .BuyPowerTime = 12}});
    sheets.add<SheetRoleLevelData>({{.Level = 1, .NeedExp = 10, .MaxPower = 60}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    servePlayer(*visit);
    // The day's counters begin as the player enters.
    startDay(*visit);
    player().Power = 10;
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { told.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_PowerUpdated(
        owner, [this](int power, int) { told.push_back(fmt::format("power {}", power)); });
    rpc->handle_BoughtPowerTimesUpdated(
        owner, [this](int times) { told.push_back(fmt::format("bought {}", times)); });
  }

  int buy() {
    int code = 99;
    rpc->BuyPower().callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  /// Buys until the sandbox refuses; the gold that each purchase cost, and the refusal's code.
  std::vector<int> buyAll(int& refusal) {
    std::vector<int> prices;
    for (int n = 0; n < 30; ++n) {
      const int gold = player().Gold;
      refusal = buy();
      if (refusal != 0) break;
      prices.push_back(gold - player().Gold);
    }
    return prices;
  }

  void discount(int action, int percent, int startsIn, int endsIn) {
    if (!world.timedEvents) world.timedEvents.emplace();
    const auto entry = world.timedEvents->discounts.emplace_back(make<DiscountActionDB>());
    entry->ActionId = action;
    entry->Discount = percent;
    entry->StartTime = world.now() + startsIn;
    entry->ExpireTime = world.now() + endsIn;
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> told;
};

// The day's Nth purchase costs 50 for the first two, 100 to the sixth, 200 to the tenth and 400
// after, as many a day as the VIP level allows, a limited level counting while it lasts.
TEST_F(PowerPurchaseTest, EachPurchaseOfTheDayCostsItsStepUntilTheVipLevelsCountIsUsedUp) {
  const std::vector<int> steps{50, 50, 100, 100, 100, 100, 200, 200, 200, 200, 400, 400};
  struct Case {
    const char* what;
    int vip;
    int limitedVip;
    int limitedFor;
    int allowed;
  };
  const Case cases[] = {
      {"VIP 0", 0, 0, 0, 1},
      {"VIP 3", 3, 0, 0, 12},
      {"a limited VIP 3", 0, 3, 3600, 12},
      {"a limited VIP 3 that has ended", 0, 3, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().VipLevel = c.vip;
    player().LimtVipLevel = c.limitedVip;
    player().VipLimtEndTime = world.now() + c.limitedFor;
    player().BoughtPowerTime = 0;
    player().Gold = plenty;
    player().Power = 10;
    int refusal = 0;
    const auto prices = buyAll(refusal);
    EXPECT_THAT(prices, ElementsAreArray(steps.begin(), steps.begin() + c.allowed));
    EXPECT_EQ(refusal, noneLeftToday);
    EXPECT_EQ(player().BoughtPowerTime, c.allowed) << "a refusal uses up nothing";
    EXPECT_EQ(player().Power, 10 + c.allowed * portion) << "kept past the maximum";
  }
  EXPECT_TRUE(unanswered.empty());
}

TEST_F(PowerPurchaseTest, APurchaseTellsTheGoldThePowerAndTheCountAndGoldShortBuysNothing) {
  player().Gold = 149;
  ASSERT_EQ(buy(), 0);
  EXPECT_THAT(told, ElementsAre("gold 99", fmt::format("power {}", 10 + portion), "bought 1"));
  told.clear();

  player().VipLevel = 3;
  ASSERT_EQ(buy(), 0);
  player().Gold = 99;
  EXPECT_EQ(buy(), tooPoor) << "the third costs 100";
  EXPECT_EQ(player().Gold, 99);
  EXPECT_EQ(player().BoughtPowerTime, 2);
  EXPECT_EQ(player().Power, 10 + 2 * portion);
}

// Only a discount of the power purchase in force lowers the price, rounded up.
TEST_F(PowerPurchaseTest, ADiscountOfThePowerPurchaseInForceLowersEachPriceRoundedUp) {
  player().VipLevel = 3;
  player().Gold = plenty;
  discount(Enums::DiscountAction_Money, 10, -60, 3600);
  discount(Enums::DiscountAction_BuyPower, 50, 60, 3600);  // not yet begun
  discount(Enums::DiscountAction_BuyPower, 85, -60, 3600);
  int refusal = 0;
  const auto prices = buyAll(refusal);
  EXPECT_THAT(prices, ElementsAre(43, 43, 85, 85, 85, 85, 170, 170, 170, 170, 340, 340));

  // Ended, the discount leaves the price whole.
  world.timedEvents->discounts.clear();
  discount(Enums::DiscountAction_BuyPower, 85, -3600, -1);
  const int gold = player().Gold;
  player().BoughtPowerTime = 0;
  ASSERT_EQ(buy(), 0);
  EXPECT_EQ(gold - player().Gold, 50);
}

// A purchase asked once the clock has passed the play day's turn begins the count again first,
// and tells it; the turn itself does, told without being asked.
TEST_F(PowerPurchaseTest, TheDaysTurnBeginsTheCountAgain) {
  player().Gold = plenty;
  ASSERT_EQ(buy(), 0);
  ASSERT_EQ(buy(), noneLeftToday);
  world.clockOffsetMillis += 24 * 3600 * 1000;
  told.clear();
  int gold = player().Gold;
  ASSERT_EQ(buy(), 0);
  EXPECT_EQ(gold - player().Gold, 50) << "the day's first";
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front(), "bought 0");
  EXPECT_EQ(told.back(), "bought 1");
  ASSERT_EQ(buy(), noneLeftToday);

  watchDay(*visit);
  told.clear();
  world.advance(nextPlayDayStartMillis(world) - world.nowMillis());
  flush();
  EXPECT_THAT(told, testing::Contains("bought 0"));
  EXPECT_EQ(player().BoughtPowerTime, 0);
  gold = player().Gold;
  ASSERT_EQ(buy(), 0);
  EXPECT_EQ(gold - player().Gold, 50);
}

}  // namespace
}  // namespace pelor::sandbox
