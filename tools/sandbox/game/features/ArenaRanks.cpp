#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

/// The heroes of a defence that the player challenges share one level each at rank 60, one more
/// for each rank better, above rank 50 seven more for each five ranks, and in the best ten four
/// more for each rank, so that every rank's is a little stronger than the next one's and rank 1's
/// heroes stand at about level 42; never less than a twelfth of the player's level each, but that
/// lifts no hero above the level of the lowest townsperson, who would field heroes above its own.
constexpr int arenaDefenceShare = 12;
constexpr int strongerAbove = 50;
constexpr int levelsGained = 7;
constexpr int ranksPerGain = 5;
constexpr int topRanks = 10;
constexpr int topGain = 4;
/// How many of the best ranks the ranking lists.
constexpr int rankingLength = 20;
constexpr int opponentsOffered = 3;
constexpr int defenceFormation = 4;
/// How many heroes the arena's defence holds.
constexpr std::size_t defendersMost = 5;
/// `ResetArenaCombatCDTime` without the VIP level, and without the gold.
constexpr int vipTooLow = 1;
constexpr int notEnoughGold = 2;
/// The faces that a robot's portrait shows: the knight's and the witch's.
constexpr int knightFace = 0;
constexpr int witchFace = 1;
struct Robot {
  const char* name;
  int face;
};
/// The robots, by rank, each named for the hero its portrait shows: eleven, so that any eleven
/// ranks in a row, and the ten even ranks of the best twenty, show eleven or ten robots of
/// different kinds.
constexpr std::array<Robot, 11> robots{{{"Knight", knightFace},
                                        {"Mage", witchFace},
                                        {"Squire", knightFace},
                                        {"Witch", witchFace},
                                        {"Guard", knightFace},
                                        {"Druid", witchFace},
                                        {"Lancer", knightFace},
                                        {"Cleric", witchFace},
                                        {"Warden", knightFace},
                                        {"Seer", witchFace},
                                        {"Rogue", knightFace}}};
/// The word before a robot's kind, by each eleven ranks, so that no two ranks of the arena's
/// sixty hold robots of the same name.
constexpr std::array robotSchools{"Sparring", "Tourney", "Drill", "Training", "Practice", "Novice"};

std::string robotName(int rank) {
  const auto at = static_cast<std::size_t>(std::max(rank, 0));
  return fmt::format("{} {}", robotSchools[at / robots.size() % robotSchools.size()],
                     robots[at % robots.size()].name);
}

/// The heroes of a defence that the player challenges.
constexpr int defenceHeroes = 4;

/// The levels that the heroes of the defence at that rank share, before the player's own level
/// lifts them.
int rankLevels(int rank) {
  const int held = std::clamp(rank, 1, newcomerArenaRank);
  return defenceHeroes + (newcomerArenaRank - held) +
         std::max(0, strongerAbove - held) * levelsGained / ranksPerGain +
         std::max(0, topRanks - held) * topGain;
}

/// The ranks that the townsfolk hold until the player passes them, by their place: the higher the
/// level, the better the rank, each the best odd rank after the one before at which no hero of its
/// defence stands above the townsperson's own level.
const std::vector<int>& homeRanks() {
  static const std::vector<int> ranks = [] {
    const auto townsfolk = cityPlayers(0);
    std::vector<int> order(townsfolk.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](int place) {
      return townsfolk[static_cast<std::size_t>(place)]->Level.value();
    });
    std::vector<int> held(townsfolk.size());
    int rank = -1;
    for (const int place : order) {
      const int level = townsfolk[static_cast<std::size_t>(place)]->Level;
      rank += 2;
      while (rank + 2 < newcomerArenaRank &&
             (rankLevels(rank) + defenceHeroes - 1) / defenceHeroes > level)
        rank += 2;
      held[static_cast<std::size_t>(place)] = rank;
    }
    return held;
  }();
  return ranks;
}

int folkRank(const ArenaLog& log, int place) {
  const auto moved = log.folkRanks.find(place);
  if (moved != log.folkRanks.end()) return moved->second;
  const auto& home = homeRanks();
  return place >= 0 && static_cast<std::size_t>(place) < home.size()
             ? home[static_cast<std::size_t>(place)]
             : 0;
}

/// The townsperson at that rank, or -1.
int folkAt(const ArenaLog& log, int folkCount, int rank) {
  for (int place = 0; place < folkCount; ++place) {
    if (folkRank(log, place) == rank) return place;
  }
  return -1;
}

void info(Visit& visit, const request::RequestArenaInfo& asked) {
  // A newcomer takes its first place at its first look at the arena.
  const bool placed = visit.character->arena.rank > 0;
  const int rank = arenaRank(*visit.character);
  if (!placed) reachFeat(visit, feats::arenaPlace, rank);
  keepArenaLineUps(visit);
  RecordList<ArenaPlayerDB> offered;
  // The three ranks above the player's; at the top, the best ones beside it.
  const int first = std::max(1, rank - opponentsOffered);
  for (int other = first; offered.size() < opponentsOffered; ++other) {
    if (other != rank) offered.push_back(arenaHolder(visit, other));
  }
  asked.reply(rank, offered);
}

void ranking(Visit& visit, const request::RequestArenaRanks& asked) {
  const int rank = arenaRank(*visit.character);
  RecordList<ArenaPlayerDB> shown;
  for (int place = 1; place <= rankingLength; ++place) shown.push_back(arenaHolder(visit, place));
  if (rank > rankingLength) shown.push_back(arenaHolder(visit, rank));
  asked.reply(shown);
}

void buyChallenges(Visit& visit, const request::BuyArenaCombatTime& asked) {
  Player& player = visit.player();
  const auto vip = SheetVipLevelData::findByPK(visit.vipLevel());
  int& refused = visit.character->refusedArenaPurchases;
  if (refused > 0) {
    --refused;
    return asked.reply(0);
  }
  if (!vip || player.ArenaResetCombatTime >= vip->ArenaResetTime || player.Gold < arenaPrice)
    return asked.reply(0);
  visit.addGold(-arenaPrice);
  player.ArenaCombatTime = wrappingAdd(player.ArenaCombatTime, arenaChallengesBought);
  visit.push().UpdateArenaResetTimes(player.ArenaResetCombatTime = player.ArenaResetCombatTime + 1);
  asked.reply(player.ArenaCombatTime);
}

void skipRest(Visit& visit, const request::ResetArenaCombatCDTime& asked) {
  Player& player = visit.player();
  if (visit.vipLevel() < arenaSkipVip) return asked.reply(vipTooLow);
  if (player.Gold < arenaPrice) return asked.reply(notEnoughGold);
  visit.addGold(-arenaPrice);
  player.ArenaCombatInterval = 0;
  asked.reply(0);
}

/// The heroes of a band, an empty slot among them and the second one awakened.
RecordList<FormationRoleData> lineUpOf(const RecordList<CombatRoleDB>& band, bool withGap) {
  RecordList<FormationRoleData> lineUp;
  int index = 0;
  for (const auto& hero : band) {
    if (withGap && index == 2) lineUp.push_back(make<FormationRoleData>());
    const auto entry = lineUp.emplace_back(make<FormationRoleData>());
    entry->RoleId = hero->roleId;
    entry->Level = hero->level;
    entry->StarLevel = hero->StarLevel;
    entry->Quality = hero->QualityLevel;
    entry->IsAwaken = index == 1 ? 1 : 0;
    if (++index == 4 && withGap) break;
  }
  return lineUp;
}

/// The player's own defence, as its heroes stand.
RecordList<FormationRoleData> ownDefence(Visit& visit) {
  RecordList<FormationRoleData> lineUp;
  const auto& roles = visit.character->roles;
  for (const int roleId : arenaDefence(*visit.character)) {
    const auto hero =
        std::ranges::find(roles, roleId, [](const auto& role) { return role->RoleId.value(); });
    if (hero == roles.end()) continue;
    const auto entry = lineUp.emplace_back(make<FormationRoleData>());
    entry->RoleId = roleId;
    entry->Level = (*hero)->Level;
    entry->StarLevel = (*hero)->StarLevel;
    entry->Quality = (*hero)->QualityLevel;
    entry->IsAwaken = (*hero)->isawaken() ? 1 : 0;
  }
  return lineUp;
}

void townsfolkDefence(Visit& visit, const request::QueryPlayerFormationRoleInfos& asked) {
  const auto townsfolk = cityPlayers(visit.serverId);
  const auto folk =
      std::ranges::find(townsfolk, asked.playerId, [](const auto& f) { return f->Id; });
  if (asked.FormationType != defenceFormation) return asked.reply(refused, {});
  if (folk != townsfolk.end()) {
    const int place = static_cast<int>(folk - townsfolk.begin());
    return asked.reply(0, lineUpOf(arenaFolkBand(visit.player().Level, place), true));
  }
  if (asked.playerId == visit.player().entityId) return asked.reply(0, ownDefence(visit));
  asked.reply(refused, {});
}

void robotDefence(Visit& visit, const request::RequestArenaRobotFormationRoles& asked) {
  if (asked.rank <= 0) return asked.reply(refused, {});
  asked.reply(0, lineUpOf(arenaDefenceBand(visit.player().Level, asked.rank), false));
}

/// The level of the townsperson of the lowest level.
int lowestFolkLevel() {
  static const int lowest = [] {
    int level = std::numeric_limits<int>::max();
    for (const auto& folk : cityPlayers(0)) level = std::min(level, folk->Level.value());
    return level;
  }();
  return lowest;
}

}  // namespace

RecordList<CombatRoleDB> arenaDefenceBand(int playerLevel, int rank) {
  const RecordList<CombatRoleDB> fresh = opponentBand(1, true);
  const int heroes = static_cast<int>(fresh.size());
  const int byRank = rankLevels(rank) - defenceHeroes + heroes;
  const int least = std::max(1, std::min(playerLevel / arenaDefenceShare, lowestFolkLevel()));
  const int levels = std::max(byRank, heroes * least);
  // The levels shared out, the first heroes taking one more while they do not share evenly.
  RecordList<CombatRoleDB> band;
  for (int i = 0; i < heroes; ++i) {
    const int level = levels / heroes + (i < levels % heroes ? 1 : 0);
    if (auto hero = opponentRole(fresh[static_cast<std::size_t>(i)]->roleId, level, true))
      band.push_back(std::move(hero));
  }
  return band;
}

RecordList<CombatRoleDB> arenaFolkBand(int playerLevel, int place) {
  const auto& home = homeRanks();
  const int rank = place >= 0 && static_cast<std::size_t>(place) < home.size()
                       ? home[static_cast<std::size_t>(place)]
                       : newcomerArenaRank;
  return arenaDefenceBand(playerLevel, rank);
}

RecordList<CombatRoleDB> arenaHolderBand(const Character& character, int rank) {
  const int playerLevel = character.player->Level;
  if (const int place = folkAt(character.arena, static_cast<int>(homeRanks().size()), rank);
      place >= 0)
    return arenaFolkBand(playerLevel, place);
  return arenaDefenceBand(playerLevel, rank);
}

namespace {

/// Saves the first five heroes as the line-up of `type` and tells the client, unless the player
/// has chosen one there, as a placed player has.
void keepFirstFive(Visit& visit, int configType) {
  auto& lineUps = visit.player().CombatConfig;
  const auto type = static_cast<std::size_t>(configType);
  const bool saved = lineUps.size() > type && lineUps[type];
  const bool chosen =
      visit.character->arena.rank > 0 && saved &&
      std::ranges::any_of(lineUps[type]->EnabledRoles, [](int roleId) { return roleId > 0; });
  if (chosen) return;
  std::vector<int> heroes;
  for (const auto& hero : visit.character->roles) heroes.push_back(hero->RoleId);
  if (heroes.size() > defendersMost) heroes.resize(defendersMost);
  if (heroes.empty()) return;
  if (saved && std::ranges::equal(lineUps[type]->EnabledRoles, heroes,
                                  [](const auto& kept, int roleId) { return kept == roleId; }))
    return;
  const std::size_t known = lineUps.size();
  if (known <= type) lineUps.resize(type + 1);
  lineUps[type] = make<CombatConfigDB>();
  lineUps[type]->EnabledRoles.assign(heroes.begin(), heroes.end());
  // The client takes a line-up only at an index that it holds, or as the next one.
  for (std::size_t index = std::min(known, type); index <= type; ++index) {
    if (!lineUps[index]) lineUps[index] = make<CombatConfigDB>();
    visit.push().UpdateCombatConfig(static_cast<int>(index), lineUps[index]);
  }
}

}  // namespace

void keepArenaLineUps(Visit& visit) {
  // A player who has never looked at the arena has chosen no line-up there: its first five heroes
  // defend it, and stand ready to challenge, also those who joined since the last time.
  keepFirstFive(visit, Enums::CombatConfigType_ArenaDefend);
  keepFirstFive(visit, Enums::CombatConfigType_ArenaAttack);
}

int arenaRank(Character& character) {
  ArenaLog& log = character.arena;
  if (log.rank <= 0) {
    log.rank = newcomerArenaRank;
    // The first rank held is the best one so far.
    Player& player = *character.player;
    if (player.ArenaHighestRank <= 0) player.ArenaHighestRank = log.rank;
  }
  return log.rank;
}

Ref<ArenaPlayerDB> arenaHolder(Visit& visit, int rank) {
  const auto townsfolk = cityPlayers(visit.serverId);
  const ArenaLog& log = visit.character->arena;
  const auto holder = make<ArenaPlayerDB>();
  holder->Rank = rank;
  holder->OldRank = rank;
  if (rank == arenaRank(*visit.character)) {
    const Player& player = visit.player();
    holder->Id = player.entityId;
    holder->Name = player.Name;
    holder->Level = player.Level;
    holder->RoleId = player.Sex;
    holder->CombatPower = arenaDefenceScore(*visit.character);
    return holder;
  } else if (const int place = folkAt(log, static_cast<int>(townsfolk.size()), rank); place >= 0) {
    const CityPlayerDB& folk = *townsfolk[static_cast<std::size_t>(place)];
    holder->Id = folk.Id;
    holder->Name = folk.Name;
    holder->Level = folk.Level;
    holder->RoleId = folk.RoleId;
  } else {
    holder->Name = robotName(rank);
    holder->RoleId = robots[static_cast<std::size_t>(std::max(rank, 0)) % robots.size()].face;
  }
  // The score of the defence that the fight against it fields. A robot stands at the level of the
  // townsperson next below it, or of its heroes, whichever is higher, so that a better rank is
  // never held at a lower level than a worse one by the townsfolk, and no hero stands above it.
  const auto band = arenaHolderBand(*visit.character, rank);
  holder->CombatPower = combatScore(band);
  if (holder->Id.isEmpty()) {
    int level = 1;
    for (const auto& hero : band) level = std::max(level, hero->level.value());
    const int folkCount = static_cast<int>(townsfolk.size());
    for (int below = rank + 1; below < newcomerArenaRank; ++below) {
      if (const int place = folkAt(log, folkCount, below); place >= 0) {
        level = std::max(level, townsfolk[static_cast<std::size_t>(place)]->Level.value());
        break;
      }
    }
    holder->Level = level;
  }
  return holder;
}

void takeArenaRank(Visit& visit, int rank) {
  ArenaLog& log = visit.character->arena;
  const int own = arenaRank(*visit.character);
  if (rank <= 0 || rank >= own) return;
  const int folkCount = static_cast<int>(cityPlayers(visit.serverId).size());
  if (const int place = folkAt(log, folkCount, rank); place >= 0) log.folkRanks[place] = own;
  log.rank = rank;
  reachFeat(visit, feats::arenaPlace, rank);
}

int folkArenaRank(const ArenaLog& log, int place) {
  return folkRank(log, place);
}

int arenaFolkAt(const ArenaLog& log, int rank) {
  return folkAt(log, static_cast<int>(homeRanks().size()), rank);
}

void yieldArenaRank(Character& character, int place) {
  ArenaLog& log = character.arena;
  const int own = arenaRank(character);
  const int held = folkRank(log, place);
  if (held <= own) return;
  log.folkRanks[place] = own;
  log.rank = held;
}

void serveArenaRanks(Visit& visit) {
  visit.on<request::RequestArenaInfo>(info);
  visit.on<request::RequestArenaRanks>(ranking);
  visit.on<request::BuyArenaCombatTime>(buyChallenges);
  visit.on<request::ResetArenaCombatCDTime>(skipRest);
  visit.on<request::QueryPlayerFormationRoleInfos>(townsfolkDefence);
  visit.on<request::RequestArenaRobotFormationRoles>(robotDefence);
}

}  // namespace pelor::sandbox
