#include <algorithm>
#include <set>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetKingWarRewardData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

enum State { None = 0, Registration = 1, Auditions = 2, Knockout = 3 };

/// What the teams request answers while the operator has closed the war.
constexpr int warClosed = 2;
// Refused registrations and teams.
/// Not in the period that takes them, or not among the 32.
constexpr int notNow = 1;
/// Not five distinct heroes of the player's, or a hero of another of its teams.
constexpr int badTeam = 2;
/// No such team.
constexpr int badIndex = 3;
// Refused rank rewards.
constexpr int notYet = 1;
constexpr int noRank = 2;
constexpr int claimedAlready = 3;

constexpr int teamSize = 5;
constexpr int knockoutTeams = 3;
constexpr int auditionDays = 4;
constexpr int perDay = 8;
constexpr int firstAuditionDay = 20;
constexpr int decisionHour = 20;
constexpr int firstStage = 32;
constexpr int finalStage = 2;

std::uint64_t selfOf(Visit& visit) {
  return visit.player().entityId.value();
}

std::vector<std::vector<int>>& teamsOf(Visit& visit) {
  return kingWarOf(visit).teams[selfOf(visit)];
}

bool isRegistered(Visit& visit) {
  const auto& teams = teamsOf(visit);
  return !teams.empty() && std::ssize(teams.front()) == teamSize;
}

bool isChampion(Visit& visit) {
  return kingWarOf(visit).qualified.contains(selfOf(visit));
}

/// Five distinct heroes that the player owns.
bool isTeam(Visit& visit, const std::vector<int>& ids) {
  if (std::ssize(ids) != teamSize) return false;
  if (std::set<int>(ids.begin(), ids.end()).size() != ids.size()) return false;
  return std::ranges::all_of(ids, [&](int id) { return visit.ownsHero(id); });
}

/// The ranks of the war that the bracket shows are known, and claimed, from the final's bouts until
/// the next war's registration opens, as the client offers the claim: at the final once it takes
/// no more flowers, and between wars.
bool ranksKnown(int now) {
  const KingWarPhase phase = kingWarPhase(now);
  return phase.state == None ||
         (phase.state == Knockout && phase.arg == finalStage && !phase.takesFlowers);
}

bool rewardWaits(Visit& visit) {
  const int now = visit.world.now();
  return ranksKnown(now) && ownRank(visit).second > 0 &&
         !kingWarOf(visit).rankClaimed.contains(selfOf(visit));
}

void teams(Visit& visit, const request::KingWarRequestTeams& asked) {
  const KingWarPhase phase = kingWarPhase(visit.world.now());
  const bool setsTeams = phase.state == Registration ||
                         (phase.state == Knockout && phase.arg == firstStage && isChampion(visit));
  RecordList<CombatConfigDB> saved;
  for (const auto& ids : teamsOf(visit)) {
    const auto team = saved.emplace_back(make<CombatConfigDB>());
    team->EnabledRoles.assign(ids.begin(), ids.end());
  }
  asked.reply(kingWarOf(visit).stopped ? warClosed : 0, setsTeams ? 1 : 0, saved,
              rewardWaits(visit) ? 1 : 0);
}

void apply(Visit& visit, const request::KingWarApply& asked) {
  if (kingWarPhase(visit.world.now()).state != Registration) return asked.reply(notNow);
  if (!isTeam(visit, asked.roleCfg)) return asked.reply(badTeam);
  auto& teams = teamsOf(visit);
  if (teams.empty()) teams.emplace_back();
  teams.front() = asked.roleCfg;
  asked.reply(0);
}

void formation(Visit& visit, const request::KingWarFormation& asked) {
  if (kingWarPhase(visit.world.now()).state != Knockout || !isChampion(visit))
    return asked.reply(notNow);
  if (asked.index < 0 || asked.index >= knockoutTeams) return asked.reply(badIndex);
  if (!isTeam(visit, asked.roleCfg)) return asked.reply(badTeam);
  // The bouts under way were fought with the teams as they were.
  fightKingWarBouts(visit);
  auto& teams = teamsOf(visit);
  for (std::size_t other = 0; other < teams.size(); ++other) {
    if (static_cast<int>(other) == asked.index) continue;
    for (const int id : asked.roleCfg) {
      if (std::ranges::count(teams[other], id) > 0) return asked.reply(badTeam);
    }
  }
  if (std::ssize(teams) <= asked.index) teams.resize(static_cast<std::size_t>(asked.index) + 1);
  teams[static_cast<std::size_t>(asked.index)] = asked.roleCfg;
  asked.reply(0);
}

/// How many audition days have been decided, at 20:00 of each of the four.
int daysDecided(int now) {
  if (kingWarPhase(now).state == Registration) return 0;
  int days = 0;
  for (int day = 0; day < auditionDays; ++day) {
    if (now >= kingWarInstant(now, firstAuditionDay + day, decisionHour)) ++days;
  }
  return days;
}

void auditions(Visit& visit, const request::KingWarRequestAuditionInfo& asked) {
  const int days = daysDecided(visit.world.now());
  RecordList<PlayerIdDB> qualifiers;
  const auto all = kingWarEntrants(visit);
  for (std::size_t i = 0; i < static_cast<std::size_t>(days * perDay) && i < all.size(); ++i) {
    const auto line = qualifiers.emplace_back(make<PlayerIdDB>());
    line->Id = all[i]->Id;
    line->Name = all[i]->Name;
    line->Level = all[i]->Level;
    line->RoleId = all[i]->RoleId;
  }
  asked.reply(0, isRegistered(visit) ? 1 : 0, qualifiers);
}

void rank(Visit& visit, const request::KingWarRequestOwnRank& asked) {
  const auto [step, place] = ownRank(visit);
  const bool claimed = kingWarOf(visit).rankClaimed.contains(selfOf(visit));
  asked.reply(0, step, place, claimed ? 1 : 0);
}

void rankReward(Visit& visit, const request::KingWarRequestRankReward& asked) {
  if (!ranksKnown(visit.world.now())) return asked.reply(notYet, {});
  const auto [step, place] = ownRank(visit);
  if (place <= 0) return asked.reply(noRank, {});
  KingWar& war = kingWarOf(visit);
  if (war.rankClaimed.contains(selfOf(visit))) return asked.reply(claimedAlready, {});
  RecordList<ResourceDB> rewards;
  int designation = 0;
  for (const auto row : SheetKingWarRewardData::findByLevel(step)) {
    const bool within = place >= row->MinRank && (row->MaxRank == 0 || place <= row->MaxRank);
    if (!within) continue;
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Gold, row->Gold));
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Money, row->Money));
    rewards.push_back(ResourceDB::create(Enums::eResourceType_KingWarScore, row->KingMoney));
    // The rank pane lists the title of a band with its prizes: the champion's.
    designation = row->DesignationId;
    break;
  }
  if (rewards.empty()) return asked.reply(noRank, {});
  war.rankClaimed.insert(selfOf(visit));
  for (const auto& reward : rewards) visit.give(*reward);
  if (designation > 0) grantDesignation(visit, designation);
  asked.reply(0, rewards);
}

}  // namespace

std::pair<int, int> ownRank(Visit& visit) {
  if (!inShownWar(visit)) return {firstStage, 0};
  const EntityId self = visit.player().entityId;
  const auto all = champions(visit);
  const auto found =
      std::ranges::find_if(all, [&](const auto& champion) { return champion->Id == self; });
  if (found == all.end()) return {firstStage, 0};
  const int reached = (*found)->stage;
  // The champion has gone past the final.
  if (reached < 2) return {2, 1};
  // Ranked as one who goes out in the stage reached: the last of its places.
  return {reached, reached / 2 + 1};
}

void qualifyForKingWar(Visit& visit) {
  // A late qualifier would take a place in bouts that have been fought and shown, and lose them
  // with teams that it never had the time to set.
  if (!kingWarTakesQualifiers(visit.world.now())) {
    throw Error(
        "the 32 of the war whose registration opened last are known: the next war's registration "
        "opens on the 15th at 04:00, and its 32 fight first on the 24th at 20:00");
  }
  kingWarOf(visit).qualified.insert(selfOf(visit));
  if (isRegistered(visit)) return;
  std::vector<int> five;
  for (const auto& hero : visit.character->roles) {
    if (std::ssize(five) < teamSize) five.push_back(hero->RoleId);
  }
  auto& teams = teamsOf(visit);
  if (teams.empty()) teams.emplace_back();
  teams.front() = five;
}

void serveKingWarTeams(Visit& visit) {
  visit.on<request::KingWarRequestTeams>(teams);
  visit.on<request::KingWarApply>(apply);
  visit.on<request::KingWarFormation>(formation);
  visit.on<request::KingWarRequestAuditionInfo>(auditions);
  visit.on<request::KingWarRequestOwnRank>(rank);
  visit.on<request::KingWarRequestRankReward>(rankReward);
}

void controlKingWar(GameServer& server) {
  server.controls.add(
      "kingwar.qualify", "",
      "the player who entered last comes through the auditions into the 32, registered with its "
      "first five heroes unless it registered a team",
      [&server](const Controls::Arguments&) { qualifyForKingWar(enteredLast(server)); });
  server.controls.add("kingwar.bouts", "on|off",
                      "whether the bracket is told as under way while a stage's bouts are fought",
                      [&server](const Controls::Arguments& arguments) {
                        if (arguments.size() != 1) throw Error("it takes on or off");
                        kingWarOf(enteredLast(server)).showsBouts = arguments[0] == "on";
                      });
  server.controls.add(
      "kingwar.stop", "", "closes this month's war to every player",
      [&server](const Controls::Arguments&) { kingWarOf(enteredLast(server)).stopped = true; });
}

}  // namespace pelor::sandbox
