#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDailyQuestLivenessData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "game/records/TriggerEventEnum.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"

namespace pelor::sandbox {
namespace {

namespace Trigger = TriggerEventEnum;

constexpr int refused = -1;
constexpr int taken = -1;
constexpr int sweepScroll = 13;
/// From this VIP level on a quest's experience is raised by a twentieth.
constexpr int bonusExperienceVip = 6;

/// The hour of the day in the local time zone, from 0, as the client reads the meals' hours.
int hourOf(const Visit& visit) {
  return LocalTime::fromMillis(visit.world.nowMillis()).hour;
}

/// A meal's power is handed out in its hours; one without hours of its own at any time. The
/// daily window shows each meal with its "later" button in the hours before it (the midday meal's
/// from midnight, the evening's from 14:00, the supper's from 20:00), and the device reminds of the
/// midday and evening meals at 12:00 and 18:00: each is served from then until the next one is
/// shown coming, the supper until midnight.
bool isMealTime(const Visit& visit, int questId) {
  const int hour = hourOf(visit);
  switch (questId) {
    case Enums::DailyQuestID_NoonPower:
      return hour >= 12 && hour < 14;
    case Enums::DailyQuestID_EveningPower:
      return hour >= 18 && hour < 20;
    case Enums::DailyQuestID_NightSnackPower:
      return hour >= 21;
    default:
      return true;
  }
}

/// The hours at which a meal's hours begin or end, besides midnight.
constexpr std::array mealTurns{12, 14, 18, 20, 21};

/// When a meal's hours next begin or end, in milliseconds since 1970.
std::int64_t nextMealTurnMillis(const World& world) {
  const std::int64_t now = world.nowMillis();
  const LocalTime today = LocalTime::fromMillis(now).at(0);
  for (const int hour : mealTurns) {
    if (const std::int64_t turn = today.at(hour).toMillis(); turn > now) return turn;
  }
  // The next midnight, which ends the supper.
  return today.at(24).toMillis();
}

bool monthCardRuns(const Visit& visit) {
  return visit.player().MonthCardTime > visit.world.now();
}

/// What the server has counted of the quest today, before its reward is taken.
int countOf(const Visit& visit, const SheetDailyQuestData& quest) {
  const DailyDeeds& deeds = visit.character->deeds;
  switch (quest.CounterType) {
    case Trigger::DailyPower:
      return isMealTime(visit, quest.ID) ? 1 : 0;
    case Trigger::PassNormalLevel:
      return std::min(deeds.fightsWon, quest.CounterTimes);
    case Trigger::DailyVipReward:
      return visit.vipLevel() > 0 ? 1 : 0;
    case Trigger::MonthCardReward:
      return monthCardRuns(visit) ? 1 : 0;
    case Trigger::Recharge:
      return std::min(deeds.goldRecharged, quest.CounterTimes);
    case Trigger::CostGold:
      return std::min(deeds.goldSpent, quest.CounterTimes);
    default:
      return 0;
  }
}

int statusOf(const Visit& visit, const SheetDailyQuestData& quest) {
  return visit.character->deeds.questsTaken.contains(quest.ID) ? taken : countOf(visit, quest);
}

/// The quests of the daily window; those that the server opens for a while are timed events.
std::vector<Row<SheetDailyQuestData>> dailyQuests() {
  std::vector<Row<SheetDailyQuestData>> quests;
  for (const auto quest : SheetDailyQuestData::getDatas()) {
    if (quest->OpenByBackground == 0) quests.push_back(quest);
  }
  return quests;
}

bool isDone(const Visit& visit, const SheetDailyQuestData& quest) {
  if (quest.CounterType == Trigger::MonthCardReward) return monthCardRuns(visit);
  return countOf(visit, quest) >= quest.CounterTimes;
}

int experienceOf(const Visit& visit, const SheetDailyQuestData& quest) {
  const int experience = quest.RewardPlayerExp;
  return visit.vipLevel() >= bonusExperienceVip ? experience + experience / 20 : experience;
}

RecordList<ResourceDB> giveQuest(Visit& visit, const SheetDailyQuestData& quest) {
  RecordList<ResourceDB> rewards;
  if (const int experience = experienceOf(visit, quest); experience > 0) {
    visit.addExperience(experience);
    rewards.push_back(ResourceDB::create(Enums::eResourceType_PlayerExp, experience));
  }
  if (quest.RewardPower > 0) {
    visit.addPower(quest.RewardPower);
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Power, quest.RewardPower));
  }
  if (quest.RewardId != 0) {
    for (const auto& reward : visit.giveReward(quest.RewardId)) rewards.push_back(reward);
  }
  if (quest.ID == Enums::DailyQuestID_VipSweepScroll) {
    // Below VIP 1 the quest still gives what VIP 1 does.
    const auto vip = SheetVipLevelData::findByPK(std::max(visit.vipLevel(), 1));
    const int scrolls = std::max(vip ? vip->DailySweepScroll : 0, 1);
    visit.addItem(sweepScroll, scrolls);
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, scrolls, sweepScroll));
  }
  return rewards;
}

void claimQuest(Visit& visit, const request::GetDailyQuestReward& claim) {
  if (followDeedsDay(visit)) tellDailyQuests(visit);
  // A quest that the server opens for a while belongs to the timed events.
  if (claimServerQuest(visit, claim)) return;
  const auto quest = SheetDailyQuestData::findByPK(claim.questId);
  if (!quest || quest->OpenByBackground != 0) return claim.reply(refused, {});
  DailyDeeds& deeds = visit.character->deeds;
  if (deeds.questsTaken.contains(quest->ID) || !isDone(visit, *quest))
    return claim.reply(refused, {});
  deeds.questsTaken[quest->ID] = 1;
  const auto rewards = giveQuest(visit, *quest);
  deeds.liveness = std::max(deeds.liveness, 0) + std::max(quest->Liveness, 0);
  claim.reply(0, rewards);
  visit.push().UpdateDailyQuestItem(quest->ID, taken);
  visit.push().UpdateDailyQuestLiveness(deeds.liveness);
}

void openChest(Visit& visit, const request::GetDailyQuestLivenessReward& claim) {
  if (followDeedsDay(visit)) tellDailyQuests(visit);
  DailyDeeds& deeds = visit.character->deeds;
  const auto chest = SheetDailyQuestLivenessData::findByPK(deeds.chestsTaken + 1);
  if (!chest || deeds.liveness < chest->Liveness) return claim.reply(refused, {});
  deeds.chestsTaken = chest->ID;
  claim.reply(0, visit.giveReward(chest->RewardId));
  visit.push().UpdateDailyQuestLivenessGotId(deeds.chestsTaken);
}

/// `deeds.liveness POINTS`: today's liveness of the player who entered last, pushed at once.
void setLiveness(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes the points");
  const int points = integerArgument(arguments, 0);
  if (points < 0) throw Error("the points are 0 or more");
  Visit& visit = enteredLast(server);
  if (followDeedsDay(visit)) tellDailyQuests(visit);
  visit.character->deeds.liveness = points;
  visit.push().UpdateDailyQuestLiveness(points);
}

/// `deeds.count KIND AMOUNT`: counts fights won, gold spent or gold recharged today for the player
/// who entered last, as if they had happened.
void countDeeds(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes a kind and an amount");
  const std::string& kind = arguments[0];
  const int amount = integerArgument(arguments, 1);
  if (amount <= 0) throw Error("the amount is above 0");
  Visit& visit = enteredLast(server);
  if (kind == "fights") return countDeed(visit, Deed::FightWon, amount);
  if (kind == "spent") return countDeed(visit, Deed::GoldSpent, amount);
  if (kind == "recharged") return countDeed(visit, Deed::GoldRecharged, amount);
  throw Error("the kind is fights, spent or recharged");
}

}  // namespace

void tellDailyQuests(Visit& visit) {
  RecordList<IntInt> statuses;
  for (const auto& quest : dailyQuests()) {
    const auto status = make<IntInt>();
    status->iVal1 = quest->ID;
    status->iVal2 = statusOf(visit, *quest);
    statuses.push_back(status);
  }
  // The list replaces every status that the client knows, those of the timed events' quests too.
  for (const auto& status : serverQuestStatuses(visit)) statuses.push_back(status);
  const DailyDeeds& deeds = visit.character->deeds;
  visit.push().UpdateDailyQuestList(statuses);
  visit.push().UpdateDailyQuestLiveness(deeds.liveness);
  visit.push().UpdateDailyQuestLivenessGotId(deeds.chestsTaken);
}

void tellDailyQuestsOf(Visit& visit, int counterType) {
  for (const auto& quest : dailyQuests()) {
    if (counterType < 0 || quest->CounterType == counterType)
      visit.push().UpdateDailyQuestItem(quest->ID, statusOf(visit, *quest));
  }
}

void watchMeals(Visit& visit) {
  const auto tell = [&visit] {
    tellDailyQuestsOf(visit, Trigger::DailyPower);
    watchMeals(visit);
  };
  visit.world.timetable.at(nextMealTurnMillis(visit.world), {&visit, tell});
}

void serveDailyQuests(Visit& visit) {
  visit.on<request::GetDailyQuestReward>(claimQuest);
  visit.on<request::GetDailyQuestLivenessReward>(openChest);
}

void controlDeeds(GameServer& server) {
  server.controls.add("deeds.count", "KIND AMOUNT",
                      "counts fights won, gold spent or gold recharged today, as if done",
                      [&server](const Controls::Arguments& a) { countDeeds(server, a); });
  server.controls.add("deeds.liveness", "POINTS", "sets today's liveness",
                      [&server](const Controls::Arguments& a) { setLiveness(server, a); });
}

}  // namespace pelor::sandbox
