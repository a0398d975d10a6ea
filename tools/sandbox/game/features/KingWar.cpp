#include "tools/sandbox/game/features/KingWar.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarFlowerRankDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/ResourceDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// Answers of the bracket that the client knows: none before the knockout, and the bracket while a
// stage's bouts are fought.
constexpr int noBracket = 1;
constexpr int boutsUnderWay = 2;
// Refused flowers, which the client shows alike.
/// No item 99 in the bag.
constexpr int noFlower = 3;
/// The stage takes no flowers now, or the champion does not fight in it.
constexpr int notNow = 4;
/// The player has backed a champion of that pair already.
constexpr int backedAlready = 5;
// Refused records and support rewards.
/// The pair's bouts have not been fought.
constexpr int notFought = 1;
/// The bout backed is not decided yet.
constexpr int notDecided = 2;
constexpr int claimedAlready = 3;
/// The player sent no such flower.
constexpr int noSupport = 4;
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

constexpr int flowerItem = 99;
constexpr std::array stages = {32, 16, 8, 4, 2};
constexpr int registrationDay = 15;
constexpr int registrationHour = 4;
/// Registration closes on the 20th at 04:00, as the auditions begin.
constexpr int auditionsDay = 20;
constexpr int firstBoutDay = 24;
constexpr int boutHour = 20;
constexpr int decisionHour = 22;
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

int instant(int now, int day, int hour) {
  return kingWarInstant(now, day, hour);
}

int flowersBegin(int now, std::size_t stage) {
  return instant(now, firstBoutDay - 1 + static_cast<int>(stage), decisionHour);
}
int boutsBegin(int now, std::size_t stage) {
  return instant(now, firstBoutDay + static_cast<int>(stage), boutHour);
}
int decided(int now, std::size_t stage) {
  return instant(now, firstBoutDay + static_cast<int>(stage), decisionHour);
}

/// The moment whose war the bracket shows: now from the first flowers of this month's knockout on,
/// before them the end of the month before, whose war is the last one fought.
int warTime(int now) {
  return now >= flowersBegin(now, 0) ? now : kingWarInstant(now, 1, 0) - 1;
}

/// The war's month, as a number that grows by one a month.
int monthOf(int now) {
  const LocalTime local = LocalTime::fromMillis(std::int64_t{now} * 1000);
  return local.year * 12 + local.month - 1;
}

/// The month of the war whose registration has opened last.
int entriesMonthOf(int now) {
  return monthOf(now) - (now < kingWarInstant(now, registrationDay, registrationHour) ? 1 : 0);
}

using Teams = std::map<std::uint64_t, std::vector<std::vector<int>>>;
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

/// The auditions take each player of this server who registered a team into the 32, in the place
/// of a champion from another server, as long as such places last.
void comeThroughAuditions(const Teams& teams, std::set<std::uint64_t>& qualified) {
  for (const auto& [player, saved] : teams) {
    if (qualified.size() >= foreigners.size()) return;
    if (!saved.empty() && std::ssize(saved.front()) == championHeroes) qualified.insert(player);
  }
}

/// The key of a bout's stage: its stage within its war's month.
int stageKey(int now, std::size_t stage) {
  return monthOf(now) * 100 + stages[stage];
}

std::size_t stageIndex(int stage) {
  return static_cast<std::size_t>(std::ranges::find(stages, stage) - stages.begin());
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

/// Those who fight in each stage, in bracket order, as far as the clock has decided; the bouts of
/// a stage whose bouts have begun are fought.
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

int townsfolkFlowers(const KingsWarCombatPlayerDB& champion, std::size_t stage) {
  return static_cast<int>(((champion.Level * 3).value() + champion.Id.value() * 5 + stage * 7) %
                          40) +
         10;
}

/// The supports of the player, with their outcomes as far as the clock has decided; between wars
/// those of the last war, whose final the knockout shows.
RecordList<FlowerRecord> supportsOf(Visit& visit) {
  KingWar& war = kingWarOf(visit);
  const int now = warTime(visit.world.now());
  const std::uint64_t self = visit.player().entityId.value();
  RecordList<FlowerRecord> found;
  const auto all = champions(visit);
  const auto fighting = rounds(visit, all, now);
  const auto back = [&](const KingsWarCombatPlayerDB& champion, int stage) {
    const auto record = found.emplace_back(make<FlowerRecord>());
    record->Id = champion.Id;
    record->Name = champion.Name;
    record->Level = champion.Level;
    record->RoleId = champion.RoleId;
    record->combatStage = stage;
  };
  if (war.keenBackers.contains(self)) {
    for (std::size_t stage = 0; stage < stages.size() && stage < fighting.size(); ++stage) {
      if (now >= flowersBegin(now, stage) && !fighting[stage].empty())
        back(*fighting[stage].front(), stages[stage]);
    }
  }
  if (const auto sent = war.supports.find(self); sent != war.supports.end()) {
    for (const auto& record : sent->second) found.push_back(record);
  }
  for (const auto& record : found) {
    if (war.supportsClaimed.contains({self, record->combatStage.value(), record->Id.value()}))
      record->isAward = 1;
    const std::size_t stage = stageIndex(record->combatStage);
    if (stage + 1 >= fighting.size()) continue;
    const auto& winners = fighting[stage + 1];
    const bool won = std::ranges::any_of(
        winners, [&](const auto& champion) { return champion->Id == record->Id; });
    record->combatResult = won ? 1 : 2;
  }
  return found;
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

/// One flower on one champion of a pair, while the stage takes them.
void sendFlower(Visit& visit, const request::KingWarFlower& asked) {
  const int now = visit.world.now();
  const std::size_t stage = stageIndex(asked.stage);
  if (stage >= stages.size() || now < flowersBegin(now, stage) || now > boutsBegin(now, stage))
    return asked.reply(notNow, nullptr);
  const auto fighting = rounds(visit, champions(visit), now);
  if (stage >= fighting.size()) return asked.reply(notNow, nullptr);
  const auto& pairs = fighting[stage];
  const auto place = std::ranges::find_if(
      pairs, [&](const auto& champion) { return champion->Id == asked.playerId; });
  if (place == pairs.end()) return asked.reply(notNow, nullptr);
  const auto first = (place - pairs.begin()) / 2 * 2;
  const EntityId pair[] = {pairs[first]->Id, pairs[first + 1]->Id};
  for (const auto& record : supportsOf(visit)) {
    if (record->combatStage == asked.stage && std::ranges::count(pair, record->Id) > 0)
      return asked.reply(backedAlready, nullptr);
  }
  if (visit.countOf(flowerItem) <= 0) return asked.reply(noFlower, nullptr);
  visit.addItem(flowerItem, -1);
  KingWar& war = kingWarOf(visit);
  ++war.flowers[{asked.stage, asked.playerId.value()}];
  const auto record = make<FlowerRecord>();
  record->Id = (*place)->Id;
  record->Name = (*place)->Name;
  record->Level = (*place)->Level;
  record->RoleId = (*place)->RoleId;
  record->combatStage = asked.stage;
  war.supports[visit.player().entityId.value()].push_back(record);
  asked.reply(0, record);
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

/// The flowers of both champions of a pair in the stage that they fight now.
void pairFlowers(Visit& visit, const request::KingWarRequestCombatPlayerInfo& asked) {
  const auto all = champions(visit);
  std::vector<WireInt> counts;
  for (const auto& id : {asked.playerId1, asked.playerId2}) {
    const auto found =
        std::ranges::find_if(all, [&](const auto& champion) { return champion->Id == id; });
    if (found == all.end()) return asked.reply(notNow, {});
    counts.emplace_back((*found)->flowerNum);
  }
  asked.reply(0, counts);
}

/// The champions by the flowers that they have had, as the server keeps them.
void flowerRanks(Visit& visit, const request::KingWarRequestFlowerRanks& asked) {
  RecordList<KingsWarFlowerRankDB> ranks;
  for (const auto& champion : champions(visit)) {
    const auto line = ranks.emplace_back(make<KingsWarFlowerRankDB>());
    line->Id = champion->Id;
    line->Name = champion->Name;
    line->Level = champion->Level;
    line->RoleId = champion->RoleId;
    line->flowerNum = champion->flowerNum;
  }
  asked.reply(0, ranks);
}

/// The reward of a decided support that has not been claimed: more for a champion who won.
void supportReward(Visit& visit, const request::KingWarRequestSupportReward& asked) {
  const std::uint64_t self = visit.player().entityId.value();
  for (const auto& record : supportsOf(visit)) {
    if (record->combatStage != asked.stage || record->Id != asked.playerId) continue;
    if (record->combatResult == 0) return asked.reply(notDecided, {});
    if (record->isAward == 1) return asked.reply(claimedAlready, {});
    kingWarOf(visit).supportsClaimed.insert({self, asked.stage, asked.playerId.value()});
    const int silver = record->combatResult == 1 ? 20000 : 5000;
    RecordList<ResourceDB> rewards{ResourceDB::create(Enums::eResourceType_Money, silver, 0)};
    for (const auto& reward : rewards) visit.give(*reward);
    return asked.reply(0, rewards);
  }
  asked.reply(noSupport, {});
}

KingWar& warOf(World& world, int serverId) {
  return world.kingWars[serverId];
}

}  // namespace

int kingWarInstant(int now, int day, int hour) {
  // The client reckons the calendar itself in the device's zone, and a server keeps the one of the
  // region it serves; the sandbox runs beside the client, so the machine's zone is the one in
  // which the two agree.
  LocalTime local = LocalTime::fromMillis(std::int64_t{now} * 1000);
  local.day = day;
  local.hour = hour;
  local.minute = local.second = local.millisecond = 0;
  return static_cast<int>(local.toMillis() / 1000);
}

KingWarPhase kingWarPhase(int now) {
  struct Period {
    int fromDay, fromHour, toDay, toHour, state, arg;
    bool flowers;
  };
  static constexpr std::array periods = {
      Period{15, 4, 20, 4, 1, 0, false},   Period{20, 4, 20, 20, 2, 1, false},
      Period{20, 20, 21, 20, 2, 2, false}, Period{21, 20, 22, 20, 2, 3, false},
      Period{22, 20, 23, 20, 2, 4, false}, Period{23, 20, 23, 22, 2, 5, false},
      Period{23, 22, 24, 20, 3, 32, true}, Period{24, 20, 24, 22, 3, 32, false},
      Period{24, 22, 25, 20, 3, 16, true}, Period{25, 20, 25, 22, 3, 16, false},
      Period{25, 22, 26, 20, 3, 8, true},  Period{26, 20, 26, 22, 3, 8, false},
      Period{26, 22, 27, 20, 3, 4, true},  Period{27, 20, 27, 22, 3, 4, false},
      Period{27, 22, 28, 20, 3, 2, true},  Period{28, 20, 28, 22, 3, 2, false},
  };
  for (const auto& period : periods) {
    if (now >= instant(now, period.fromDay, period.fromHour) &&
        now <= instant(now, period.toDay, period.toHour))
      return {period.state, period.arg, period.flowers};
  }
  return {};
}

bool stageDecided(int now, int stage) {
  const std::size_t index = stageIndex(stage);
  return index < stages.size() && now >= decided(now, index);
}

KingWar& kingWarOf(Visit& visit) {
  KingWar& war = warOf(visit.world, visit.serverId);
  // A new war's knockout begins without the last one's flowers, supports and claims, the claims
  // of its ranks' rewards among them, which the knockout shows until then.
  const int month = monthOf(warTime(visit.world.now()));
  if (war.flowersMonth != month && war.flowersMonth != 0) {
    war.flowers.clear();
    war.supports.clear();
    war.supportsClaimed.clear();
    war.rankClaimed.clear();
  }
  war.flowersMonth = month;
  // A war's registration begins without the last one's entries, which stay for its final.
  const int now = visit.world.now();
  const int entries = entriesMonthOf(now);
  if (war.entriesMonth != entries && war.entriesMonth != 0) {
    // The war left behind has had its auditions, whether or not anyone asked since.
    comeThroughAuditions(war.teams, war.qualified);
    const bool last = war.entriesMonth + 1 == entries;
    war.lastTeams = last ? std::move(war.teams) : Teams{};
    war.lastQualified = last ? std::move(war.qualified) : std::set<std::uint64_t>{};
    war.teams.clear();
    war.qualified.clear();
  }
  war.entriesMonth = entries;
  // Once registration has closed, the auditions know who registered.
  if (entries != monthOf(now) || now > kingWarInstant(now, auditionsDay, registrationHour))
    comeThroughAuditions(war.teams, war.qualified);
  return war;
}

namespace {

RecordList<KingsWarCombatPlayerDB> entrantsIn(Visit& visit, int month) {
  const auto& qualified = qualifiedIn(kingWarOf(visit), month);
  std::vector<Ref<Player>> own;
  for (const auto& [key, character] : visit.world.characters) {
    if (key.first == visit.serverId && qualified.contains(character->player->entityId.value()))
      own.push_back(character->player);
  }
  return entrants(visit.serverId, own);
}

}  // namespace

bool kingWarTakesQualifiers(int now) {
  return entriesMonthOf(now) == monthOf(now) && now < boutsBegin(now, 0);
}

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

void startVeteranSupports(World& world, int serverId, const Character& veteran) {
  warOf(world, serverId).keenBackers.insert(veteran.player->entityId.value());
}

void serveKingWar(Visit& visit) {
  visit.on<request::KingWarRequestChampionCombatInfo>(bracket);
  visit.on<request::KingWarRequestSupportInfo>(
      [](Visit& v, const auto& asked) { asked.reply(0, supportsOf(v)); });
  visit.on<request::KingWarFlower>(sendFlower);
  visit.on<request::KingWarRequestCombatRecords>(records);
  visit.on<request::KingWarRequestCombatVedio>(recording);
  visit.on<request::KingWarRequestCombatPlayerInfo>(pairFlowers);
  visit.on<request::KingWarRequestFlowerRanks>(flowerRanks);
  visit.on<request::KingWarRequestSupportReward>(supportReward);
  serveKingWarTeams(visit);
  serveKingWarShop(visit);
}

}  // namespace pelor::sandbox
