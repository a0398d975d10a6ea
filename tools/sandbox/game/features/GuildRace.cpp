#include "tools/sandbox/game/features/GuildRace.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetZMGMonsterData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/records/PromptDB.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Mail.h"

namespace pelor::sandbox {
namespace {

// Why the race cannot be watched, as the client says: only members of a guild watch it, and
// not while it is closed.
constexpr int noGuild = 1;
constexpr int closedNow = 2;
// Refused bets, which the client shows alike.
/// Bets are taken during the sign-up only.
constexpr int betsOver = 3;
constexpr int noSuchGuild = 4;
constexpr int betAlready = 5;
constexpr int tooPoor = 6;
constexpr int refused = -1;

constexpr int closed = 0;
constexpr int signingUp = 1;
constexpr int racing = 2;
constexpr int hour = 3600;
constexpr int day = 24 * hour;
constexpr int signUpEnds = 19 * hour;
constexpr int raceLength = hour;
constexpr int stakeUnit = 10'000;
// The rows of the error-code sheet that tell of a fight at a node.
constexpr int beatPrompt = 9101;
constexpr int fellPrompt = 9102;
constexpr int finishedPrompt = 9103;
constexpr int furthestPrompt = 9104;
// The row of the error-code sheet that tells every member on the server who won the race.
constexpr int wonPrompt = 9105;
// The row that opens a race's sign-up in the message bar, which held the last race's news.
constexpr int signUpPrompt = 9106;

/// What the townsfolk stake at each race on each of the server's first guilds, which race; their
/// names and levels are those of the guilds themselves.
constexpr std::array raceStakes = {400'000, 250'000, 600'000, 150'000, 300'000};

EntityId guildId(int serverId, std::size_t index) {
  return guildIdAt(serverId, static_cast<int>(index));
}

/// What a foe takes from a guild's hit points for each step of its quality, give or take half, as
/// the race draws it.
constexpr int tollPerQuality = 3300;
constexpr int leastShare = 50;
constexpr int shareSpread = 101;

/// The share of its toll in per cent, 50 to 150, that the foe at the node takes from the guild at
/// that place of the race that starts at `start`: drawn once for each race, guild and node, so
/// that the race goes the same however often it is followed, and after a restart.
int tollShare(int start, std::size_t place, int node) {
  std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(start)) << 24 ^
                    static_cast<std::uint64_t>(place) << 16 ^ static_cast<std::uint32_t>(node);
  // splitmix64's finish, which spreads neighbouring inputs over the whole range.
  x += 0x9e3779b97f4a7c15;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  x ^= x >> 31;
  return leastShare + static_cast<int>(x % shareSpread);
}

/// What the foe that waits at a node takes from the guild at that place of the race.
int damage(const SheetZMGNodeData& node, std::size_t place, int start) {
  const auto foe = SheetZMGMonsterData::findByPK(node.Type);
  if (!foe) return 0;
  return static_cast<int>(std::int64_t{foe->Quality} * tollPerQuality *
                          tollShare(start, place, node.ID) / 100);
}

struct Standing {
  Row<SheetZMGNodeData> node;
  /// When the guild left `node`, or will.
  int left = 0;
  int hp = 0;
  /// Nodes reached since the start, and when the last of them was.
  int reached = 0;
  int arrived = 0;
  /// The hit points that the last fight took.
  int lost = 0;
  /// The node of the last fight: `node`, or the next one for a guild that fell there.
  Row<SheetZMGNodeData> foughtAt;
};

/// The first node of the track of the guild at that place of the race: each guild has a track of
/// its own, a track begins at a node that no other names as the next, and the guilds take them in
/// the sheet's order, again from the first when there are more guilds than tracks.
Row<SheetZMGNodeData> trackStart(std::size_t place) {
  const auto rows = SheetZMGNodeData::getDatas().toVector();
  std::vector<Row<SheetZMGNodeData>> starts;
  for (const auto& row : rows) {
    if (std::ranges::none_of(rows, [&](const auto& other) { return other->NextId == row->ID; }))
      starts.push_back(row);
  }
  if (starts.empty()) return rows.empty() ? nullptr : rows.front();
  return starts[place % starts.size()];
}

/// How long the guild at that place of the race walks from the start of its track to its end.
int marchOf(std::size_t place) {
  int walk = 0;
  auto node = trackStart(place);
  // A track is a line of nodes; a sheet that runs one in a circle is cut short.
  for (std::size_t steps = 0; node && steps < SheetZMGNodeData::getDatas().size(); ++steps) {
    if (!SheetZMGNodeData::findByPK(node->NextId)) break;
    walk += node->Time;
    node = SheetZMGNodeData::findByPK(node->NextId);
  }
  return walk;
}

/// The place of a guild in the race, which names its track.
std::size_t placeOf(const GuildRace& race, const ZMGGuildInfo& guild) {
  const auto found = std::ranges::find_if(
      race.guilds, [&](const auto& entrant) { return entrant.get() == &guild; });
  return static_cast<std::size_t>(found - race.guilds.begin());
}

/// Where the guild at that place stands at `time` of a race that started at `start`, by the hit
/// points that it started with and the tolls drawn for it.
Standing standingAt(std::size_t place, const ZMGGuildInfo& guild, int start, int time) {
  Standing standing{.node = trackStart(place), .left = start, .hp = guild.MaxHp};
  while (standing.node && standing.hp > 0) {
    const auto next = SheetZMGNodeData::findByPK(standing.node->NextId);
    const int arrival = standing.left + standing.node->Time;
    if (!next || arrival > time) break;
    standing.foughtAt = next;
    standing.arrived = arrival;
    ++standing.reached;
    standing.lost = damage(*next, place, start);
    standing.hp = std::max(standing.hp - standing.lost, 0);
    // A guild that falls to the foe stays on the node that it left: the race's window draws a
    // fallen guild at the next node of its own, where it fell.
    if (standing.hp == 0) break;
    standing.node = next;
    standing.left = arrival;
  }
  return standing;
}

void show(ZMGGuildInfo& guild, const Standing& standing) {
  guild.Hp = standing.hp;
  guild.NodeId = standing.node ? standing.node->ID : 0;
  guild.StartTime = standing.left;
  const auto next = standing.node ? SheetZMGNodeData::findByPK(standing.node->NextId) : nullptr;
  guild.NextFoeID = next ? next->Type : 0;
}

/// A guild's hit points are its might, which its members raise until the race starts, and which
/// then stays what it was at the start: the drawer's score is the muster's might.
void fixLives(World& world, int serverId, GuildRace& race) {
  for (const auto& guild : race.guilds) guild->MaxHp = racePower(world, serverId, race, *guild);
}

/// The guilds where the race leaves them at `time`: at the start before it, at the end after it.
void place(World& world, int serverId, GuildRace& race, int time) {
  if (race.phase == signingUp) fixLives(world, serverId, race);
  const int until = race.phase == racing ? time : race.phase == closed ? race.begin : 0;
  for (const auto& guild : race.guilds)
    show(*guild,
         standingAt(placeOf(race, *guild), *guild, race.raceStart, std::min(until, race.end)));
}

EntityId winnerOf(const GuildRace& race, int time) {
  EntityId best;
  std::tuple<int, int, int> bestStanding{-1, 0, 0};
  for (const auto& guild : race.guilds) {
    const Standing standing = standingAt(placeOf(race, *guild), *guild, race.raceStart, time);
    const std::tuple<int, int, int> key{standing.reached, -standing.arrived, standing.hp};
    if (key > bestStanding) {
      bestStanding = key;
      best = guild->GuildId;
    }
  }
  return best;
}

void beginSignUp(GuildRace& race, int now, int end) {
  race.phase = signingUp;
  race.begin = race.race = now;
  race.end = end;
  race.raceStart = end;
  for (std::size_t i = 0; i < race.guilds.size(); ++i) race.guilds[i]->BetedMoney = raceStakes[i];
}

/// The race starts with the might that each guild has now.
void beginRace(World& world, int serverId, GuildRace& race, int now, int end) {
  fixLives(world, serverId, race);
  race.phase = racing;
  race.begin = race.raceStart = now;
  race.end = end;
  // The news of the last race's fights is old: each client hears of this one's from its first.
  race.fightsTold.clear();
}

void endRace(GuildRace& race, int now, int end) {
  if (race.phase == racing) {
    race.winners[race.race] = winnerOf(race, now);
    race.lastEnd = now;
  }
  race.phase = closed;
  race.begin = now;
  race.end = end;
}

/// The next phase after the one that ends at `now`, as the day's order has it.
void goOn(World& world, int serverId, GuildRace& race, int now) {
  const int dayStart = now - now % day;
  switch (race.phase) {
    case signingUp:
      return beginRace(world, serverId, race, now, now + raceLength);
    case racing:
      // A race that the operator ran before the day's own leaves that one to come: its sign-up
      // follows at once, and the rest comes after it.
      return endRace(race, now, now - dayStart < signUpEnds ? now : dayStart + day);
    default:
      return beginSignUp(
          race, now,
          now < dayStart + signUpEnds ? dayStart + signUpEnds : dayStart + day + signUpEnds);
  }
}

void follow(World& world, int serverId, GuildRace& race, int now) {
  if (race.phase < 0) {
    const int dayStart = now - now % day;
    const int time = now % day;
    if (time < signUpEnds) {
      beginSignUp(race, dayStart, dayStart + signUpEnds);
    } else {
      beginSignUp(race, dayStart, dayStart + signUpEnds);
      beginRace(world, serverId, race, dayStart + signUpEnds, dayStart + signUpEnds + raceLength);
      if (time >= signUpEnds + raceLength) endRace(race, race.end, dayStart + day);
    }
  }
  while (race.end <= now) {
    goOn(world, serverId, race, race.end);
    ++race.revision;
  }
  place(world, serverId, race, now);
}

RecordList<ZMGGuildDB> asUpdates(const RecordList<ZMGGuildInfo>& guilds) {
  RecordList<ZMGGuildDB> updates;
  for (const auto& guild : guilds) updates.push_back(guild);
  return updates;
}

Ref<ZMGGuildInfo> findGuild(GuildRace& race, EntityId id) {
  const auto found = std::ranges::find(race.guilds, id, &ZMGGuildInfo::GuildId);
  return found == race.guilds.end() ? nullptr : *found;
}

/// The name of a guild of the race with its server, as the race's window and the town's notices
/// name it, or an empty text for one that has left it.
std::string nameOf(GuildRace& race, EntityId id) {
  const auto guild = findGuild(race, id);
  return guild ? guild->guildName() : std::string();
}

/// A currency's name, as the sheet gives it; none for a currency that the sheet lacks.
std::string currencyName(int type) {
  const auto currency = ResourceDB::create(type);
  return currency->sheet() ? currency->name() : std::string();
}

/// Settles the player's bet once its race has ended, by a mail that says who won and what became
/// of the stake: a bet on the winner brings its prize, in guild seals, enclosed.
void settle(Visit& visit, GuildRace& race) {
  const auto bet = race.bets.find(visit.player().entityId.value());
  if (bet == race.bets.end() || bet->second.settled) return;
  const auto winner = race.winners.find(bet->second.race);
  if (winner == race.winners.end()) return;
  bet->second.settled = true;
  // In the words of the stake's pop-up: "70000 silver", "700 guild seals". The prize is named, as
  // the pop-up named it, where the enclosure shows only its picture and count.
  const std::string stake =
      Common::amountOfCurrency(bet->second.stake, currencyName(Enums::eResourceType_Money));
  const std::string backed = nameOf(race, bet->second.guild);
  const auto mail = make<MailInfo>();
  mail->Subject = "Your stake in the guild race";
  if (winner->second == bet->second.guild) {
    const std::string prize =
        Common::amountOfCurrency(bet->second.prize, currencyName(Enums::eResourceType_guildMoney));
    mail->Body = fmt::format(
        "{} has won the guild race. Your stake of {} on it wins you {}:", backed, stake, prize);
    mail->Resources = {ResourceDB::create(Enums::eResourceType_guildMoney, bet->second.prize)};
  } else {
    mail->Body = fmt::format("{} has won the guild race. Your stake of {} on {} is lost.",
                             nameOf(race, winner->second), stake, backed);
  }
  deliver(visit, mail);
}

/// When a race ended, as the word of its winner gives it, so that the courier's words of two races
/// tell which is which: in UTC, by which the race keeps its day and its hours and which its
/// words name ("at midnight (UTC) until 19:00"), wherever the player and the server are.
std::string endedOn(int end) {
  namespace chrono = std::chrono;
  const chrono::sys_seconds moment{chrono::seconds(end)};
  const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return fmt::format("{}/{} at {:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count());
}

/// The race's window closes at its end without a word of the winner: the server says it once to
/// each member, as the race ends or as the member comes in within a day of it (also the next
/// morning, for one who was away over the night), and not while another race runs. The courier
/// keeps the word as long: a client that comes in again holds no message, and hears it from the
/// courier once more (`again`), without the notice.
void tellWinner(Visit& visit, GuildRace& race, bool again = false) {
  if (race.winners.empty() || visit.world.now() - race.lastEnd >= day) return;
  const auto& [won, winner] = *race.winners.rbegin();
  int& told = race.winnersTold[visit.player().entityId.value()];
  if (again ? told != won : told == won || race.phase == racing) return;
  if (const std::string name = nameOf(race, winner); !name.empty()) {
    told = won;
    const std::vector<std::string> word = {name, endedOn(race.lastEnd)};
    if (!again) visit.push().GameNotice(wonPrompt, word);
    const auto kept = make<PromptDB>();
    kept->StrId = wonPrompt;
    kept->Args = word;
    visit.push().AddShowPrompt(kept);
  }
}

/// The player's bet on the current race, if any.
const GuildRace::Bet* currentBet(const GuildRace& race, const Player& player) {
  const auto bet = race.bets.find(player.entityId.value());
  return bet != race.bets.end() && bet->second.race == race.race ? &bet->second : nullptr;
}

/// Sets the next time at which the client hears of the race: the phase's end and, while it runs,
/// each arrival at a node. It overtakes any earlier one.
void watch(Visit& visit) {
  if (visit.player().GuildId.isEmpty()) return;
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  int next = race.end;
  if (race.phase == racing) {
    for (const auto& guild : race.guilds) {
      const auto node = SheetZMGNodeData::findByPK(guild->NodeId);
      if (node && guild->Hp > 0 && SheetZMGNodeData::findByPK(node->NextId))
        next = std::min(next, (guild->StartTime + node->Time).value());
    }
  }
  race.wakes[visit.player().entityId.value()] = next;
  visit.world.timetable.at(std::int64_t{next} * 1000,
                           {&visit, [&visit, next] {
                              GuildRace& now = guildRaceOf(visit.world, visit.serverId);
                              if (now.wakes[visit.player().entityId.value()] != next) return;
                              tellRace(visit);
                              watch(visit);
                            }});
}

void registe(Visit& visit, const request::ZMGRegiste& asked) {
  const Player& player = visit.player();
  if (player.GuildId.isEmpty()) return asked.reply(noGuild, std::nullopt, 0, {}, 0);
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  if (race.phase == closed) return asked.reply(closedNow, std::nullopt, 0, {}, 0);
  race.watchers.insert(player.entityId.value());
  tellRace(visit);
  const bool racesToo = static_cast<bool>(findGuild(race, player.GuildId));
  const GuildRace::Bet* bet = currentBet(race, player);
  asked.reply(0, race.guilds, racesToo ? 1 : 0, bet ? bet->guild : EntityId(),
              bet ? bet->stake : 0);
}

/// One bet a race, during the sign-up, of the stake that the player's level sets.
void bet(Visit& visit, const request::ZMGBet& asked) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  Player& player = visit.player();
  if (race.phase != signingUp) return asked.reply(betsOver);
  const auto guild = findGuild(race, asked.guildId);
  if (!guild) return asked.reply(noSuchGuild);
  if (currentBet(race, player)) return asked.reply(betAlready);
  const auto level = SheetRoleLevelData::findByPK(player.Level);
  if (!level) return asked.reply(refused);
  const std::int64_t stake = std::int64_t{level->ZMGBetMoney} * stakeUnit;
  if (stake > player.Money) return asked.reply(tooPoor);
  visit.addMoney(static_cast<int>(-stake));
  addTo(guild->BetedMoney, static_cast<int>(stake));
  ++race.revision;
  settle(visit, race);
  race.bets[player.entityId.value()] = {.guild = guild->GuildId,
                                        .stake = static_cast<int>(stake),
                                        .prize = level->ZMGBetGuildMoney,
                                        .race = race.race};
  asked.reply(0);
  tellRace(visit);
}

/// The latest fight at a node since the client last heard of one, as the message bar shows it.
void tellLatestFight(Visit& visit, GuildRace& race) {
  const int now = std::min(visit.world.now(), race.end);
  int& told = race.fightsTold[visit.player().entityId.value()];
  const ZMGGuildInfo* latest = nullptr;
  Standing fought;
  // Of the guilds that arrived together, the one that leads is the news.
  const EntityId leader = winnerOf(race, now);
  for (const auto& guild : race.guilds) {
    const Standing standing = standingAt(placeOf(race, *guild), *guild, race.raceStart, now);
    if (standing.reached > 0 && standing.arrived > told &&
        (!latest || standing.arrived > fought.arrived ||
         (standing.arrived == fought.arrived && guild->GuildId == leader))) {
      latest = guild.get();
      fought = standing;
    }
  }
  if (!latest) return;
  told = fought.arrived;
  const auto foe = SheetZMGMonsterData::findByPK(fought.foughtAt->Type);
  const std::string foeName = foe ? foe->Name : "";
  if (fought.hp <= 0) {
    visit.push().UpdateZMGCombatInfo(fellPrompt, {latest->guildName(), foeName});
    // The last guild standing has fallen: the race is decided, and no guild reaches the keep to
    // say who won. The one that got furthest has.
    const bool allFell = std::ranges::none_of(race.guilds, [&](const auto& guild) {
      return standingAt(placeOf(race, *guild), *guild, race.raceStart, now).hp > 0;
    });
    if (const auto winner = findGuild(race, leader); allFell && winner)
      visit.push().UpdateZMGCombatInfo(furthestPrompt, {winner->guildName()});
    return;
  }
  // Only the guild that leads at the keep came first; any other there only beat its foe.
  if (!SheetZMGNodeData::findByPK(fought.foughtAt->NextId) && leader == latest->GuildId)
    return visit.push().UpdateZMGCombatInfo(finishedPrompt, {latest->guildName(), foeName});
  visit.push().UpdateZMGCombatInfo(beatPrompt,
                                   {latest->guildName(), foeName, std::to_string(fought.lost)});
}

}  // namespace

GuildRace& guildRaceOf(World& world, int serverId) {
  const auto [found, made] = world.guildRaces.try_emplace(serverId);
  GuildRace& race = found->second;
  if (made) {
    for (std::size_t i = 0; i < raceStakes.size(); ++i) {
      const GuildHall* hall = findGuild(world, serverId, guildId(serverId, i));
      if (!hall) continue;
      const auto guild = race.guilds.emplace_back(make<ZMGGuildInfo>());
      guild->GuildId = hall->id;
      guild->Name = hall->name;
      guild->Level = hall->level;
    }
  }
  follow(world, serverId, race, world.now());
  return race;
}

void setRacePhase(World& world, int serverId, int phase, int seconds) {
  GuildRace& race = guildRaceOf(world, serverId);
  const int now = world.now();
  const int end = now + std::max(seconds, 1);
  if (phase == signingUp) {
    beginSignUp(race, now, end);
  } else if (phase == racing) {
    // A race under way ends with its winner, so that its stakes are settled, before the next.
    if (race.phase == racing) endRace(race, now, now);
    if (race.phase != signingUp) beginSignUp(race, now, now);
    beginRace(world, serverId, race, now, end);
    // A race too short for the march is one already under way, as far along as its guilds would
    // be, so that those that stand reach the goal before it ends, with a minute to spare (half
    // the race, for one of less than two), and no flag counts down past its end.
    int march = 0;
    for (std::size_t place = 0; place < race.guilds.size(); ++place)
      march = std::max(march, marchOf(place));
    race.raceStart = std::min(now, end - march - std::min(60, (end - now) / 2));
  } else {
    endRace(race, now, end);
  }
  ++race.revision;
  place(world, serverId, race, now);
}

bool townsfolkBet(World& world, int serverId, int place, int stake) {
  GuildRace& race = guildRaceOf(world, serverId);
  if (race.phase != signingUp || place < 0 || place >= std::ssize(race.guilds) || stake <= 0)
    return false;
  addTo(race.guilds[place]->BetedMoney, stake);
  ++race.revision;
  return true;
}

void tellRace(Visit& visit) {
  const Player& player = visit.player();
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  // A stake is settled even for one who has left its guild since.
  settle(visit, race);
  if (player.GuildId.isEmpty()) return;
  auto& told = race.told[player.entityId.value()];
  const auto& [phase, end, revision] = told;
  if (phase != race.phase || end != race.end) {
    const auto last =
        race.winners.empty() ? nullptr : findGuild(race, race.winners.rbegin()->second);
    // A client that watched the race hears that it is over before the sign-up that follows it at
    // once, so that its race window closes as at any race's end.
    if (phase == racing && race.phase == signingUp)
      visit.push().UpdateZMGActivity(closed, race.lastEnd, last ? last->Name : "");
    visit.push().UpdateZMGActivity(race.phase, race.end, last ? last->Name : "");
    // The bar keeps the latest message until another comes: the last race's winner would stand
    // over this race's sign-up.
    if (phase != signingUp && race.phase == signingUp)
      visit.push().UpdateZMGCombatInfo(signUpPrompt, {});
  }
  tellWinner(visit, race);
  const bool watches = race.watchers.contains(player.entityId.value());
  if (watches && (revision != race.revision || race.phase == racing))
    visit.push().UpdateZMGInfo(asUpdates(race.guilds));
  told = {race.phase, race.end, race.revision};
  if (watches && race.phase == racing) tellLatestFight(visit, race);
}

void enterGuildRace(Visit& visit) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  race.told.erase(visit.player().entityId.value());
  race.watchers.erase(visit.player().entityId.value());
  // A client that comes in holds no message of the race's fights: it hears the latest again as it
  // watches.
  race.fightsTold.erase(visit.player().entityId.value());
  tellRace(visit);
  watch(visit);
}

void tellKeptWord(Visit& visit) {
  if (!visit.player().GuildId.isEmpty())
    tellWinner(visit, guildRaceOf(visit.world, visit.serverId), true);
}

void leaveGuildRace(Visit& visit) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  const std::uint64_t id = visit.player().entityId.value();
  race.told.erase(id);
  race.watchers.erase(id);
  race.wakes.erase(id);
  visit.push().UpdateZMGActivity(closed, 0, "");
}

/// Tells every member on the server what has changed, and when to hear next.
void tellServer(GameServer& server, int serverId) {
  for (Visit* visit : server.visits()) {
    if (visit->serverId != serverId) continue;
    tellRace(*visit);
    watch(*visit);
  }
}

void controlGuildRace(GameServer& server) {
  server.controls.add(
      "race.phase", "PHASE MINUTES",
      "sets the guild race of the player who entered last to 0 closed, 1 sign-up or 2 racing, for "
      "so long",
      [&server](const Controls::Arguments& arguments) {
        const int phase = integerArgument(arguments, 0);
        const int minutes = integerArgument(arguments, 1);
        if (phase < closed || phase > racing || minutes <= 0 || minutes > 7 * 24 * 60)
          throw Error("no phase {} for {} minutes", phase, minutes);
        const int serverId = enteredLast(server).serverId;
        setRacePhase(server.world, serverId, phase, minutes * 60);
        tellServer(server, serverId);
      });
  server.controls.add("race.refuse", "COUNT",
                      "refuses the next readiness requests of the race's sign-up on the server of "
                      "the player who entered last",
                      [&server](const Controls::Arguments& arguments) {
                        const int count = integerArgument(arguments, 0);
                        if (count < 0) throw Error("no {} refusals", count);
                        guildRaceOf(server.world, enteredLast(server).serverId).readinessRefusals =
                            count;
                      });
  server.controls.add("race.bet", "PLACE STAKE",
                      "townsfolk stake silver on a guild of the race, by its place from 0",
                      [&server](const Controls::Arguments& arguments) {
                        const int serverId = enteredLast(server).serverId;
                        if (!townsfolkBet(server.world, serverId, integerArgument(arguments, 0),
                                          integerArgument(arguments, 1)))
                          throw Error("the race takes no such bet now");
                        tellServer(server, serverId);
                      });
}

void serveGuildRace(Visit& visit) {
  serveGuildRaceMuster(visit);
  visit.on<request::ZMGRegiste>(registe);
  visit.on<request::ZMGBet>(bet);
  visit.on<request::ZMGLogout>([](Visit& v, const auto& leaving) {
    guildRaceOf(v.world, v.serverId).watchers.erase(v.player().entityId.value());
    leaving.reply(0);
  });
}

}  // namespace pelor::sandbox
