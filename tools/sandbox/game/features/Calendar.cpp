#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/DiscountShopDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/RechargeOffers.h"
#include "tools/sandbox/game/features/TimedShops.h"

// The calendar of a world that moves by itself, as a live server's: the timed events, the VIP
// recharge event and the week's gifts run every week, from Monday's midnight (UTC) to the next, the
// month's gifts every month, from the 1st's midnight (UTC) to the next, and the sales take turns
// in the week, the festival of bargains from Monday to Thursday and the gold shop's sale from
// Friday to Sunday; the market's sale, among the timed events, comes with the gold shop's sale.

namespace pelor::sandbox {
namespace {

constexpr int daySeconds = 86400;
constexpr int weekDays = 7;
/// The first of January 1970 was a Thursday, the fourth day of its week.
constexpr int thursday = 3;
/// The festival's days, from Monday on; the sale has the rest of the week.
constexpr int festivalDays = 4;

/// The festival's tiers: the cheaper, the more days of recharge they want. Each rate is a whole
/// ten, since the shop shows a tier's rate, on its title and its cards, in tens. Two, as many as
/// the shop's hub has room for: it steps each title down onto the row of the tiers' cards, whose
/// third would stand past the window's edge.
constexpr std::array festivalTiers{DiscountTier{80, 0}, DiscountTier{50, 2}};
/// What the sale offers: eight goods, so that two rows of four fill the shop's grid. The sale runs
/// on the days of the market's sale, and the shop shows a price alone, with nothing struck through:
/// so each piece asks what a player pays for it on those days at the cheapest, the market's sale
/// price of its smallest pack where the market sells it (Elixirs, Grand Elixirs, Sweet Carrots,
/// Golden Corn and Gem Shards, at four fifths of their list price), elsewhere the other shops'
/// list price, and a Dawn Shard what the Traders' Fair of the week takes for it in Elixirs at the
/// sale's price, five at 16. Neither sale then asks a quarter more than the other, no trade of the
/// fair makes a good of the sale cheaper out of the sale's own goods, and the Royal Shop's war
/// score, worked from the list prices, buys as much as the gold would in the other shops. What the
/// other shops ask on those days stays at their list price, as a shop that is not on sale does.
constexpr std::array saleSlots{GoldShopSlot{22, 5, 16},  GoldShopSlot{23, 3, 96},
                               GoldShopSlot{400, 4, 80}, GoldShopSlot{97, 3, 90},
                               GoldShopSlot{14, 5, 30},  GoldShopSlot{17, 10, 16},
                               GoldShopSlot{18, 2, 16},  GoldShopSlot{41, 5, 16}};

/// Whether a sale offers the calendar's goods, each at its stock and price.
bool offersTheCalendarsGoods(const GoldShopDB& sale) {
  return std::ranges::equal(sale.Items, saleSlots, [](const auto& item, const GoldShopSlot& slot) {
    return item && item->ItemId == slot.itemId && item->ItemNum == slot.stock &&
           item->ItemPrice == slot.price;
  });
}

/// The calendar's periods of the current week, in seconds since 1970.
struct Week {
  int start = 0;
  int festivalEnd = 0;
  int end = 0;
};

Week weekOf(const World& world) {
  const int day = today(world);
  const int monday = day - (day + thursday) % weekDays;
  return {.start = monday * daySeconds,
          .festivalEnd = (monday + festivalDays) * daySeconds,
          .end = (monday + weekDays) * daySeconds};
}

/// Opens the week's sale again with the calendar's goods, where the world's file kept it with
/// others. What was bought of a place that holds the same good stays bought, up to its stock, so
/// that a restart gives nothing twice; what was bought of another good is forgotten. The client
/// keeps the purchases it was given at the entry, and is told to forget them when none is left.
void reopenKeptSale(Visit& visit, const Week& week) {
  const auto kept = visit.character->timedShops.goldShop;
  auto& bought = visit.player().GoldShopItemList;
  const bool hadBought = !bought.empty();
  const auto sameGood = [&](std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(saleSlots) || index >= std::ssize(kept->Items))
      return false;
    const auto& item = kept->Items[static_cast<std::size_t>(index)];
    return item && item->ItemId == saleSlots[static_cast<std::size_t>(index)].itemId;
  };
  std::erase_if(bought, [&](const auto& pair) { return !pair || !sameGood(pair->iVal1.value()); });
  for (const auto& pair : bought) {
    const int stock = saleSlots[static_cast<std::size_t>(pair->iVal1.value())].stock;
    pair->iVal2 = std::min(pair->iVal2.value(), stock);
  }
  visit.character->timedShops.goldShop = goldShopSale(week.festivalEnd, week.end, saleSlots);
  if (hadBought && bought.empty()) visit.push().ClearGoldShopItemList();
  visit.push().UpdateGoldShopInfo(visit.character->timedShops.goldShop);
}

/// The current month, in seconds since 1970.
struct Month {
  int start = 0;
  int end = 0;
};

Month monthOf(const World& world) {
  using namespace std::chrono;
  const year_month_day today{floor<days>(sys_seconds(seconds(world.now())))};
  const auto at = [](year_month month) {
    return static_cast<int>(sys_seconds(sys_days(month / 1)).time_since_epoch().count());
  };
  const year_month month = today.year() / today.month();
  return {.start = at(month), .end = at(month + months(1))};
}

/// Ends the sales of the character whose time is over, and opens the calendar's that is due, each
/// once; `tell` also tells the timed events, as at a turn of the calendar while the player is in.
void follow(Visit& visit, bool tell) {
  World& world = visit.world;
  if (!world.movesByItself || !visit.character) return;
  const Week week = weekOf(world);
  const int now = world.now();
  const Month month = monthOf(world);
  renewTimedEvents(world, week.start, week.end);
  renewRechargeOffers(world, week.start, week.end, month.start, month.end);
  // Every client hears of a turn at its own, also of a run that another's has begun.
  if (tell) {
    enterEvents(visit);
    enterRechargeOffers(visit);
    // The harvest's bonus in the dungeons ends with the week's festival.
    tellActivities(visit);
  }

  TimedShops& shops = visit.character->timedShops;
  if (shops.discountShop && shops.discountShop->EndTime <= now) endDiscountEvent(visit);
  if (shops.goldShop && shops.goldShop->EndTime <= now) endGoldShopSale(visit);
  // What the world's file kept of the week goes on as it was. A festival or a sale kept with other
  // goods than the calendar's, as an older sandbox priced them, opens again with the calendar's,
  // so that the week's bargains ask what the calendar asks.
  if (shops.discountShop && shops.discountShop->StartTime == week.start) {
    shops.calendarDiscounts = week.start;
    if (!offersTheDiscountGoods(*shops.discountShop))
      startDiscountEvent(visit, week.start, week.festivalEnd, festivalTiers);
  }
  if (shops.goldShop && shops.goldShop->StartTime == week.festivalEnd) {
    shops.calendarSale = week.festivalEnd;
    if (!offersTheCalendarsGoods(*shops.goldShop)) reopenKeptSale(visit, week);
  }
  if (now < week.festivalEnd) {
    if (shops.calendarDiscounts != week.start) {
      shops.calendarDiscounts = week.start;
      startDiscountEvent(visit, week.start, week.festivalEnd, festivalTiers);
    }
  } else if (shops.calendarSale != week.festivalEnd) {
    shops.calendarSale = week.festivalEnd;
    startGoldShopSale(visit, week.festivalEnd, week.end, saleSlots);
  }

  // The next turn: the sale's start, a discount's of the timed events, the next week's or the next
  // month's.
  int next = std::min(now < week.festivalEnd ? week.festivalEnd : week.end, month.end);
  if (const int discount = nextDiscountStart(world); discount > now)
    next = std::min(next, discount);
  world.timetable.at(std::int64_t{next} * 1000, {&visit, [&visit] { follow(visit, true); }});
}

}  // namespace

std::span<const DiscountTier> calendarFestivalTiers() {
  return festivalTiers;
}

std::span<const GoldShopSlot> calendarSaleSlots() {
  return saleSlots;
}

void enterCalendar(Visit& visit) {
  follow(visit, false);
}

}  // namespace pelor::sandbox
