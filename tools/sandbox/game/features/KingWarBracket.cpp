#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/KingWarKnockout.h"

namespace pelor::sandbox::kingwar {
namespace {

// Answers of the bracket that the client knows: none before the knockout, and the bracket while a
// stage's bouts are fought.
constexpr int noBracket = 1;
constexpr int boutsUnderWay = 2;
// Refused records.
/// The pair's bouts have not been fought.
constexpr int notFought = 1;
/// The replay id of a fight that left no recording.
constexpr int noRecording = -1;
/// What the client answers for a recording that it does not hold.
constexpr int noSuchRecording = 1;

/// The fights of a bout, one for each team.
constexpr int fightsABout = 3;
constexpr int championHeroes = 5;
/// The levels that a champion gains for each star of its heroes.
constexpr int levelsAStar = 20;
/// The kind of fight that a replay plays, which the sandbox plays as well.
constexpr int kingWarFight = Enums::SceneType_KingCombatVideo;
constexpr int upperSide = 1;
constexpr int lowerSide = 2;

constexpr int serverIdShift = 54;
constexpr std::uint64_t firstForeigner = 3'000'000;
/// The servers whose champions come to fill the bracket.
constexpr std::array foreignServers = {3, 4};

struct Foreigner {
  const char* name;
  int look;
  int level;
  int mountLevel;
};

/// The first player of this server who comes through the auditions takes the first one's place
/// and meets the sixth, the weakest: a veteran's strongest five and Aldous's band each beat her,
/// so that one who sets three teams goes on, while the teams left empty lose unopposed.
constexpr std::array foreigners = {
    Foreigner{"Haldor", 0, 66, 5},  Foreigner{"Briseis", 1, 58, 4},  Foreigner{"Caedmon", 0, 71, 6},
    Foreigner{"Ysmay", 1, 49, 3},   Foreigner{"Torvald", 0, 62, 5},  Foreigner{"Linnea", 1, 24, 2},
    Foreigner{"Ambrose", 0, 44, 2}, Foreigner{"Saoirse", 1, 68, 6},  Foreigner{"Eadric", 0, 53, 3},
    Foreigner{"Gwendra", 1, 60, 5}, Foreigner{"Percival", 0, 47, 2}, Foreigner{"Rhosyn", 1, 64, 4},
};

/// Who came through the auditions of the war of that month, and their teams; none for a war older
/// than the last one.
const std::set<std::uint64_t>& qualifiedIn(const KingWar& war, int month) {
  static const std::set<std::uint64_t> none;
  return month == war.entriesMonth       ? war.qualified
         : month + 1 == war.entriesMonth ? war.lastQualified
                                         : none;
}
const Teams& teamsIn(const KingWar& war, int month) {
  static const Teams none;
  return month == war.entriesMonth       ? war.teams
         : month + 1 == war.entriesMonth ? war.lastTeams
                                         : none;
}

/// The key of a bout's stage: its stage within its war's month.
int stageKey(int now, std::size_t stage) {
  return monthOf(now) * 100 + stages[stage];
}

/// The 32, before any bout: the townsfolk and the foreign champions, mixed.
RecordList<KingsWarCombatPlayerDB> entrants(int serverId, const std::vector<Ref<Player>>& own) {
  RecordList<KingsWarCombatPlayerDB> all;
  for (const auto& folk : cityPlayers(serverId)) {
    const auto entrant = all.emplace_back(make<KingsWarCombatPlayerDB>());
    entrant->Id = folk->Id;
    entrant->Name = folk->Name;
    entrant->Level = folk->Level;
    entrant->RoleId = folk->RoleId;
    entrant->mountLevel = folk->MountLevel;
  }
  // The players of this server who qualified come first, in the places of foreign champions.
  for (const auto& player : own) {
    if (all.size() >= 20 + foreigners.size()) break;
    const auto entrant = all.emplace_back(make<KingsWarCombatPlayerDB>());
    entrant->Id = player->entityId;
    entrant->Name = player->Name;
    entrant->Level = player->Level;
    entrant->RoleId = player->Sex;
    entrant->mountLevel = player->MountLevel;
  }
  std::uint64_t number = firstForeigner;
  for (std::size_t i = own.size(); i < foreigners.size(); ++i) {
    const auto entrant = all.emplace_back(make<KingsWarCombatPlayerDB>());
    const auto server = static_cast<std::uint64_t>(foreignServers[i % foreignServers.size()]);
    entrant->Id = EntityId(server << serverIdShift | number++);
    entrant->Name = foreigners[i].name;
    entrant->Level = foreigners[i].level;
    entrant->RoleId = foreigners[i].look;
    entrant->mountLevel = foreigners[i].mountLevel;
  }
  RecordList<KingsWarCombatPlayerDB> bracket(all.size());
  // 13 shares no factor with 32: each place gets one entrant.
  for (std::size_t i = 0; i < all.size(); ++i) bracket[i * 13 % all.size()] = all[i];
  return bracket;
}

/// A player of this server who came through the auditions of the war of that month, or nothing.
const Character* playerOf(Visit& visit, const KingsWarCombatPlayerDB& champion, int month) {
  if (!qualifiedIn(kingWarOf(visit), month).contains(champion.Id.value())) return nullptr;
  for (const auto& [key, character] : visit.world.characters) {
    if (key.first == visit.serverId && character->player->entityId == champion.Id)
      return character.get();
  }
  return nullptr;
}

/// The five heroes of a townsperson or a foreign champion, each at the champion's level and with
/// the stars that it earns: its own, taken from the role sheet by its id, so that two champions
/// seldom field the same ones, and the higher level mostly the stronger.
RecordList<CombatRoleDB> bandOf(const KingsWarCombatPlayerDB& champion) {
  const auto partners = SheetPartnerInfoData::getDatas().toVector();
  const std::size_t count = partners.size();
  RecordList<CombatRoleDB> band;
  if (count == 0) return band;
  const std::uint64_t mixed = champion.Id.value() * 0x9E37'79B9'7F4A'7C15ULL;
  const std::size_t first = static_cast<std::size_t>(mixed >> 32) % count;
  // A step that shares no factor with the count visits each hero once.
  std::size_t step = 1 + static_cast<std::size_t>(mixed >> 16) % count;
  while (std::gcd(step, count) != 1) ++step;
  for (std::size_t i = 0; i < count && std::ssize(band) < championHeroes; ++i) {
    const auto& partner = partners[(first + i * step) % count];
    const int stars = 1 + champion.Level / levelsAStar;
    if (auto hero = opponentRole(partner->RoleId, champion.Level, false, stars))
      band.push_back(std::move(hero));
  }
  return band;
}

/// What a champion sends to each fight of a bout: a player of this server who came through the
/// auditions its teams in order, none where it has set none; any other champion its own band.
std::vector<RecordList<CombatRoleDB>> teamsOf(Visit& visit, const KingsWarCombatPlayerDB& champion,
                                              int month) {
  std::vector<RecordList<CombatRoleDB>> teams(fightsABout);
  const Character* player = playerOf(visit, champion, month);
  if (!player) {
    for (auto& team : teams) team = bandOf(champion);
    return teams;
  }
  const Teams& set = teamsIn(kingWarOf(visit), month);
  const auto own = set.find(champion.Id.value());
  if (own == set.end()) return teams;
  for (std::size_t fight = 0; fight < teams.size() && fight < own->second.size(); ++fight)
    teams[fight] = combatRoles(*player, own->second[fight]);
  return teams;
}

/// A side of a recording.
Ref<ArenaPlayerDB> sideOf(const KingsWarCombatPlayerDB& champion) {
  const auto side = make<ArenaPlayerDB>();
  side->Id = champion.Id;
  side->Name = champion.Name;
  side->Level = champion.Level;
  side->RoleId = champion.RoleId;
  return side;
}

/// The fights of a pair's bout in a stage, fought the first time they are asked for and kept.
const std::vector<std::pair<int, int>>& boutOf(Visit& visit, int now, std::size_t stage,
                                               const KingsWarCombatPlayerDB& upper,
                                               const KingsWarCombatPlayerDB& lower) {
  KingWar& war = kingWarOf(visit);
  const auto key = std::tuple{stageKey(now, stage), upper.Id.value(), lower.Id.value()};
  if (const auto found = war.bouts.find(key); found != war.bouts.end()) return found->second;
  // Only this war's and the last one's are kept.
  const int oldest = (monthOf(now) - 1) * 100;
  for (auto bout = war.bouts.begin(); bout != war.bouts.end();) {
    if (std::get<0>(bout->first) >= oldest) {
      ++bout;
      continue;
    }
    for (const auto& fight : bout->second) war.recordings.erase(fight.second);
    bout = war.bouts.erase(bout);
  }
  const auto upperTeams = teamsOf(visit, upper, monthOf(now));
  const auto lowerTeams = teamsOf(visit, lower, monthOf(now));
  std::vector<std::pair<int, int>> fights;
  for (std::size_t fight = 0; fight < fightsABout; ++fight) {
    const auto& attack = upperTeams[fight];
    const auto& defence = lowerTeams[fight];
    if (attack.empty() || defence.empty()) {
      const int side = attack.empty() == defence.empty() ? 0
                       : attack.empty()                  ? lowerSide
                                                         : upperSide;
      fights.emplace_back(side, noRecording);
      continue;
    }
    const auto info = make<sim::CombatInfo>(kingWarFight);
    info->isServerCombat = true;
    info->randomSeed = drawSeed(visit);
    info->attackRoles = attack;
    info->defendRoles = defence;
    const int video = war.nextVideo++;
    war.recordings[video] = {.seed = info->randomSeed,
                             .attacker = sideOf(upper),
                             .attackRoles = attack,
                             .defender = sideOf(lower),
                             .defendRoles = defence};
    fights.emplace_back(playOut(info) == 1 ? upperSide : lowerSide, video);
  }
  return war.bouts[key] = std::move(fights);
}

/// Whether the upper champion of a pair won their bout: who won more of its fights; the upper one
/// when they won as many.
bool upperWins(Visit& visit, int now, std::size_t stage, const KingsWarCombatPlayerDB& upper,
               const KingsWarCombatPlayerDB& lower) {
  const auto& fights = boutOf(visit, now, stage, upper, lower);
  const auto won = [&](int side) {
    return std::ranges::count_if(fights, [&](const auto& fight) { return fight.first == side; });
  };
  return won(upperSide) >= won(lowerSide);
}

RecordList<KingsWarCombatPlayerDB> entrantsIn(Visit& visit, int month) {
  const auto& qualified = qualifiedIn(kingWarOf(visit), month);
  std::vector<Ref<Player>> own;
  for (const auto& [key, character] : visit.world.characters) {
    if (key.first == visit.serverId && qualified.contains(character->player->entityId.value()))
      own.push_back(character->player);
  }
  return entrants(visit.serverId, own);
}

void bracket(Visit& visit, const request::KingWarRequestChampionCombatInfo& asked) {
  const int now = visit.world.now();
  const auto all = champions(visit);
  if (all.empty()) return asked.reply(noBracket, {});
  for (std::size_t stage = 0; stage < stages.size(); ++stage) {
    if (kingWarOf(visit).showsBouts && now >= boutsBegin(now, stage) && now < decided(now, stage))
      return asked.reply(boutsUnderWay, all);
  }
  asked.reply(0, all);
}

/// The fights of a pair's bout once the stage's bouts have begun: which side won each and its
/// replay.
void records(Visit& visit, const request::KingWarRequestCombatRecords& asked) {
  const int now = warTime(visit.world.now());
  const auto fighting = rounds(visit, champions(visit), now);
  for (std::size_t stage = 0; stage < fighting.size() && stage < stages.size(); ++stage) {
    if (now < boutsBegin(now, stage)) break;
    const auto& pairs = fighting[stage];
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      if (pairs[i]->Id != asked.playerId1 || pairs[i + 1]->Id != asked.playerId2) continue;
      RecordList<IntInt> fights;
      for (const auto& [side, replay] : boutOf(visit, now, stage, *pairs[i], *pairs[i + 1])) {
        const auto fight = fights.emplace_back(make<IntInt>());
        fight->iVal1 = side;
        fight->iVal2 = replay;
      }
      return asked.reply(0, fights);
    }
  }
  asked.reply(notFought, {});
}

/// The recording of a fight of a bout, by its replay id; one that the war does not hold is no
/// longer kept.
void recording(Visit& visit, const request::KingWarRequestCombatVedio& asked) {
  const KingWar& war = kingWarOf(visit);
  const auto found = war.recordings.find(asked.videoId);
  if (found == war.recordings.end())
    return asked.reply(noSuchRecording, 0, nullptr, {}, nullptr, {});
  const Recording& fight = found->second;
  const auto side = [](const ArenaPlayerDB& held) {
    const auto record = make<PlayerIdDB>();
    record->Id = held.Id;
    record->Name = held.Name;
    record->Level = held.Level;
    record->RoleId = held.RoleId;
    return record;
  };
  asked.reply(0, fight.seed, side(*fight.attacker), fight.attackRoles, side(*fight.defender),
              fight.defendRoles);
}

}  // namespace

void comeThroughAuditions(const Teams& teams, std::set<std::uint64_t>& qualified) {
  for (const auto& [player, saved] : teams) {
    if (qualified.size() >= foreigners.size()) return;
    if (!saved.empty() && std::ssize(saved.front()) == championHeroes) qualified.insert(player);
  }
}

std::vector<RecordList<KingsWarCombatPlayerDB>> rounds(
    Visit& visit, const RecordList<KingsWarCombatPlayerDB>& all, int now) {
  std::vector<RecordList<KingsWarCombatPlayerDB>> fighting{all};
  for (std::size_t stage = 0; stage < stages.size() && now >= boutsBegin(now, stage); ++stage) {
    const auto& pairs = fighting.back();
    RecordList<KingsWarCombatPlayerDB> winners;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      const bool upper = upperWins(visit, now, stage, *pairs[i], *pairs[i + 1]);
      winners.push_back(upper ? pairs[i] : pairs[i + 1]);
    }
    if (now < decided(now, stage)) break;
    fighting.push_back(std::move(winners));
  }
  return fighting;
}

void serveBracket(Visit& visit) {
  visit.on<request::KingWarRequestChampionCombatInfo>(bracket);
  visit.on<request::KingWarRequestCombatRecords>(records);
  visit.on<request::KingWarRequestCombatVedio>(recording);
}

}  // namespace pelor::sandbox::kingwar

namespace pelor::sandbox {
using namespace kingwar;

RecordList<KingsWarCombatPlayerDB> kingWarEntrants(Visit& visit) {
  return entrantsIn(visit, kingWarOf(visit).entriesMonth);
}

bool inShownWar(Visit& visit) {
  const int month = monthOf(warTime(visit.world.now()));
  return qualifiedIn(kingWarOf(visit), month).contains(visit.player().entityId.value());
}

RecordList<KingsWarCombatPlayerDB> champions(Visit& visit) {
  const int now = warTime(visit.world.now());
  const KingWar& war = kingWarOf(visit);
  const auto all = entrantsIn(visit, monthOf(now));
  const auto fighting = rounds(visit, all, now);
  for (const auto& champion : all) {
    champion->stage = stages.front();
    for (std::size_t stage = 0; stage < fighting.size() && stage < stages.size(); ++stage) {
      if (std::ranges::count(fighting[stage], champion) == 0) break;
      champion->stage = stages[stage];
      if (now >= flowersBegin(now, stage)) {
        addTo(champion->flowerNum, townsfolkFlowers(*champion, stage));
        const auto sent = war.flowers.find({stages[stage], champion->Id.value()});
        if (sent != war.flowers.end()) addTo(champion->flowerNum, sent->second);
      }
    }
    // The champion who won the final has gone further than its stage of two.
    if (fighting.size() > stages.size() && fighting.back().front() == champion) champion->stage = 1;
  }
  return all;
}

void fightKingWarBouts(Visit& visit) {
  rounds(visit, champions(visit), visit.world.now());
}

}  // namespace pelor::sandbox
