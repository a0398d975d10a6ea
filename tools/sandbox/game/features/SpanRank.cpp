#include "tools/sandbox/game/features/SpanRank.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

/// A board that the ranking's gate keeps shut.
constexpr int boardClosed = 1;
constexpr int closedGate = -1;
constexpr int playersOnly = 0;
constexpr int guildsOnly = 1;
constexpr int secondsPerDay = 86400;
/// The ranking of a month ends on this day.
constexpr unsigned monthsLastDay = 25;
/// The heroes that the combat board adds up.
constexpr std::size_t bestOf = 5;

int gateOf(const SpanRanking& ranking, int now) {
  const bool runs = ranking.startTime > 0 && ranking.startTime < now &&
                    now < std::int64_t{ranking.endTime} + secondsPerDay;
  return runs ? ranking.openType : closedGate;
}

Ref<ResourceDB> resource(int type, int num, int arg = 0) {
  const auto reward = make<ResourceDB>();
  reward->Type = type;
  reward->Arg = arg;
  reward->Num = num;
  return reward;
}

constexpr auto band = &RankRewardDB::create;

/// The first place takes more than a row shows; the last band has no upper end.
RecordList<RankRewardDB> playerBands() {
  using namespace Enums;
  return {band(1, 1,
               {resource(eResourceType_Gold, 500), resource(eResourceType_Money, 200000),
                resource(eResourceType_ArenaMoney, 300), resource(eResourceType_Item, 3, 17),
                resource(eResourceType_Power, 60)}),
          band(2, 3, {resource(eResourceType_Gold, 300), resource(eResourceType_Money, 100000)}),
          band(4, 10, {resource(eResourceType_Gold, 100), resource(eResourceType_Item, 1, 17)}),
          band(11, 0, {resource(eResourceType_Money, 20000)})};
}

RecordList<RankRewardDB> guildBands() {
  using namespace Enums;
  return {band(1, 1,
               {resource(eResourceType_guildMoney, 2000), resource(eResourceType_Gold, 400),
                resource(eResourceType_Money, 150000), resource(eResourceType_Item, 2, 17),
                resource(eResourceType_Item, 2, 18), resource(eResourceType_Power, 40)}),
          band(2, 3, {resource(eResourceType_guildMoney, 1000), resource(eResourceType_Gold, 200)}),
          band(4, 0, {resource(eResourceType_guildMoney, 300)})};
}

/// Points of each way of scoring, by kind from 0 (`SpanScore`); the gamble's draws count for
/// nothing, so that the rules leave them out.
constexpr int pointsOf[] = {20, 30, 5, 10, 50, 40, 0};
constexpr int scoreKinds = static_cast<int>(std::size(pointsOf));

RecordList<IntInt> scoreTable() {
  RecordList<IntInt> table;
  for (int kind = 0; kind < scoreKinds; ++kind) {
    const auto entry = table.emplace_back(make<IntInt>());
    entry->iVal1 = kind;
    entry->iVal2 = pointsOf[kind];
  }
  return table;
}

int pointsFor(const std::map<int, int>& times) {
  int points = 0;
  for (const auto& [kind, count] : times) {
    if (kind >= 0 && kind < scoreKinds) points += count * pointsOf[kind];
  }
  return points;
}

bool runs(const SpanRanking& ranking, int now) {
  return ranking.startTime > 0 && ranking.startTime <= now && now < ranking.endTime;
}

/// What a townsperson of that level has done in the ranking, by the same rules: the stronger, the
/// more of everything.
int townsfolkPoints(int level, int mountLevel) {
  using enum SpanScore;
  const auto at = [](SpanScore way) { return static_cast<int>(way); };
  return pointsFor({{at(ArenaWin), level / 2 + mountLevel},
                    {at(LadderWin), level / 4},
                    {at(LevelPassed), level},
                    {at(TowerLevel), level / 2},
                    {at(MineHeld), level / 10},
                    {at(DungeonFought), level / 8}});
}

void tell(Visit& visit) {
  const SpanRanking ranking = spanRankingAt(visit.world);
  visit.push().UpdateSpanRankInfo(ranking.startTime, ranking.endTime, playerBands(), guildBands(),
                                  ranking.openType, scoreTable());
}

Ref<ActivityRankDB> line(const CityPlayerDB& folk, int score) {
  const auto made = make<ActivityRankDB>();
  made->Id = folk.Id;
  made->Name = folk.Name;
  made->Level = folk.Level;
  made->RoleId = folk.RoleId;
  made->score = score;
  return made;
}

Ref<ActivityRankDB> playerLine(const Player& player, int score) {
  const auto made = make<ActivityRankDB>();
  made->Id = player.entityId;
  made->Name = player.Name;
  made->Level = player.Level;
  made->RoleId = player.Sex;
  made->score = score;
  return made;
}

/// The townsfolk of the player's own server and the players of every server, best first. Every
/// server has the same townsfolk, so those whom the player meets in its own town stand for them
/// all: each server's would list every one of them once a server, with the same figures.
RecordList<ActivityRankDB> board(const Visit& visit,
                                 const std::function<int(const CityPlayerDB&)>& folkScore,
                                 const std::function<int(const Character&)>& playerScore) {
  RecordList<ActivityRankDB> lines;
  for (const auto& folk : cityPlayers(visit.serverId))
    lines.push_back(line(*folk, folkScore(*folk)));
  for (const auto& [key, character] : visit.world.characters) {
    if (character && character->player)
      lines.push_back(playerLine(*character->player, playerScore(*character)));
  }
  std::ranges::stable_sort(lines, std::greater{}, [](const auto& l) { return l->score.value(); });
  return lines;
}

/// The sum of the highest `bestOf` scores.
int bestFiveOf(std::vector<int> scores) {
  std::ranges::sort(scores, std::greater{});
  int sum = 0;
  for (std::size_t i = 0; i < scores.size() && i < bestOf; ++i) sum += scores[i];
  return sum;
}

/// A player's five best heroes' combat scores, the figure that its client shows as its own.
int bestFive(const Character& character) {
  std::vector<int> scores;
  for (const auto& hero : character.roles) {
    if (hero) scores.push_back(combatScore(hero, character));
  }
  return bestFiveOf(std::move(scores));
}

/// A townsperson's best five are the heroes that it fields at its level.
int townsfolkBestFive(int level) {
  std::vector<int> scores;
  for (const auto& role : opponentBand(level)) scores.push_back(combatScore(*role));
  return bestFiveOf(std::move(scores));
}

bool admits(const Visit& visit, int openBoard) {
  const int gate = gateOf(spanRankingAt(visit.world), visit.world.now());
  return gate == 2 || gate == openBoard;
}

void combatBoard(Visit& visit, const request::RequestCombatScoreRankInfo& asked) {
  std::map<int, int> byLevel;
  const auto folkBestFive = [&](const CityPlayerDB& folk) {
    const auto [at, added] = byLevel.try_emplace(folk.Level.value(), 0);
    if (added) at->second = townsfolkBestFive(at->first);
    return at->second;
  };
  asked.reply(0, board(visit, folkBestFive, [](const Character& c) { return bestFive(c); }));
}

/// A townsperson's points, as the players' board and its guild's count them.
int folkPoints(const CityPlayerDB& folk) {
  return townsfolkPoints(folk.Level.value(), folk.MountLevel.value());
}

/// The points of a guild's members, the players' own and the townsfolk's, each as the players'
/// board gives them.
int guildPoints(const World& world, const GuildHall& guild, const RecordList<CityPlayerDB>& folk) {
  int points = 0;
  for (const auto& member : guild.members) {
    if (!member) continue;
    const auto character = std::ranges::find_if(world.characters, [&](const auto& entry) {
      return entry.second->player->entityId == member->Id;
    });
    if (character != world.characters.end()) {
      points += spanPoints(world, *character->second);
      continue;
    }
    const auto townsperson = std::ranges::find(folk, member->Id, &CityPlayerDB::Id);
    points += townsperson != folk.end() ? folkPoints(**townsperson)
                                        : townsfolkPoints(member->Level.value(), 0);
  }
  return points;
}

void playerBoard(Visit& visit, const request::RequestPlayerSpanRankInfo& asked) {
  if (!admits(visit, playersOnly)) return asked.reply(boardClosed, {}, 0);
  const int own = spanPoints(visit.world, *visit.character);
  asked.reply(
      0, board(visit, folkPoints, [&](const Character& c) { return spanPoints(visit.world, c); }),
      own);
}

bool hasPlayers(World& world, const GuildHall& guild) {
  return std::ranges::any_of(guild.members, [&](const auto& member) {
    return member && characterOf(world, member->Id) != nullptr;
  });
}

void guildBoard(Visit& visit, const request::RequestGuildSpanRankInfo& asked) {
  if (!admits(visit, guildsOnly)) return asked.reply(boardClosed, {}, 0);
  RecordList<CityPlayerDB> folk;
  for (const int server : World::servers)
    std::ranges::copy(cityPlayers(server), std::back_inserter(folk));
  RecordList<GuildSpanRankDB> lines;
  for (const int server : World::servers) {
    for (const GuildHall& guild : guildsOf(visit.world, server).guilds) {
      // Another server's first guilds are this one's again, as its townsfolk are.
      if (server != visit.serverId && !hasPlayers(visit.world, guild)) continue;
      const auto made = lines.emplace_back(make<GuildSpanRankDB>());
      made->guildId = guild.id;
      made->guildName = guild.name;
      made->score = guildPoints(visit.world, guild, folk);
    }
  }
  std::ranges::stable_sort(lines, std::greater{}, [](const auto& l) { return l->score.value(); });
  // The player's own score on this board is its guild's line, none without a guild.
  const auto own = std::ranges::find(lines, visit.player().GuildId, &GuildSpanRankDB::guildId);
  const int score =
      visit.player().GuildId.isEmpty() || own == lines.end() ? 0 : (*own)->score.value();
  asked.reply(0, lines, score);
}

/// `spanrank.set OPENTYPE [DAYS]`: the ranking began an hour ago and ends in DAYS days (7 unless
/// given; 0 ends it now, its boards open a day longer); an OPENTYPE of -1 stops it.
void setRanking(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.empty() || arguments.size() > 2) throw Error("it takes an open type and days");
  const int openType = integerArgument(arguments, 0);
  if (openType < closedGate || openType > 2) throw Error("the open type runs from -1 to 2");
  const int days = arguments.size() == 2 ? integerArgument(arguments, 1) : 7;
  if (days < 0 || days > 365) throw Error("the days run from 0 to 365");
  World& world = server.world;
  const int now = world.now();
  world.spanRanking = openType == closedGate
                          ? SpanRanking{.startTime = 0, .endTime = 0, .openType = 0}
                          : SpanRanking{.startTime = now - 3600,
                                        .endTime = now + days * secondsPerDay,
                                        .openType = openType};
  for (Visit* visit : server.visits()) {
    if (visit->character) tell(*visit);
  }
}

}  // namespace

SpanRanking spanRankingAt(const World& world) {
  if (world.spanRanking) return *world.spanRanking;
  using namespace std::chrono;
  const year_month_day today{floor<days>(sys_seconds(seconds(world.now())))};
  const auto at = [&](unsigned day) {
    return static_cast<int>(
        sys_seconds(sys_days(today.year() / today.month() / day)).time_since_epoch().count());
  };
  return {.startTime = at(1), .endTime = at(monthsLastDay), .openType = 2};
}

void countSpanScore(const World& world, Character& character, SpanScore way) {
  const SpanRanking ranking = spanRankingAt(world);
  if (!runs(ranking, world.now())) return;
  SpanTally& tally = character.spanTally;
  if (tally.rankingStart != ranking.startTime) tally = {.rankingStart = ranking.startTime};
  ++tally.times[static_cast<int>(way)];
}

void startVeteranRanking(const World& world, Character& veteran) {
  using enum SpanScore;
  for (const auto& [way, times] : {std::pair{ArenaWin, 12},
                                   {LadderWin, 5},
                                   {LevelPassed, 20},
                                   {TowerLevel, 15},
                                   {MineHeld, 2},
                                   {DungeonFought, 1}}) {
    for (int time = 0; time < times; ++time) countSpanScore(world, veteran, way);
  }
}

int spanPoints(const World& world, const Character& character) {
  const SpanTally& tally = character.spanTally;
  return tally.rankingStart == spanRankingAt(world).startTime ? pointsFor(tally.times) : 0;
}

void serveSpanRank(Visit& visit) {
  visit.on<request::RequestCombatScoreRankInfo>(combatBoard);
  visit.on<request::RequestPlayerSpanRankInfo>(playerBoard);
  visit.on<request::RequestGuildSpanRankInfo>(guildBoard);
}

void enterSpanRank(Visit& visit) {
  tell(visit);
}

void controlSpanRank(GameServer& server) {
  server.controls.add("spanrank.set", "OPENTYPE [DAYS]",
                      "starts the cross-server ranking with its boards (-1 stops it)",
                      [&server](const Controls::Arguments& a) { setRanking(server, a); });
}

}  // namespace pelor::sandbox
