#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetBuyFundConditionsData.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int secondsPerDay = 24 * 60 * 60;
/// The homecoming runs for two weeks, from a Monday's midnight (UTC) to the Monday's two weeks
/// later, as the calendar's weeks run, and a new one follows.
constexpr int eventDays = 14;
/// The first Monday since 1970, its fifth day.
constexpr int firstMonday = 4;
/// The items of the days' rewards, the first day first.
constexpr int dayRewards[] = {22, 14, 23};
/// The rewards of the whole server: the players who came home that each needs, and its item.
constexpr std::pair<int, int> serverRewards[] = {{50, 22}, {100, 23}};

int fundBuyers(const Visit& visit) {
  int buyers = visit.world.welfare.otherFundBuyers;
  for (const auto& [key, character] : visit.world.characters) {
    if (key.first == visit.serverId && character->player->IsBuyGrowthFund) ++buyers;
  }
  return buyers;
}

// The growth fund and the welfare for all

void buyFund(Visit& visit, const request::BuyGrowthFund& buy) {
  Player& player = visit.player();
  const auto terms = SheetBuyFundConditionsData::getDatas();
  if (terms.empty() || player.IsBuyGrowthFund || player.TotalRecharge < terms[0]->RechargeGold ||
      player.Gold < terms[0]->CostGold) {
    return buy.reply(refused);
  }
  visit.addGold(-terms[0]->CostGold);
  player.IsBuyGrowthFund = true;
  buy.reply(0);
}

void payFund(Visit& visit, const request::GetGrowthFundReward& payout) {
  Player& player = visit.player();
  const auto row = SheetGrowthFundRewardData::findByPK(payout.ID);
  if (!row || !player.IsBuyGrowthFund || player.Level < row->RewardLevel ||
      containsId(player.GrowthFundProgress, row->ID)) {
    return payout.reply(refused, 0);
  }
  visit.addGold(row->RewardGold);
  player.GrowthFundProgress.emplace_back(row->ID);
  payout.reply(0, row->RewardGold);
}

void claimWelfare(Visit& visit, const request::GetWelfareReward& claim) {
  Player& player = visit.player();
  const auto row = SheetWelfareRewardData::findByPK(claim.ID);
  if (!row || fundBuyers(visit) < row->PeopleNum || containsId(player.WelfareProgress, row->ID))
    return claim.reply(refused, {});
  player.WelfareProgress.emplace_back(row->ID);
  claim.reply(0, visit.giveReward(row->RewardId));
}

// The returning players

/// Forgets the rewards that the player took of the homecoming, and tells the client.
void forgetClaims(Visit& visit) {
  visit.player().ActivityBackGetDayRewardDays = 0;
  visit.player().ActivityBackServerReward.clear();
  visit.character->homecoming.claimDay = -1;
  visit.push().CleanActivityBackInfo();
}

/// The player's part in the homecoming under way: the rewards taken of one that has ended go, as
/// they would take the next one's days and server's rewards.
Homecoming& homecoming(Visit& visit) {
  Homecoming& home = visit.character->homecoming;
  if (home.returner < 0) home.returner = visit.serverId == World::veteranServer ? 1 : 0;
  if (const int start = homecomingStartDay(visit.world); home.startDay != start) {
    const Player& player = visit.player();
    const bool took = player.ActivityBackGetDayRewardDays != 0 ||
                      !player.ActivityBackServerReward.empty() || home.claimDay >= 0;
    if (home.startDay >= 0 && took) forgetClaims(visit);
    home.startDay = start;
  }
  return home;
}

bool isDayDue(Visit& visit) {
  const Homecoming& home = homecoming(visit);
  const int taken = visit.player().ActivityBackGetDayRewardDays;
  return home.returner == 1 && home.claimDay != playDay(visit.world) && taken >= 0 &&
         taken < std::ssize(dayRewards);
}

Ref<ActivityBackDB> event(const World& world) {
  const auto made = make<ActivityBackDB>();
  made->StartTime = homecomingStartDay(world) * secondsPerDay;
  made->EndTime = (homecomingStartDay(world) + eventDays) * secondsPerDay;
  made->Title = "Homecoming";
  made->NeedDay = 30;
  made->NeedLevel = 20;
  // Every player of the server reads it, a newcomer too: it says whom the days' gifts are for.
  made->Describe = fmt::format(
      "Travellers of level {} or more back after {} days away get a gift each day,\\nand the "
      "whole town shares in the rewards as more of them come home.",
      made->NeedLevel.value(), made->NeedDay.value());
  for (const int item : dayRewards) made->DayReward.emplace_back(item);
  for (const auto& [count, item] : serverRewards)
    made->ServerReward.push_back(makeIntInt(count, item));
  return made;
}

void tellHomecoming(Visit& visit) {
  // First, so that the claims of an ended homecoming are forgotten before the next is told.
  const int returner = homecoming(visit).returner;
  visit.push().UpdateActivityBackInfo(event(visit.world), returner, isDayDue(visit) ? 1 : 0);
}

/// Tells the next homecoming as the one under way ends, to a player who is in the game then: the
/// event they had heard of would end with no other to follow it until they entered again.
void atHomecomingTurns(Visit& visit) {
  const std::int64_t end =
      std::int64_t{homecomingStartDay(visit.world) + eventDays} * secondsPerDay * 1000;
  visit.world.timetable.at(end, {&visit, [&visit] {
                                   tellHomecoming(visit);
                                   atHomecomingTurns(visit);
                                 }});
}

RecordList<ResourceDB> giveItem(Visit& visit, int itemId) {
  visit.addItem(itemId, 1);
  return {ResourceDB::create(Enums::eResourceType_Item, 1, itemId)};
}

void claimDay(Visit& visit, const request::ActivityBackRequestDayRewards& claim) {
  if (!isDayDue(visit)) return claim.reply(refused, {});
  Player& player = visit.player();
  const int itemId =
      dayRewards[player.ActivityBackGetDayRewardDays.index(std::size(dayRewards)).value_or(0)];
  player.ActivityBackGetDayRewardDays = player.ActivityBackGetDayRewardDays + 1;
  homecoming(visit).claimDay = playDay(visit.world);
  claim.reply(0, giveItem(visit, itemId));
}

void claimServerReward(Visit& visit, const request::ActivityBackRequestServerRewards& claim) {
  // Of the homecoming under way.
  homecoming(visit);
  Player& player = visit.player();
  const bool offered = std::ranges::any_of(serverRewards, [&](const auto& reward) {
    return reward.first == claim.num && reward.second == claim.itemId;
  });
  const bool taken =
      static_cast<bool>(findRecord(player.ActivityBackServerReward, [&](const IntInt& pair) {
        return pair.iVal1 == claim.num && pair.iVal2 == claim.itemId;
      }));
  if (!offered || taken || visit.world.welfare.returners < claim.num)
    return claim.reply(refused, {});
  player.ActivityBackServerReward.push_back(makeIntInt(claim.num, claim.itemId));
  claim.reply(0, giveItem(visit, claim.itemId));
}

/// `welfare.buyers COUNT`: so many players of each server besides the sandbox's characters own
/// the fund.
void setBuyers(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a count");
  const int count = integerArgument(arguments, 0);
  if (count < 0) throw Error("the count cannot be negative");
  server.world.welfare.otherFundBuyers = count;
}

/// `welfare.returners COUNT`: so many players have come home to each server.
void setReturners(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a count");
  const int count = integerArgument(arguments, 0);
  if (count < 0) throw Error("the count cannot be negative");
  server.world.welfare.returners = count;
}

/// `welfare.return RETURNER DUE`: whether the player who entered last counts as coming home, and
/// whether today's reward is due; told at once.
void setReturn(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes whether a returner and whether a day is due");
  Visit& visit = enteredLast(server);
  Homecoming& home = homecoming(visit);
  home.returner = integerArgument(arguments, 0) != 0 ? 1 : 0;
  if (integerArgument(arguments, 1) != 0) {
    home.claimDay = -1;
  } else {
    home.claimDay = playDay(visit.world);
  }
  tellHomecoming(visit);
}

/// `welfare.clean`: the rewards of the event that the player who entered last took are forgotten.
void clean(GameServer& server) {
  forgetClaims(enteredLast(server));
}

}  // namespace

int homecomingStartDay(const World& world) {
  return homecomingStartDay(today(world));
}

int homecomingStartDay(int day) {
  const int sinceMonday = day - firstMonday;
  return day - (sinceMonday % eventDays + eventDays) % eventDays;
}

void enterWelfare(Visit& visit) {
  tellHomecoming(visit);
  atHomecomingTurns(visit);
  atPlayDayStarts(visit, [&visit] { visit.push().UpdateActivityState(isDayDue(visit) ? 1 : 0); });
}

void serveWelfare(Visit& visit) {
  visit.on<request::GetBuyFundPeopleNum>(
      [](Visit& v, const request::GetBuyFundPeopleNum& ask) { ask.reply(0, fundBuyers(v)); });
  visit.on<request::BuyGrowthFund>(buyFund);
  visit.on<request::GetGrowthFundReward>(payFund);
  visit.on<request::GetWelfareReward>(claimWelfare);
  visit.on<request::ActivityBackRequestBackPlayerNum>(
      [](Visit& v, const request::ActivityBackRequestBackPlayerNum& ask) {
        ask.reply(0, v.world.welfare.returners);
      });
  visit.on<request::ActivityBackRequestDayRewards>(claimDay);
  visit.on<request::ActivityBackRequestServerRewards>(claimServerReward);
}

void controlWelfare(GameServer& server) {
  server.controls.add("welfare.buyers", "COUNT",
                      "sets how many players of each server besides the sandbox's own bought the "
                      "growth fund",
                      [&server](const Controls::Arguments& a) { setBuyers(server, a); });
  server.controls.add("welfare.returners", "COUNT",
                      "sets how many players have come home to each server",
                      [&server](const Controls::Arguments& a) { setReturners(server, a); });
  server.controls.add("welfare.return", "RETURNER DUE",
                      "sets whether the player who entered last comes home and whether today's "
                      "reward is due",
                      [&server](const Controls::Arguments& a) { setReturn(server, a); });
  server.controls.add("welfare.clean", "",
                      "forgets the homecoming rewards that the player who entered last took",
                      [&server](const Controls::Arguments&) { clean(server); });
}

}  // namespace pelor::sandbox
