#include <chrono>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/RechargeOffers.h"

namespace pelor::sandbox {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Midnight (UTC) of Monday 15 January 2024, the week of the test's clock, and of the Friday and
/// the Monday after it.
constexpr int monday = 1'705'276'800;
constexpr int friday = monday + 4 * 86400;
constexpr int nextMonday = monday + 7 * 86400;
/// Midnight (UTC) of the 1st of January and of February 2024.
constexpr int january = 1'704'067'200;
constexpr int february = 1'706'745'600;

/// A newcomer in a world that moves by itself, on the test's clock, which starts at noon on that
/// Monday; its client notes the sales and the arena's log that it hears of.
class CalendarTest : public testing::Test, public SandboxClient {
 protected:
  CalendarTest() {
    world.movesByItself = true;
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    rpc->handle_UpdateDiscountShopInfo(owner, [this](const Ref<DiscountShopDB>& event) {
      std::string line =
          fmt::format("festival {} {}", event->StartTime.value(), event->EndTime.value());
      for (const auto& tier : event->ShopInfo) {
        if (tier) line += fmt::format(" {}", tier->Discount.value());
      }
      told.push_back(line);
    });
    rpc->handle_ClearDiscountShopInfo(owner, [this] { told.push_back("festival over"); });
    rpc->handle_UpdateGoldShopInfo(owner, [this](const Ref<GoldShopDB>& sale) {
      told.push_back(fmt::format("sale {} {} of {}", sale->StartTime.value(), sale->EndTime.value(),
                                 sale->Items.size()));
    });
    rpc->handle_ClearVipRechargeInfo(owner, [this] { told.push_back("vip goods cleared"); });
    rpc->handle_AddArenaMessage(
        owner, [this](const Ref<ArenaMessageDB>&) { told.push_back("challenged"); });
  }

  std::vector<std::string> heard() {
    flush();
    return std::exchange(told, {});
  }

  test::TestRuntime runtime;
  std::vector<std::string> told;
};

TEST_F(CalendarTest, TheWeekRunsItsEventsAndTheFestivalThenTheSaleAndBeginsAgain) {
  enterCalendar(*visit);
  // Its tiers' rates are whole tens, which the shop's pictures show, and there are two, as many as
  // the shop's hub has room for.
  EXPECT_THAT(heard(), ElementsAre(fmt::format("festival {} {} 80 50", monday, friday)));
  ASSERT_TRUE(world.timedEvents);
  EXPECT_EQ(world.timedEvents->questsStart, monday);
  EXPECT_EQ(world.timedEvents->questsEnd, nextMonday);

  // An entry again the same week opens nothing twice.
  enterCalendar(*visit);
  EXPECT_THAT(heard(), IsEmpty());

  world.advance(std::chrono::milliseconds(12h).count());
  EXPECT_THAT(heard(), IsEmpty());
  world.advance(std::chrono::milliseconds(72h).count());
  EXPECT_THAT(heard(),
              ElementsAre("festival over", fmt::format("sale {} {} of 8", friday, nextMonday)));

  // The sale ends as a sale of no times, and the next week begins anew.
  world.advance(std::chrono::milliseconds(72h).count());
  EXPECT_THAT(heard(), ElementsAre("sale 0 0 of 0", fmt::format("festival {} {} 80 50", nextMonday,
                                                                nextMonday + 4 * 86400)));
  EXPECT_EQ(world.timedEvents->questsStart, nextMonday);
}

// A world kept from an older sandbox may hold the week's festival or sale with other goods, such as
// an Elixir pair listed at 199 gold, or Elixirs at 30 a piece, where the market asks 20: at the
// next entry it opens again with the calendar's goods. A sale of the calendar's goods at other
// prices keeps what was bought of each, where a player who had bought the Elixirs could buy them
// all again, and so does one that held another good in some place, for the places of the same
// good. With the calendar's own goods it goes on as it was, with what was bought of it.
TEST_F(CalendarTest, AKeptFestivalOrSaleOfTheWeekWithOtherGoodsOpensAgainWithTheCalendars) {
  const auto festival = [&] { return visit->character->timedShops.discountShop; };
  const auto sale = [&] { return visit->character->timedShops.goldShop; };
  enterCalendar(*visit);
  ASSERT_THAT(heard(), ElementsAre(fmt::format("festival {} {} 80 50", monday, friday)));
  const int listed = festival()->ShopInfo[0]->Items[0]->ItemPrice.value();
  enterCalendar(*visit);
  EXPECT_THAT(heard(), IsEmpty());
  festival()->ShopInfo[1]->Items[0]->ItemPrice = 199;
  enterCalendar(*visit);
  EXPECT_THAT(heard(), ElementsAre(fmt::format("festival {} {} 80 50", monday, friday)));
  EXPECT_EQ(festival()->ShopInfo[1]->Items[0]->ItemPrice.value(), listed);

  world.advance(std::chrono::milliseconds(5 * 24h).count());
  ASSERT_THAT(heard(),
              ElementsAre("festival over", fmt::format("sale {} {} of 8", friday, nextMonday)));
  const int calendars = sale()->Items[0]->ItemPrice.value();
  const auto bought = player().GoldShopItemList.emplace_back(make<IntInt>());
  bought->iVal1 = 0;
  bought->iVal2 = 2;
  enterCalendar(*visit);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(player().GoldShopItemList.size(), 1U);
  sale()->Items[0]->ItemPrice = 30;
  enterCalendar(*visit);
  EXPECT_THAT(heard(), ElementsAre(fmt::format("sale {} {} of 8", friday, nextMonday)));
  EXPECT_EQ(sale()->Items[0]->ItemPrice.value(), calendars);
  ASSERT_EQ(player().GoldShopItemList.size(), 1U);
  EXPECT_EQ(player().GoldShopItemList[0]->iVal2.value(), 2);
  // An older sale held another good in one place: what was bought of the others stays bought.
  const auto alsoBought = player().GoldShopItemList.emplace_back(make<IntInt>());
  alsoBought->iVal1 = 4;
  alsoBought->iVal2 = 1;
  sale()->Items[0]->ItemId = sale()->Items[1]->ItemId.value();
  enterCalendar(*visit);
  EXPECT_THAT(heard(), ElementsAre(fmt::format("sale {} {} of 8", friday, nextMonday)));
  EXPECT_EQ(sale()->Items[0]->ItemPrice.value(), calendars);
  ASSERT_EQ(player().GoldShopItemList.size(), 1U);
  EXPECT_EQ(player().GoldShopItemList[0]->iVal1.value(), 4);
  EXPECT_EQ(player().GoldShopItemList[0]->iVal2.value(), 1);
  sale()->Items[4]->ItemId = sale()->Items[1]->ItemId.value();
  enterCalendar(*visit);
  EXPECT_THAT(heard(), ElementsAre(fmt::format("sale {} {} of 8", friday, nextMonday)));
  EXPECT_THAT(player().GoldShopItemList, IsEmpty());
}

// The market's sale comes with the gold shop's sale, from Friday to the week's end, and goes with
// the week: for four days its goods keep the list price. The gold shop's sale asks the market's
// sale prices, so the two run on the same days: a market at its list price on the sale's Friday
// asked a quarter more than the gold shop, and one on sale beside a gold shop at its list price a
// quarter less. The client lists a discount only while it is in force, so it is told again as the
// sale begins, with the player in.
TEST_F(CalendarTest, TheMarketsSaleRunsOnTheGoldShopSalesDaysAndGoesWithTheWeek) {
  std::vector<std::string> discounts;
  rpc->handle_UpdateDiscountActions(owner, [&](const RecordList<DiscountActionDB>& actions) {
    std::string line = "discounts";
    for (const auto& action : actions) {
      line += fmt::format(" {}:{}%{}-{}", action->ActionId.value(), action->Discount.value(),
                          action->StartTime.value(), action->ExpireTime.value());
    }
    discounts.push_back(line);
  });
  const auto market =
      fmt::format("discounts {}:80%{}-{}", Enums::DiscountAction_Money, friday, nextMonday);
  enterCalendar(*visit);
  enterEvents(*visit);
  flush();
  EXPECT_THAT(discounts, ElementsAre(market));
  ASSERT_TRUE(world.timedEvents);
  EXPECT_FALSE(world.timedEvents->discounts[0]->isActive(world.now()));

  discounts.clear();
  // Thursday, a minute before midnight, and Friday, a minute after.
  world.advance(std::chrono::milliseconds(3 * 24h + 12h - 1min).count());
  flush();
  EXPECT_THAT(discounts, IsEmpty());
  EXPECT_FALSE(world.timedEvents->discounts[0]->isActive(world.now()));
  world.advance(std::chrono::milliseconds(2min).count());
  flush();
  EXPECT_THAT(discounts, ElementsAre(market));
  EXPECT_TRUE(world.timedEvents->discounts[0]->isActive(world.now()));
  const auto& sale = visit->character->timedShops.goldShop;
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->StartTime.value(), friday);
  EXPECT_EQ(sale->EndTime.value(), nextMonday);

  discounts.clear();
  world.advance(std::chrono::milliseconds(3 * 24h).count());
  flush();
  EXPECT_THAT(discounts,
              ElementsAre(fmt::format("discounts {}:80%{}-{}", Enums::DiscountAction_Money,
                                      nextMonday + 4 * 86400, nextMonday + 7 * 86400)));
  EXPECT_FALSE(world.timedEvents->discounts[0]->isActive(world.now()));
}

// The harvest's bonus in the dungeons ends with the week's harvest festival, which the timed
// events' banner counts down: as the week turns with the player in, the groups are told again with
// the new week's end, not left ending at a time gone by.
TEST_F(CalendarTest, TheHarvestBonusEndsWithEachWeeksFestival) {
  constexpr int harvest = 4;
  test::TestSheets sheets;
  sheets.add<SheetActivityGroupData>({{.GroupId = harvest, .Type = 10}});
  std::vector<int> ends;
  rpc->handle_InitActivitys(owner, [&](const RecordList<ActivityGroupDB>& groups) {
    for (const auto& group : groups) {
      if (group->groupId == harvest) ends.push_back(group->ExpireTime);
    }
  });
  enterCalendar(*visit);
  tellActivities(*visit);
  flush();
  EXPECT_THAT(ends, ElementsAre(nextMonday));
  ends.clear();
  world.advance(std::chrono::milliseconds(7 * 24h).count());
  flush();
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back(), nextMonday + 7 * 86400);
}

// The week's gifts and the VIP event run with the week, the month's gifts with the month, and what
// the player has recharged, taken and bought in one period counts for none in the next.
TEST_F(CalendarTest, TheRechargeOffersRunWithTheWeekAndTheMonthAndCountAfreshInEach) {
  enterCalendar(*visit);
  enterRechargeOffers(*visit);
  heard();
  const auto& offers = world.rechargeOffers;
  ASSERT_TRUE(offers.weekGift && offers.monthGift);
  EXPECT_EQ(std::pair(offers.weekGift->start_time.value(), offers.weekGift->end_time.value()),
            std::pair(monday, nextMonday));
  EXPECT_EQ(std::pair(offers.monthGift->start_time.value(), offers.monthGift->end_time.value()),
            std::pair(january, february));
  EXPECT_EQ(std::pair(offers.vipStart, offers.vipEnd), std::pair(monday, nextMonday));

  noteOfferPurchase(*visit, 10, 300);
  for (const int type : {0, 1}) {
    const auto taken = player().WeekMonthGiftState.emplace_back(make<WeekMonthGiftStateDB>());
    taken->type = type;
    taken->target_num = 100;
  }
  const auto parts = [&] {
    return std::tuple(player().WeekRechargeNum.value(), player().MonthRechargeNum.value(),
                      player().WeekMonthGiftState.size(), player().VipRechargeProgress.size());
  };
  EXPECT_EQ(parts(), std::tuple(300, 300, 2U, 1U));
  // An entry again the same week begins nothing afresh.
  enterCalendar(*visit);
  enterRechargeOffers(*visit);
  EXPECT_EQ(parts(), std::tuple(300, 300, 2U, 1U));

  world.advance(std::chrono::milliseconds(7 * 24h).count());
  EXPECT_EQ(offers.weekGift->start_time, nextMonday);
  EXPECT_EQ(offers.vipStart, nextMonday);
  EXPECT_EQ(offers.monthGift->start_time, january);
  EXPECT_EQ(parts(), std::tuple(0, 300, 1U, 0U));
  EXPECT_THAT(heard(), testing::Contains("vip goods cleared"));
  EXPECT_EQ(player().WeekMonthGiftState[0]->type, 1);

  // Monday the 29th, and then the 1st of February.
  world.advance(std::chrono::milliseconds(10 * 24h).count());
  EXPECT_EQ(offers.monthGift->start_time, february);
  EXPECT_EQ(parts(), std::tuple(0, 0, 0U, 0U));
}

TEST_F(CalendarTest, TheArenaRanksEventRewardsThoseWhoHoldItsRankAsItEnds) {
  const auto other = world.create(World::newServer, "bob", "Bob", 0);
  visit->character->arena.rank = 100;
  other->arena.rank = 101;
  enterCalendar(*visit);
  world.advance(std::chrono::milliseconds(6 * 24h).count());
  EXPECT_THAT(visit->character->mail.mails, IsEmpty()) << "it still runs";

  world.advance(std::chrono::milliseconds(12h).count());
  ASSERT_EQ(visit->character->mail.mails.size(), 1U);
  EXPECT_EQ(visit->character->mail.mails[0]->Resources.size(), 2U);
  EXPECT_THAT(other->mail.mails, IsEmpty());
  EXPECT_EQ(world.timedEvents->questsStart, nextMonday);
}

TEST_F(CalendarTest, AWorldPinnedStillHasNoCalendarAndNoTownsfolkDeeds) {
  world.movesByItself = false;
  player().CombatConfig.resize(Enums::CombatConfigType_ArenaDefend + 1);
  player().CombatConfig[Enums::CombatConfigType_ArenaDefend] = make<CombatConfigDB>();
  player().CombatConfig[Enums::CombatConfigType_ArenaDefend]->EnabledRoles = {101};
  enterCalendar(*visit);
  watchTownsfolk(*visit);
  world.advance(std::chrono::milliseconds(200h).count());
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(world.timedEvents);
}

TEST_F(CalendarTest, TownsfolkChallengeTheDefenceEveryRoundAndOnlyAHeldOne) {
  watchTownsfolk(*visit);
  world.advance(std::chrono::milliseconds(15min).count());
  EXPECT_THAT(heard(), IsEmpty()) << "no defence to challenge";

  player().CombatConfig.resize(Enums::CombatConfigType_ArenaDefend + 1);
  player().CombatConfig[Enums::CombatConfigType_ArenaDefend] = make<CombatConfigDB>();
  player().CombatConfig[Enums::CombatConfigType_ArenaDefend]->EnabledRoles = {101};
  // The rest of the round: a steal, a stake and no taking, none of which finds anything here.
  for (int turn = 1; turn < 4; ++turn) world.advance(std::chrono::milliseconds(15min).count());
  EXPECT_THAT(heard(), IsEmpty());
  world.advance(std::chrono::milliseconds(15min).count());
  EXPECT_THAT(heard(), ElementsAre("challenged"));
}

}  // namespace
}  // namespace pelor::sandbox
