/*
 * Drives the growth fund, the welfare tiers that open with its buyers, and the homecoming event
 * through a client's calls, and checks the answers and the server's pushes. The fixture fills
 * small sheets, places the clock and turns the pushes it handles into short texts, so that a test
 * can compare their order. Answers and pushes are read after flush(), and world.advance() makes
 * the days go by. Tests write straight to the player, the character or world.welfare to reach a
 * state without playing up to it.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetBuyFundConditionsData.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, as world.now() and the event's span are; world.advance() takes milliseconds, hence
// the factor of 1000 in its calls.
constexpr int oneDay = 24 * 60 * 60;

/// A newcomer of a server where ten others own the fund and fifty players came home.
class WelfareTest : public testing::Test, public SandboxClient {
 protected:
  WelfareTest() {
    sheets.add(SheetBuyFundConditionsData{.RechargeGold = 300, .CostGold = 250});
    sheets.add<SheetGrowthFundRewardData>({{.ID = 1, .RewardLevel = 1, .RewardGold = 100},
                                           {.ID = 2, .RewardLevel = 30, .RewardGold = 400}});
    sheets.add<SheetWelfareRewardData>(
        {{.ID = 1, .PeopleNum = 11, .RewardId = 5}, {.ID = 2, .PeopleNum = 12, .RewardId = 5}});
    sheets.add(SheetRewardData{.ID = 5, .rewardType = 1, .RewardId = 0, .RewardNum = 700});
    // Items 22, 14 and 23 are the gifts of the first, second and third day; 22 is also the
    // server's reward at fifty returners.
    sheets.add<SheetItemData>({{.ID = 14}, {.ID = 22}, {.ID = 23}});
    // An hour past a midnight of the server.
    const std::int64_t now = world.nowMillis();
    // What is left of the day plus one hour: at 10:00 that is 14 + 1 = 15 hours, which leads to
    // 01:00 of the next day. Exactly at midnight it is 25 hours.
    world.clockOffsetMillis = oneDay * 1000LL - now % (oneDay * 1000LL) + 3'600'000;
    world.welfare.otherFundBuyers = 10;
    world.welfare.returners = 50;
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveWelfare(*visit);
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("item {}", item->Id.value()));
    });
    rpc->handle_UpdateActivityBackInfo(
        owner, [this](const Ref<ActivityBackDB>& event, int isReturner, int isDue) {
          // The span is written only as whether it is positive, so the text is the same on any
          // date; the times themselves go to spans.
          pushes.push_back(fmt::format("event {} days {} returner {} due {}",
                                       event->EndTime - event->StartTime > 0,
                                       event->DayReward.size(), isReturner, isDue));
          described = event->Describe;
          spans.emplace_back(event->StartTime.value(), event->EndTime.value());
        });
    rpc->handle_UpdateActivityState(
        owner, [this](int isDue) { pushes.push_back(fmt::format("due {}", isDue)); });
  }

  // Sends a call and gives the first value of its answer, the result code; the trailing pack takes
  // whatever else the answer carries. No answer leaves -100, which equals neither 0 nor -1. The
  // flush comes before the return because the callback writes to a local.
  template <class Call>
  int result(Call call) {
    int code = -100;
    call.callback(owner, [&](int result, auto&&...) { code = result; });
    flush();
    return code;
  }

  int buyers() {
    int count = -1;
    rpc->GetBuyFundPeopleNum().callback(owner, [&](int, int number) { count = number; });
    flush();
    return count;
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> pushes;
  std::string described;
  std::vector<std::pair<int, int>> spans;
};

TEST_F(WelfareTest, TheFundIsSoldOnceAfterTheRechargeForItsPriceAndRaisesTheBuyers) {
  player().Gold = 1000;
  player().TotalRecharge = 299;
  EXPECT_EQ(result(rpc->BuyGrowthFund()), -1) << "short of the recharge";
  // Exactly the 300 asked for is enough, so the next refusal is for gold alone: 249 against a
  // price of 250.
  player().TotalRecharge = 300;
  player().Gold = 249;
  EXPECT_EQ(result(rpc->BuyGrowthFund()), -1) << "short of gold";
  player().Gold = 1000;
  EXPECT_EQ(buyers(), 10);
  EXPECT_EQ(result(rpc->BuyGrowthFund()), 0);
  EXPECT_TRUE(player().IsBuyGrowthFund);
  EXPECT_THAT(pushes, ElementsAre("gold 750"));
  EXPECT_EQ(result(rpc->BuyGrowthFund()), -1) << "bought already";
  EXPECT_EQ(buyers(), 11);
}

TEST_F(WelfareTest, PaymentsNeedTheFundAndTheLevelAndArePaidOnce) {
  player().Level = 29;
  EXPECT_EQ(result(rpc->GetGrowthFundReward(1)), -1) << "no fund";
  player().IsBuyGrowthFund = true;
  int gold = 0;
  // Called without result(), which would drop the second value, the gold paid.
  rpc->GetGrowthFundReward(1).callback(owner, [&](int, int paid) { gold = paid; });
  flush();
  EXPECT_EQ(gold, 100);
  EXPECT_EQ(result(rpc->GetGrowthFundReward(1)), -1) << "paid already";
  EXPECT_EQ(result(rpc->GetGrowthFundReward(2)), -1) << "below the level";
  EXPECT_EQ(result(rpc->GetGrowthFundReward(9)), -1) << "no such payment";
  EXPECT_THAT(player().GrowthFundProgress, ElementsAre(1));
  EXPECT_THAT(pushes, ElementsAre("gold 100"));
}

TEST_F(WelfareTest, AWelfareTierNeedsItsBuyersButNoFundOfTheClaimer) {
  EXPECT_EQ(result(rpc->GetWelfareReward(1)), -1) << "ten buyers";
  // The eleventh buyer is one of the others, so the first tier opens while the claimer still owns
  // no fund; the second needs twelve.
  world.welfare.otherFundBuyers = 11;
  EXPECT_EQ(result(rpc->GetWelfareReward(1)), 0);
  EXPECT_EQ(result(rpc->GetWelfareReward(1)), -1) << "claimed already";
  EXPECT_EQ(result(rpc->GetWelfareReward(2)), -1);
  EXPECT_THAT(player().WelfareProgress, ElementsAre(1));
  EXPECT_THAT(pushes, ElementsAre("silver 700"));
}

TEST_F(WelfareTest, AReturnerTakesOneDayADayAndANewcomerNone) {
  enterWelfare(*visit);
  flush();
  EXPECT_THAT(pushes, ElementsAre("event true days 3 returner 0 due 0"));
  // The newcomer reads the event too: it is not greeted as one come back, but told whom the days'
  // gifts are for.
  EXPECT_THAT(described, testing::HasSubstr("level 20 or more back after 30 days away"));
  EXPECT_THAT(described, testing::Not(testing::HasSubstr("Welcome back")));
  pushes.clear();
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), -1) << "no returner";

  // Only the flag changes, with no new entry: the claim goes by its value at that moment.
  visit->character->homecoming.returner = 1;
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), -1) << "taken today";
  EXPECT_EQ(player().ActivityBackGetDayRewardDays, 1);
  world.advance(oneDay * 1000LL);
  flush();
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
  world.advance(oneDay * 1000LL);
  flush();
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
  world.advance(oneDay * 1000LL);
  flush();
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), -1) << "all three days taken";
  // A due push follows each gift as the day turns: 1 while another gift is left, 0 once the third
  // has been taken.
  EXPECT_THAT(pushes, ElementsAre("item 22", "due 1", "item 14", "due 1", "item 23", "due 0"));
}

// The event's end stands where it is as the days go by, and the next one begins there: an end
// counted from today moved on a day with every day.
TEST_F(WelfareTest, TheHomecomingRunsTwoWeeksFromAMondayAndItsEndStaysAsTheDaysGoBy) {
  std::vector<std::pair<int, int>> seen;
  for (int day = 0; day < 16; ++day) {
    // The advance of the round before may already have pushed the next homecoming to this visit.
    // It is delivered and dropped here, so that the one span counted below comes from this entry.
    flush();
    spans.clear();
    enterWelfare(*visit);
    flush();
    ASSERT_EQ(spans.size(), 1U);
    const auto [start, end] = spans.front();
    EXPECT_EQ(end - start, 14 * oneDay);
    // Day 0 of the Unix epoch was a Thursday, so Mondays are days 4, 11, 18 and so on: (4 + 3) % 7
    // = 0.
    EXPECT_EQ((start / oneDay + 3) % 7, 0) << "a Monday";
    EXPECT_LE(start, world.now());
    EXPECT_LT(world.now(), end);
    // Keeps a span only when it differs from the last one, so that seen lists homecomings and not
    // days.
    if (seen.empty() || seen.back() != spans.front()) seen.push_back(spans.front());
    world.advance(oneDay * 1000LL);
  }
  ASSERT_EQ(seen.size(), 2U) << "sixteen days see two homecomings";
  EXPECT_EQ(seen[1].first, seen[0].second);
}

// A player in the game as a homecoming ends hears of the next one then, not at their next entry.
TEST_F(WelfareTest, APlayerInTheGameAsTheHomecomingEndsHearsOfTheNextOne) {
  enterWelfare(*visit);
  flush();
  ASSERT_EQ(spans.size(), 1U);
  const int end = spans.front().second;
  // Stops one second before the end; the further 1000 milliseconds then reach it.
  world.advance((std::int64_t{end} - world.now() - 1) * 1000);
  flush();
  EXPECT_EQ(spans.size(), 1U) << "nothing before the end";
  world.advance(1000);
  flush();
  ASSERT_EQ(spans.size(), 2U);
  EXPECT_EQ(spans[1], std::pair(end, end + 14 * oneDay));
  // The visit entered just once, so the turn that brought the second homecoming must also lead to
  // the third.
  world.advance(14LL * oneDay * 1000);
  flush();
  ASSERT_EQ(spans.size(), 3U) << "and the one after it";
  EXPECT_EQ(spans[2].first, end + 14 * oneDay);
}

// The rewards taken of one homecoming are not the next one's: as it begins, the days' count and the
// server's rewards start again, told before the next homecoming to a player away at the next entry,
// and to one in the game at the turn.
TEST_F(WelfareTest, TheRewardsTakenOfAHomecomingGoAsTheNextBegins) {
  rpc->handle_CleanActivityBackInfo(owner, [this] { pushes.push_back("clean"); });
  visit->character->homecoming.returner = 1;
  // Hands over the pushes gathered so far and leaves the list empty. Bare due pushes are dropped,
  // since the days going by send them too; an event's text also holds a due value but begins
  // otherwise, so it stays.
  const auto toldOfTheHomecoming = [&] {
    flush();
    std::erase_if(pushes, [](const std::string& push) { return push.starts_with("due "); });
    return std::exchange(pushes, {});
  };
  // Away: two days taken, and the server's first reward.
  ASSERT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
  ASSERT_EQ(result(rpc->ActivityBackRequestServerRewards(50, 22)), 0);
  world.advance(oneDay * 1000LL);
  ASSERT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
  EXPECT_EQ(player().ActivityBackGetDayRewardDays, 2);
  pushes.clear();
  // Fourteen days are one whole homecoming, so this lands on the same day of the next one, and the
  // entry after it has to bring the news.
  world.advance(14LL * oneDay * 1000);
  enterWelfare(*visit);
  EXPECT_THAT(toldOfTheHomecoming(), ElementsAre("clean", "event true days 3 returner 1 due 1"));
  EXPECT_EQ(player().ActivityBackGetDayRewardDays, 0);
  EXPECT_THAT(player().ActivityBackServerReward, IsEmpty());

  // In the game: the first day and the server's reward are taken again of this homecoming.
  ASSERT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
  ASSERT_EQ(result(rpc->ActivityBackRequestServerRewards(50, 22)), 0);
  EXPECT_THAT(toldOfTheHomecoming(), ElementsAre("item 22", "item 22"));
  // No entry this time: the visit is still in the game from the one above, so the turn itself must
  // bring both pushes.
  world.advance(14LL * oneDay * 1000);
  EXPECT_THAT(toldOfTheHomecoming(), ElementsAre("clean", "event true days 3 returner 1 due 1"));
  EXPECT_EQ(player().ActivityBackGetDayRewardDays, 0);
  EXPECT_THAT(player().ActivityBackServerReward, IsEmpty());
  EXPECT_EQ(result(rpc->ActivityBackRequestDayRewards()), 0);
}

TEST_F(WelfareTest, EachServerRewardIsClaimedOnceFromItsCountWithoutBeingAReturner) {
  int count = -1;
  rpc->ActivityBackRequestBackPlayerNum().callback(owner, [&](int, int number) { count = number; });
  flush();
  EXPECT_EQ(count, 50);
  // The arguments are the returners needed and the item: 100 is more than the fifty there are, and
  // at fifty the item is 22, not 23.
  EXPECT_EQ(result(rpc->ActivityBackRequestServerRewards(100, 23)), -1) << "fifty came home";
  EXPECT_EQ(result(rpc->ActivityBackRequestServerRewards(50, 23)), -1) << "not offered";
  EXPECT_EQ(result(rpc->ActivityBackRequestServerRewards(50, 22)), 0);
  EXPECT_EQ(result(rpc->ActivityBackRequestServerRewards(50, 22)), -1) << "claimed already";
  ASSERT_EQ(player().ActivityBackServerReward.size(), 1U);
  EXPECT_EQ(player().ActivityBackServerReward[0]->iVal2, 22);
  EXPECT_THAT(pushes, ElementsAre("item 22"));
  EXPECT_THAT(unanswered, IsEmpty());
}

}  // namespace
}  // namespace pelor::sandbox
