// The race's muster: members of a racing guild sign in during the sign-up and inspire their guild,
// and the guilds of the server are ranked by their race score.

#include <algorithm>
#include <ranges>
#include <variant>

#include "engine/base/Error.h"
#include "game/records/ZMGGuildRankDB.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildRace.h"

namespace pelor::sandbox {
namespace {

// Refusals, which the client shows alike.
constexpr int notNow = 1;
constexpr int notRacing = 2;
constexpr int notSignedIn = 3;
constexpr int already = 4;
constexpr int tooPoor = 5;

constexpr int signingUp = 1;
constexpr int moneyPrice = 50'000;
constexpr int goldPrice = 30;
constexpr int goldRewards = 50500;
/// What an inspiring adds to the might of the member and of the guild: the sandbox's choice.
/// A member's own might is counted in the guild's whether signed in or not, so that a sign-in,
/// whose reply carries no might, leaves the guild's might as the muster shows it.
constexpr int moneyBonus = 300;
constexpr int goldBonus = 800;
/// What each level of a guild adds to its might: the most of it, so that the guilds of the race,
/// which have few members but for the veteran's, are a match for one another.
constexpr int levelMight = 16'000;

Ref<ZMGGuildInfo> racingGuildOf(GuildRace& race, const Player& player) {
  if (player.GuildId.isEmpty()) return nullptr;
  const auto found = std::ranges::find(race.guilds, player.GuildId, &ZMGGuildInfo::GuildId);
  return found == race.guilds.end() ? nullptr : *found;
}

/// The player's entry in the current race, if the player has signed in.
GuildRace::Entrant* entrantOf(GuildRace& race, const Player& player) {
  const auto found = race.entrants.find(player.entityId.value());
  return found != race.entrants.end() && found->second.race == race.race ? &found->second : nullptr;
}

int ownScore(int level) {
  return 500 + level * 40;
}

int ownScore(const Player& player) {
  return ownScore(player.Level);
}

void ready(Visit& visit, const request::getZMGReadyInfo& asked) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  const Player& player = visit.player();
  if (race.readinessRefusals > 0) {
    --race.readinessRefusals;
    return asked.reply(notNow, 0, 0, 0, 0, 0);
  }
  const auto guild = racingGuildOf(race, player);
  if (race.phase != signingUp) return asked.reply(notNow, 0, 0, 0, 0, 0);
  if (!guild) return asked.reply(notRacing, 0, 0, 0, 0, 0);
  const GuildRace::Entrant* entrant = entrantOf(race, player);
  asked.reply(0, entrant ? 1 : 0, racePower(visit.world, visit.serverId, race, *guild),
              entrant ? entrant->score : ownScore(player), entrant ? entrant->moneyBonus : 0,
              entrant ? entrant->goldBonus : 0);
}

void signIn(Visit& visit, const request::ZMGSignIn& asked) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  const Player& player = visit.player();
  const auto guild = racingGuildOf(race, player);
  if (race.phase != signingUp) return asked.reply(notNow);
  if (!guild) return asked.reply(notRacing);
  if (entrantOf(race, player)) return asked.reply(already);
  race.entrants[player.entityId.value()] = {
      .guild = guild->GuildId, .race = race.race, .score = ownScore(player)};
  asked.reply(0);
}

/// The checks that both inspirings share; the entrant, or the refusal's code.
std::variant<GuildRace::Entrant*, int> inspirable(Visit& visit) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  if (race.phase != signingUp) return notNow;
  GuildRace::Entrant* entrant = entrantOf(race, visit.player());
  if (!entrant) return notSignedIn;
  return entrant;
}

/// An inspiring has raised the guild's might, and so its hit points: the race's drawer shows them.
void toldOfMight(Visit& visit, GuildRace& race) {
  ++race.revision;
  tellRace(visit);
}

void inspireMoney(Visit& visit, const request::ZMGInspireMoney& asked) {
  const auto checked = inspirable(visit);
  if (const int* refusal = std::get_if<int>(&checked)) return asked.reply(*refusal, 0, 0);
  GuildRace::Entrant& entrant = *std::get<GuildRace::Entrant*>(checked);
  if (entrant.moneyBonus != 0) return asked.reply(already, 0, 0);
  if (visit.player().Money < moneyPrice) return asked.reply(tooPoor, 0, 0);
  visit.addMoney(-moneyPrice);
  entrant.moneyBonus = moneyBonus;
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  const auto guild = racingGuildOf(race, visit.player());
  asked.reply(0, guild ? racePower(visit.world, visit.serverId, race, *guild) : 0,
              entrant.moneyBonus);
  toldOfMight(visit, race);
}

void inspireGold(Visit& visit, const request::ZMGInspireGold& asked) {
  const auto checked = inspirable(visit);
  if (const int* refusal = std::get_if<int>(&checked))
    return asked.reply(*refusal, 0, 0, std::nullopt);
  GuildRace::Entrant& entrant = *std::get<GuildRace::Entrant*>(checked);
  if (entrant.goldBonus != 0) return asked.reply(already, 0, 0, std::nullopt);
  if (visit.player().Gold < goldPrice) return asked.reply(tooPoor, 0, 0, std::nullopt);
  visit.addGold(-goldPrice);
  entrant.goldBonus = goldBonus;
  RecordList<ResourceDB> given = visit.giveReward(goldRewards);
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  const auto guild = racingGuildOf(race, visit.player());
  asked.reply(0, guild ? racePower(visit.world, visit.serverId, race, *guild) : 0,
              entrant.goldBonus, given);
  toldOfMight(visit, race);
}

/// Every guild of the server by its EXP, as the ranking's explanation counts it: its races won, its
/// level and its members.
void ranking(Visit& visit, const request::ZMGRequestGuildRank& asked) {
  GuildRace& race = guildRaceOf(visit.world, visit.serverId);
  RecordList<ZMGGuildRankDB> ranked;
  for (const auto& guild : guildsOf(visit.world, visit.serverId).guilds) {
    const auto entry = make<ZMGGuildRankDB>();
    entry->Id = guild.id;
    entry->Name = guild.name;
    entry->Level = guild.level;
    const auto wins = std::ranges::count(race.winners | std::views::values, guild.id);
    entry->Score = static_cast<int>(wins) * 1000 + guild.level * 150 +
                   static_cast<int>(guild.members.size()) * 10;
    ranked.push_back(entry);
  }
  std::ranges::stable_sort(ranked, std::ranges::greater{},
                           [](const auto& entry) { return entry->Score.value(); });
  asked.reply(0, ranked);
}

}  // namespace

int racePower(World& world, int serverId, const GuildRace& race, const ZMGGuildInfo& guild) {
  int power = guild.Level * levelMight;
  if (const GuildHall* hall = findGuild(world, serverId, guild.GuildId)) {
    for (const auto& member : hall->members) {
      const auto character = characterOf(world, member->Id);
      power += ownScore(character ? character->player->Level.value() : member->Level.value());
    }
  }
  for (const auto& [player, entrant] : race.entrants) {
    if (entrant.race == race.race && entrant.guild == guild.GuildId)
      power += entrant.moneyBonus + entrant.goldBonus;
  }
  return power;
}

void serveGuildRaceMuster(Visit& visit) {
  visit.on<request::getZMGReadyInfo>(ready);
  visit.on<request::ZMGSignIn>(signIn);
  visit.on<request::ZMGInspireMoney>(inspireMoney);
  visit.on<request::ZMGInspireGold>(inspireGold);
  visit.on<request::ZMGRequestGuildRank>(ranking);
}

}  // namespace pelor::sandbox
