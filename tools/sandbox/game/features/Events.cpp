#include "tools/sandbox/game/features/Events.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildRechargePlayerDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/TriggerEventEnum.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Mail.h"
#include "tools/sandbox/game/features/Town.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int taken = -1;
constexpr int weekSeconds = 7 * 86400;
/// The action whose discount the sample run holds, at 80 per cent: the market's goods, which every
/// player may buy; a shop that opens only for a while would turn its week's sale away.
constexpr int sampleAction = 5;
constexpr int sampleDiscount = 80;
/// The market's sale lasts three days: from Friday to Sunday of the calendar's week, the days of
/// the gold shop's sale, which asks the market's sale prices, where the goods keep their list price
/// the other four; and the first three days of an operator's run, which shows it at once.
constexpr int saleSeconds = 3 * 86400;
/// The gold that the other members of a guild have recharged for a quest, by their place among
/// the members that are no player and are in the game; those further down, and those whom the
/// guild lists as away, have recharged nothing. Together they stay
/// well under the sample world's target, so that the guild's quest waits for the players' gold.
constexpr int townsfolkRecharges[] = {50, 30, 20, 10, 10};
/// The quests with a deadline of the sample run, of the quest sheet: a level to pass and the
/// rating of the game.
constexpr int sampleTimedQuests[] = {101, 201};
constexpr int money = 1;
constexpr int gold = 2;

/// The sheet's quests that the server opens for a period, each with a reward of its own.
void makeQuestsOfSheet(TimedEventRun& run) {
  if (!run.questsOfSheet || !run.quests.empty()) return;
  for (const auto row : SheetDailyQuestData::getDatas()) {
    if (row->OpenByBackground != 1) continue;
    const auto quest = run.quests.emplace_back(make<DailyQuestDB>());
    quest->id = row->ID;
    quest->startTime = run.questsStart;
    quest->endTime = run.questsEnd;
    quest->questName = row->Name;
    quest->targetNum = row->CounterTimes;
    quest->Title = row->Name;
    quest->Describe = row->Desc;
    quest->res = {ResourceDB::create(2, row->CounterTimes / 2),
                  ResourceDB::create(1, row->CounterTimes * 100)};
  }
}

EntityId entityOf(const Visit& visit) {
  return visit.character->player->entityId;
}

TimedEventRun* runOf(Visit& visit) {
  if (!visit.world.timedEvents) return nullptr;
  makeQuestsOfSheet(*visit.world.timedEvents);
  return &*visit.world.timedEvents;
}

Ref<DailyQuestDB> findQuest(const TimedEventRun& run, int id) {
  const auto found =
      std::ranges::find(run.quests, id, [](const auto& quest) { return quest->id.value(); });
  return found == run.quests.end() ? nullptr : *found;
}

int& countOf(TimedEventRun& run, const Visit& visit, int questId) {
  return run.counts[entityOf(visit)][questId];
}

bool isTaken(TimedEventRun& run, const Visit& visit, int questId) {
  return run.taken[entityOf(visit)].contains(questId);
}

bool isGuildQuest(int questId) {
  const auto row = SheetDailyQuestData::findByPK(questId);
  return row && row->CounterType == TriggerEventEnum::GuildRechargeCount;
}

/// What each member of the guild has recharged for the quest, in the guild's order.
std::vector<std::pair<Ref<GuildMemberDB>, int>> guildRecharges(World& world, const GuildHall& guild,
                                                               TimedEventRun& run, int questId) {
  std::vector<std::pair<Ref<GuildMemberDB>, int>> recharges;
  std::size_t townsperson = 0;
  for (const auto& member : guild.members) {
    int value = 0;
    if (characterOf(world, member->Id)) {
      const auto counts = run.counts.find(member->Id);
      if (counts != run.counts.end() && counts->second.contains(questId))
        value = std::max(counts->second.at(questId), 0);
    } else if (townsfolkAway(member->Id).value_or(0) == 0 &&
               townsperson < std::size(townsfolkRecharges)) {
      value = townsfolkRecharges[townsperson++];
    }
    recharges.emplace_back(member, value);
  }
  return recharges;
}

/// The count reached: for the guild's recharge, the gold that all its members have recharged.
int progressOf(TimedEventRun& run, Visit& visit, int questId) {
  if (!isGuildQuest(questId)) return countOf(run, visit, questId);
  const GuildHall* guild = guildOf(visit);
  if (!guild) return 0;
  std::int64_t sum = 0;
  for (const auto& [member, value] : guildRecharges(visit.world, *guild, run, questId))
    sum += value;
  return static_cast<int>(std::min<std::int64_t>(sum, INT_MAX));
}

/// What the client is told of the quest: the count reached, -1 once its reward is taken.
int statusOf(TimedEventRun& run, Visit& visit, int questId) {
  return isTaken(run, visit, questId) ? taken : progressOf(run, visit, questId);
}

Ref<IntInt> status(int id, int value) {
  const auto pair = make<IntInt>();
  pair->iVal1 = id;
  pair->iVal2 = value;
  return pair;
}

void tellRun(Visit& visit) {
  TimedEventRun* run = runOf(visit);
  if (!run || !visit.character) return;
  visit.push().UpdateDailyQuestByBackground(run->quests);
  for (const auto& quest : run->quests) {
    visit.push().UpdateDailyQuestItem(quest->id, statusOf(*run, visit, quest->id));
  }
  visit.push().UpdateDiscountActions(run->discounts);
  if (run->banner) {
    const auto& banner = *run->banner;
    visit.push().UpdateBannerActivitysInfo(banner.startTime, banner.endTime, banner.title,
                                           banner.content);
  }
  if (const auto& draws = run->drawCount) {
    visit.push().UpdateGambleActivity(draws->target, draws->startTime, draws->endTime,
                                      run->draws[entityOf(visit)]);
  }
  if (const auto& arena = run->arenaRank)
    visit.push().UpdateArenaActivity(arena->rank, arena->startTime, arena->endTime, arena->rewards);
  // The run's trading draw is the fair that the player trades at, with its goods.
  if (const auto& draw = run->tradingDraw)
    runTradingGacha(visit, draw->startTime, draw->endTime, draw->title, draw->content);
  // Each player is offered the quests once; one that is done does not come back. They come after
  // the run's other events, where the list puts the quests with a deadline as they change.
  if (run->offeredQuests.insert(entityOf(visit)).second) {
    for (const int questId : run->timedQuests) offerQuest(visit, questId, run->questsEnd);
  }
}

void tellEveryone(GameServer& server) {
  for (Visit* visit : server.visits()) tellRun(*visit);
}

/// The run of the sample world from `start` to `end`: its daily quests that the server opens, the
/// market's discount from `saleStart` for three days, a banner, two quests with that deadline, a
/// count of summons, an arena rank to hold and a trading draw.
TimedEventRun sampleRun(int start, int end, int saleStart) {
  TimedEventRun run;
  const TimedEventRun::Period week{.startTime = start, .endTime = end};
  run.questsOfSheet = true;
  run.questsStart = start;
  run.questsEnd = end;
  const auto discount = run.discounts.emplace_back(make<DiscountActionDB>());
  discount->ActionId = sampleAction;
  discount->Discount = sampleDiscount;
  discount->StartTime = saleStart;
  discount->ExpireTime = std::min(end, saleStart + saleSeconds);
  run.banner = TimedEventRun::Banner{
      .startTime = start,
      .endTime = end,
      .title = "Festival of the harvest",
      .content =
          "While the festival lasts, the levels of the first chapter give double "
          "experience and extra spoils.\\nDown the Harbour Road in Lanternport, Pumpkin "
          "Wife Hollis gives every visitor a basket of her pumpkins once a day."};
  run.timedQuests.assign(std::begin(sampleTimedQuests), std::end(sampleTimedQuests));
  run.drawCount = TimedEventRun::DrawCount{week, 10};
  run.arenaRank = TimedEventRun::ArenaRank{
      week, 100, {ResourceDB::create(gold, 50), ResourceDB::create(money, 20000)}};
  run.tradingDraw = TimedEventRun::Banner{
      .startTime = week.startTime,
      .endTime = week.endTime,
      .title = "Traders' Fair",
      .content =
          "Trade the stones and elixirs you can spare for rarer goods.\nEvery unit you trade "
          "scores ten points for you and for your guild; the best traders and guilds of the fair "
          "win a prize, which comes by mail when the fair ends."};
  return run;
}

/// A quest of the run whose count has reached its target, inside its period, not yet taken: its
/// rewards. Anything else is refused.
void claimServerQuestReward(Visit& visit, TimedEventRun& run, const DailyQuestDB& quest,
                            const request::GetDailyQuestReward& claim) {
  const int now = visit.world.now();
  const int count = progressOf(run, visit, quest.id);
  const bool running = quest.startTime <= now && (quest.endTime == 0 || now < quest.endTime);
  if (!running || isTaken(run, visit, quest.id) || count < quest.targetNum)
    return claim.reply(refused, {});
  run.taken[entityOf(visit)].insert(quest.id);
  for (const auto& reward : quest.res) visit.give(*reward);
  claim.reply(0, quest.res);
  visit.push().UpdateDailyQuestItem(quest.id, taken);
}

/// The members of the player's guild by the gold that they recharged for the quest, the most
/// first; refused without a guild.
void rankGuild(Visit& visit, const request::GuildRequsetDailyQuestRank& ask) {
  GuildHall* guild = guildOf(visit);
  TimedEventRun* run = runOf(visit);
  if (!guild || !run || !findQuest(*run, ask.questId)) return ask.reply(refused, {});
  RecordList<GuildRechargePlayerDB> ranked;
  for (const auto& [member, value] : guildRecharges(visit.world, *guild, *run, ask.questId)) {
    const auto row = ranked.emplace_back(make<GuildRechargePlayerDB>());
    row->Id = member->Id;
    row->Name = member->Name;
    row->Level = member->Level;
    row->RoleId = member->Sex;
    // A player's member record holds its name and level only once the members have been sent.
    if (const auto character = characterOf(visit.world, member->Id)) {
      row->Name = character->player->Name;
      row->Level = character->player->Level;
      row->RoleId = character->player->Sex;
    }
    row->Position = member->Position;
    row->RechargeValue = value;
  }
  std::ranges::stable_sort(ranked, std::greater{},
                           [](const auto& row) { return row->RechargeValue.value(); });
  ask.reply(0, ranked);
}

/// `events.run`: the sample run on every server, told to every player who is in.
void startRun(GameServer& server) {
  const int now = server.world.now();
  server.world.timedEvents = sampleRun(now - 60, now + weekSeconds, now - 60);
  tellEveryone(server);
}

/// `events.count QUEST COUNT`: what the player who entered last has done of a quest of the run.
void setCount(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes a quest and a count");
  setQuestCount(enteredLast(server), integerArgument(arguments, 0), integerArgument(arguments, 1));
}

/// `events.discount ACTION PERCENT`: puts a discount in force for a week, in place of one for the
/// same action; a percentage of 0 ends it.
void setDiscount(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes an action and a percentage");
  if (!server.world.timedEvents) server.world.timedEvents.emplace();
  auto& discounts = server.world.timedEvents->discounts;
  const int action = integerArgument(arguments, 0);
  const int percent = integerArgument(arguments, 1);
  std::erase_if(discounts, [&](const auto& discount) { return discount->ActionId == action; });
  if (percent > 0) {
    const auto discount = discounts.emplace_back(make<DiscountActionDB>());
    discount->ActionId = action;
    discount->Discount = percent;
    discount->StartTime = server.world.now() - 60;
    discount->ExpireTime = server.world.now() + weekSeconds;
  }
  tellEveryone(server);
}

/// The players who hold the event's arena rank or a better one as it ends: its rewards, by mail.
void rewardArenaRanks(World& world, const TimedEventRun& run) {
  const auto& event = run.arenaRank;
  if (!event || event->endTime > world.now()) return;
  for (const auto& [key, character] : world.characters) {
    const int rank = character ? character->arena.rank : 0;
    if (rank <= 0 || rank > event->rank) continue;
    const auto mail = make<MailInfo>();
    mail->Subject = "Arena champions";
    mail->Body =
        fmt::format("You held rank {} of the arena as the event ended. Your reward:", rank);
    for (const auto& reward : event->rewards)
      mail->Resources.push_back(ResourceDB::create(reward->Type, reward->Num, reward->Arg));
    deliver(world, *character, mail);
  }
}

}  // namespace

bool renewTimedEvents(World& world, int start, int end) {
  auto& run = world.timedEvents;
  if (run && run->questsEnd > world.now()) return false;
  if (run) rewardArenaRanks(world, *run);
  // The quests with a deadline come once to each player, whichever week it plays in.
  std::set<EntityId> offered;
  if (run) offered = std::move(run->offeredQuests);
  run = sampleRun(start, end, end - saleSeconds);
  run->offeredQuests = std::move(offered);
  return true;
}

int nextDiscountStart(const World& world) {
  const auto& run = world.timedEvents;
  if (!run) return 0;
  int next = 0;
  for (const auto& discount : run->discounts) {
    const int start = discount->StartTime;
    if (start > world.now() && (next == 0 || start < next)) next = start;
  }
  return next;
}

namespace {

/// Whether a run is a calendar's, a week from Monday's midnight (UTC); the 5th of January 1970 was
/// a Monday.
bool isACalendarsWeek(const TimedEventRun& run) {
  constexpr int firstMonday = 4 * 86400;
  const int intoItsWeek =
      ((run.questsStart - firstMonday) % weekSeconds + weekSeconds) % weekSeconds;
  return intoItsWeek == 0 && run.questsEnd - run.questsStart == weekSeconds;
}

/// Lets the market's sale of a calendar's run that began at `from` begin on the days of the gold
/// shop's sale.
void startTheWeeksSaleFrom(TimedEventRun& run, int from) {
  if (!isACalendarsWeek(run)) return;
  for (const auto& discount : run.discounts) {
    if (discount->ActionId == sampleAction && discount->StartTime == from &&
        discount->ExpireTime == run.questsEnd)
      discount->StartTime = run.questsEnd - saleSeconds;
  }
}

}  // namespace

void keepTheWeeksSaleToItsWeekend(TimedEventRun& run) {
  startTheWeeksSaleFrom(run, run.questsStart);
}

void startTheWeeksSaleOnFriday(TimedEventRun& run) {
  constexpr int weekendSeconds = 2 * 86400;
  startTheWeeksSaleFrom(run, run.questsEnd - weekendSeconds);
}

int harvestFestivalEnd(const World& world) {
  const auto& run = world.timedEvents;
  if (!run || !run->banner) return 0;
  const auto& banner = *run->banner;
  const int now = world.now();
  return banner.startTime <= now && now < banner.endTime ? banner.endTime : 0;
}

void countEventRecharge(Visit& visit, int gold) {
  TimedEventRun* run = runOf(visit);
  if (!run || !visit.character || gold <= 0) return;
  const int now = visit.world.now();
  for (const auto& quest : run->quests) {
    const auto row = SheetDailyQuestData::findByPK(quest->id);
    // A member who has taken the guild's reward still recharges for the guild: the others' count
    // goes on growing with its gold.
    if (!row || (isTaken(*run, visit, quest->id) && !isGuildQuest(quest->id))) continue;
    // Of the quests that the server opens, counter type 12 counts the gold recharged in the event.
    const bool recharge = row->CounterType == TriggerEventEnum::DailyVipReward ||
                          (row->CounterType == TriggerEventEnum::GuildRechargeCount &&
                           !visit.player().GuildId.isEmpty());
    const bool running = quest->startTime <= now && (quest->endTime == 0 || now < quest->endTime);
    if (!recharge || !running) continue;
    int& count = countOf(*run, visit, quest->id);
    count = static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + gold, INT_MAX));
    if (!isGuildQuest(quest->id)) {
      visit.push().UpdateDailyQuestItem(quest->id, count);
      continue;
    }
    // The guild's count moves for every member who is in and has not taken its reward.
    const GuildHall* guild = guildOf(visit);
    if (!guild) continue;
    for (Visit* member : onlineMembers(visit, *guild)) {
      if (!isTaken(*run, *member, quest->id))
        member->push().UpdateDailyQuestItem(quest->id, progressOf(*run, *member, quest->id));
    }
  }
}

void setQuestCount(Visit& visit, int questId, int count) {
  TimedEventRun* run = runOf(visit);
  if (!run || !findQuest(*run, questId)) throw Error("no quest {} runs", questId);
  countOf(*run, visit, questId) = count;
  visit.push().UpdateDailyQuestItem(questId, statusOf(*run, visit, questId));
  // A guild's quest counts its members together: the others who are in see the guild's count move.
  const GuildHall* guild = isGuildQuest(questId) ? guildOf(visit) : nullptr;
  if (!guild) return;
  for (Visit* member : onlineMembers(visit, *guild)) {
    if (member != &visit && !isTaken(*run, *member, questId))
      member->push().UpdateDailyQuestItem(questId, progressOf(*run, *member, questId));
  }
}

void tellGuildRecharge(Visit& visit, const GuildHall& guild) {
  TimedEventRun* run = runOf(visit);
  if (!run) return;
  std::vector<Visit*> told = onlineMembers(visit, guild);
  if (std::ranges::find(told, &visit) == told.end()) told.push_back(&visit);
  for (const auto& quest : run->quests) {
    if (!isGuildQuest(quest->id)) continue;
    for (Visit* member : told) {
      if (!isTaken(*run, *member, quest->id))
        member->push().UpdateDailyQuestItem(quest->id, progressOf(*run, *member, quest->id));
    }
  }
}

void countEventDraw(Visit& visit) {
  TimedEventRun* run = runOf(visit);
  if (!run || !run->drawCount || !visit.character) return;
  const auto& event = *run->drawCount;
  const int now = visit.world.now();
  if (event.target <= 0 || now < event.startTime || now >= event.endTime) return;
  int& draws = run->draws[entityOf(visit)];
  if (++draws < event.target) return;
  draws = 0;
  Player& player = visit.player();
  player.GambleFreeGoldTimes = player.GambleFreeGoldTimes + 1;
}

RecordList<IntInt> serverQuestStatuses(Visit& visit) {
  RecordList<IntInt> statuses;
  TimedEventRun* run = runOf(visit);
  if (!run) return statuses;
  for (const auto& quest : run->quests) {
    statuses.push_back(status(quest->id, statusOf(*run, visit, quest->id)));
  }
  return statuses;
}

bool claimServerQuest(Visit& visit, const request::GetDailyQuestReward& claim) {
  TimedEventRun* run = runOf(visit);
  const auto quest = run ? findQuest(*run, claim.questId) : nullptr;
  if (!quest) return false;
  claimServerQuestReward(visit, *run, *quest, claim);
  return true;
}

void enterEvents(Visit& visit) {
  tellRun(visit);
}

void serveEvents(Visit& visit) {
  visit.on<request::GuildRequsetDailyQuestRank>(rankGuild);
}

void controlEvents(GameServer& server) {
  auto& controls = server.controls;
  controls.add("events.run", "",
               "runs the sample timed events on every server: the daily quests that the server "
               "opens, a discount of the market, a banner, two quests with a deadline, a "
               "count of summons, an arena rank and a trading draw",
               [&server](const Controls::Arguments&) { startRun(server); });
  controls.add("events.count", "QUEST COUNT",
               "sets what the player who entered last has done of a quest of the timed events, "
               "and tells a guild's quest's count to its members who are in",
               [&server](const Controls::Arguments& a) { setCount(server, a); });
  controls.add("events.discount", "ACTION PERCENT",
               "puts a discount in force for a week, 0 ends it",
               [&server](const Controls::Arguments& a) { setDiscount(server, a); });
}

}  // namespace pelor::sandbox
