#include "tools/sandbox/game/features/Days.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/Error.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/records/LadderTeam.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Arena.h"

namespace pelor::sandbox {
namespace {

constexpr std::array challenges{
    Challenge{1, Enums::SceneType_Exp, Enums::CombatConfigType_Level, 279},
    Challenge{2, Enums::SceneType_Money, Enums::CombatConfigType_Level, 277},
    Challenge{3, Enums::SceneType_MagicImmune, Enums::CombatConfigType_MagicImmune, 280},
    Challenge{4, Enums::SceneType_PhysicImmune, Enums::CombatConfigType_PhysicImmune, 268},
    Challenge{5, Enums::SceneType_Alliance, Enums::CombatConfigType_Alliance, 281},
    Challenge{6, Enums::SceneType_Horde, Enums::CombatConfigType_Horde, 278},
    Challenge{9, Enums::SceneType_DeathLord, Enums::CombatConfigType_DeathLord, 267, true},
    Challenge{10, Enums::SceneType_AbyssalBeasts, Enums::CombatConfigType_AbyssalBeasts, 267, true},
    Challenge{11, Enums::SceneType_IceDragon, Enums::CombatConfigType_IceDragon, 267, true},
};

constexpr std::int64_t millisPerDay = 24 * 60 * 60 * 1000;
/// The hour at which the play modes' day begins, as the client counts it.
constexpr int playDayStartHour = 4;
constexpr std::int64_t millisPerHour = 60 * 60 * 1000;

/// The local day, counted from 1970, as it turns at the hour.
int dayTurningAt(const World& world, int hour) {
  const std::int64_t now = world.nowMillis();
  const std::int64_t local = now + currentClock().utcOffsetMillis(now) - hour * millisPerHour;
  // Whole days, rounded down also before 1970.
  return static_cast<int>(local / millisPerDay - (local % millisPerDay < 0 ? 1 : 0));
}

std::int64_t dayStartMillis(const World& world, int hour, int daysAhead) {
  const std::int64_t now = world.nowMillis();
  LocalTime start = LocalTime::fromMillis(now).at(hour);
  if (start.toMillis() > now) --start.day;
  start.day += daysAhead;
  return start.toMillis();
}

}  // namespace

void followDay(Visit& visit) {
  if (!startDay(visit)) return;
  visit.push().UpdateArenaCombatTimes(visit.player().ArenaCombatTime);
  visit.push().UpdateLadderAllTeam(visit.player().LadderTeamList);
  visit.push().UpdateGoldGroupTimes();
  visit.push().UpdateArenaResetTimes(visit.player().ArenaResetCombatTime);
  visit.push().BoughtPowerTimesUpdated(visit.player().BoughtPowerTime);
  visit.push().BoughtMoneyTimesUpdated(visit.player().BoughtMoneyTime);
  visit.push().UpdateGambleFreeTimes(visit.player().GambleFreeTimes);
  visit.push().InitDailyActivityCombatTimes(visit.character->days.challenges);
  visit.push().ClearEliteLevelInfo();
  visit.push().NullBuySpellPoint(0);
  visit.push().ClearActivityInfo();
  visit.push().UpdateGetSupplyTimes();
  visit.push().UpdateShopRefreshTimes();
}

const Challenge* challengeOfType(int activityType) {
  const auto found = std::ranges::find(challenges, activityType, &Challenge::activityType);
  return found == challenges.end() ? nullptr : &*found;
}

const Challenge* challengeOfScene(int sceneType) {
  const auto found = std::ranges::find(challenges, sceneType, &Challenge::sceneType);
  return found == challenges.end() ? nullptr : &*found;
}

int today(const World& world) {
  return static_cast<int>(world.nowMillis() / millisPerDay);
}

int playDay(const World& world) {
  return dayTurningAt(world, playDayStartHour);
}

int calendarDay(const World& world) {
  return dayTurningAt(world, 0);
}

bool startDay(Visit& visit) {
  DayCounters& counters = visit.character->days;
  const int day = playDay(visit.world);
  if (counters.day == day) return false;
  // What the character keeps between its visits begins again only when a day has passed since the
  // counters began, not at its first entry.
  if (counters.day >= 0) {
    auto& player = visit.player();
    player.ArenaCombatTime = arenaTriesPerDay;
    for (const auto& team : player.LadderTeamList) {
      if (team) team->Times = ladderFightsPerDay;
    }
    player.GoldGroup.clear();
    // So do the purchases of a day that the VIP level limits.
    player.ArenaResetCombatTime = 0;
    player.BoughtPowerTime = 0;
    player.BoughtMoneyTime = 0;
    // And the raids of the mines with the raids bought: the record that the player enters with
    // tells the client how many are left today.
    player.MineralStealTimes = 0;
    player.MineralBuyTimes = 0;
    // The day's free silver summons come again, whatever is left of the last day's.
    player.GambleFreeTimes = freeSilverSummonsPerDay;
  }
  counters.day = day;
  for (const auto& record : counters.eliteLevels) {
    record->CombatTimes = 0;
    record->ResetTimes = 0;
  }
  visit.player().SpellPointBuyNum = 0;
  visit.player().SupplyTimes = 0;
  visit.player().CanyonTimes = 0;
  visit.player().CanyonPassLevel.clear();
  counters.challenges.clear();
  const int boss = bossOfDay(day);
  for (const Challenge& challenge : challenges) {
    if (challenge.isBoss && challenge.activityType != boss) continue;
    counters.challenges.emplace_back(make<DailyActCombatData>())->Type = challenge.activityType;
  }
  return true;
}

int bossOfDay(int day) {
  std::vector<int> bosses;
  for (const Challenge& challenge : challenges) {
    if (challenge.isBoss) bosses.push_back(challenge.activityType);
  }
  const auto turns = static_cast<int>(bosses.size());
  return bosses[static_cast<std::size_t>(((day % turns) + turns) % turns)];
}

std::int64_t playDayStartMillis(const World& world, int daysAhead) {
  return dayStartMillis(world, playDayStartHour, daysAhead);
}

std::int64_t calendarDayStartMillis(const World& world, int daysAhead) {
  return dayStartMillis(world, 0, daysAhead);
}

std::int64_t nextPlayDayStartMillis(const World& world) {
  return playDayStartMillis(world, 1);
}

void atPlayDayStarts(Visit& visit, std::function<void()> then) {
  visit.world.timetable.at(nextPlayDayStartMillis(visit.world),
                           {&visit, [&visit, then = std::move(then)] {
                              then();
                              atPlayDayStarts(visit, then);
                            }});
}

void atMidnights(Visit& visit, std::function<void()> then) {
  visit.world.timetable.at(calendarDayStartMillis(visit.world, 1),
                           {&visit, [&visit, then = std::move(then)] {
                              then();
                              atMidnights(visit, then);
                            }});
}

void watchDay(Visit& visit) {
  atPlayDayStarts(visit, [&visit] { followDay(visit); });
}

void controlClock(GameServer& server) {
  // A client learns the server's time only as it enters: a server whose clock is moved is started
  // again on it, and every client that was in enters anew. The links close first, as the server
  // goes down: what falls due on the way is told as each comes in again, not pushed to a client
  // that is about to lose it (a notice that the server tells once would be lost with the link).
  server.controls.add("clock.advance", "SPAN",
                      "moves the server's clock on, by such as 90s, 10m, 25h or 2d, and closes "
                      "the links, so that each client enters again on the new time",
                      [&server](const Controls::Arguments& arguments) {
                        if (arguments.size() != 1) throw Error("it takes one span");
                        const std::chrono::milliseconds span(parseSpan(arguments[0]));
                        server.world.checkAdvance(span.count());
                        server.dropConnections();
                        server.advance(span);
                      });
}

Ref<DailyActCombatData> challengeCounter(Visit& visit, int activityType) {
  followDay(visit);
  for (const auto& counter : visit.character->days.challenges) {
    if (counter->Type == activityType) return counter;
  }
  return nullptr;
}

namespace {

/// `challenges.counter TYPE TIMES [COOLDOWN]`: today's fights of a challenge, and the seconds
/// until the next may begin, for the player who entered last; opens a closed challenge.
void setChallengeCounter(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() < 2 || arguments.size() > 3)
    throw Error("it takes a type, the fights used and perhaps a cooldown");
  const int type = integerArgument(arguments, 0);
  if (!challengeOfType(type)) throw Error("there is no challenge of type {}", type);
  Visit& visit = enteredLast(server);
  followDay(visit);
  auto& counters = visit.character->days.challenges;
  auto counter = challengeCounter(visit, type);
  if (!counter) {
    counter = counters.emplace_back(make<DailyActCombatData>());
    counter->Type = type;
  }
  counter->Times = integerArgument(arguments, 1);
  counter->CDTime = arguments.size() == 3 ? visit.world.now() + integerArgument(arguments, 2) : 0;
  visit.push().UpdateDailyActivityCombatTimes(counter);
}

/// `challenges.close TYPE...`: closes these challenges for the rest of the day, and sends the
/// counters again.
void closeChallenges(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.empty()) throw Error("it takes the types to close");
  Visit& visit = enteredLast(server);
  followDay(visit);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const int type = integerArgument(arguments, i);
    std::erase_if(visit.character->days.challenges,
                  [type](const auto& counter) { return counter->Type == type; });
  }
  visit.push().InitDailyActivityCombatTimes(visit.character->days.challenges);
}

/// `challenges.boss TYPE`: makes TYPE the boss of the day for the player who entered last, with
/// its tries unused; the other bosses close.
void openBoss(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes the boss's type");
  const int type = integerArgument(arguments, 0);
  const Challenge* boss = challengeOfType(type);
  if (!boss || !boss->isBoss) throw Error("there is no boss of type {}", type);
  Visit& visit = enteredLast(server);
  followDay(visit);
  auto& counters = visit.character->days.challenges;
  std::erase_if(counters, [](const auto& counter) {
    const Challenge* challenge = challengeOfType(counter->Type.value());
    return challenge && challenge->isBoss;
  });
  counters.emplace_back(make<DailyActCombatData>())->Type = type;
  visit.push().InitDailyActivityCombatTimes(counters);
}

}  // namespace

void controlChallenges(GameServer& server) {
  server.controls.add("challenges.counter", "TYPE TIMES [COOLDOWN]",
                      "sets today's fights and cooldown of a challenge of that player",
                      [&server](const Controls::Arguments& a) { setChallengeCounter(server, a); });
  server.controls.add("challenges.boss", "TYPE",
                      "makes that boss the one open today for that player, its tries unused",
                      [&server](const Controls::Arguments& a) { openBoss(server, a); });
  server.controls.add("challenges.close", "TYPE...", "closes challenges of that player for today",
                      [&server](const Controls::Arguments& a) { closeChallenges(server, a); });
}

Ref<EliteLevelDB> eliteRecord(Visit& visit, int levelId) {
  followDay(visit);
  auto& records = visit.character->days.eliteLevels;
  const auto found =
      std::ranges::find(records, levelId, [](const auto& record) { return record->Id; });
  if (found != records.end()) return *found;
  const auto record = records.emplace_back(make<EliteLevelDB>());
  record->Id = levelId;
  return record;
}

}  // namespace pelor::sandbox
