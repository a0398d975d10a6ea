#include <algorithm>

#include "game/data/Enums.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/LadderPlayerDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/PlayerIdDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

constexpr int arenaTicket = 272;
constexpr int ladderWin = 15;
constexpr int ladderLoss = -10;
constexpr int ladderScore = 1200;
constexpr std::size_t ladderTeams = 3;
constexpr int ladderTries = 5;
constexpr int arenaMedals = 30;

/// The player that every fight against another player, and every recording, is fought against.
struct Rival {
  static constexpr const char* name = "Morwenna";
  static constexpr int sex = 1;
  /// Beside the player's own server, above the numbers of real characters and of the townsfolk.
  static constexpr std::uint64_t number = 999'999;
  static constexpr int serverIdShift = 54;
};

EntityId rivalId(const Visit& visit) {
  const std::uint64_t server = visit.player().entityId.value() >> Rival::serverIdShift;
  return EntityId(server << Rival::serverIdShift | Rival::number);
}

template <class Record>
Ref<Record> rivalRecord(const Visit& visit) {
  const auto rival = make<Record>();
  rival->Id = rivalId(visit);
  rival->Name = Rival::name;
  rival->Level = visit.player().Level;
  return rival;
}

template <class Record>
Ref<Record> selfRecord(const Visit& visit) {
  const auto self = make<Record>();
  self->Id = visit.player().entityId;
  self->Name = visit.player().Name;
  self->Level = visit.player().Level;
  return self;
}

/// A fight that the server seeds and settles: it plays the same fight when the client reports its
/// end.
Fight& beginSeeded(Visit& visit, int sceneType, int combatType, std::vector<int> heroes) {
  Fight& fight = beginFight(visit, sceneType, 0, std::move(heroes));
  const auto info = fight.seeded = make<sim::CombatInfo>(combatType);
  info->isServerCombat = true;
  info->randomSeed = drawSeed(visit);
  info->attackRoles = combatRoles(visit, fight.heroes);
  info->defendRoles = opponentBand(visit.player().Level);
  return fight;
}

const RecordList<CombatRoleDB>& attackers(const Fight& fight) {
  return fight.seeded->attackRoles;
}
const RecordList<CombatRoleDB>& defenders(const Fight& fight) {
  return fight.seeded->defendRoles;
}

int winArena(Visit&, const Fight&, int, RecordList<ResourceDB>& rewards) {
  const auto medals = rewards.emplace_back(make<ResourceDB>());
  medals->Type = Enums::eResourceType_ArenaMoney;
  medals->Num = arenaMedals;
  return 0;
}

void arena(Visit& visit, const request::RequestArenaCombat& asked) {
  Player& player = visit.player();
  if (player.ArenaCombatTime <= 0 && visit.countOf(arenaTicket) <= 0)
    return asked.reply(refused, 0, {}, {});
  if (player.ArenaCombatTime > 0) {
    visit.push().UpdateArenaCombatTimes(--player.ArenaCombatTime);
  } else {
    visit.addItem(arenaTicket, -1);
  }
  Fight& fight = beginSeeded(visit, Enums::SceneType_Arena, Enums::CombatType_Arena,
                             savedLineUp(visit, Enums::CombatConfigType_ArenaAttack));
  fight.onWin = winArena;
  asked.reply(0, fight.seeded->randomSeed, attackers(fight), defenders(fight));
}

/// A ladder team of up to five owned heroes; each player may keep three.
void createLadderTeam(Visit& visit, const request::CreateLadderTeam& asked) {
  auto& teams = visit.player().LadderTeamList;
  const auto heroes = ownedLineUp(visit, asked.roles);
  if (!heroes || teams.size() >= ladderTeams) return asked.reply(refused, nullptr);
  const auto team = teams.emplace_back(make<LadderTeam>());
  team->Roles = *heroes;
  team->Times = ladderTries;
  team->LadderScore = ladderScore;
  team->TeamIndex = static_cast<int>(teams.size()) - 1;
  asked.reply(0, team);
}

void ladder(Visit& visit, const request::RequestLadderCombat& asked) {
  const auto& teams = visit.player().LadderTeamList;
  const auto team = std::ranges::find_if(
      teams, [&](const auto& entry) { return entry && entry->TeamIndex == asked.teamIndex; });
  Fight& fight = beginSeeded(
      visit, Enums::SceneType_Ladderteam, Enums::CombatType_Ladder,
      team != teams.end() ? (*team)->Roles : savedLineUp(visit, Enums::CombatConfigType_Level));
  fight.onWin = [](Visit&, const Fight&, int, RecordList<ResourceDB>&) { return ladderWin; };
  fight.onLoss = [](Visit&, const Fight&, int, RecordList<ResourceDB>&) { return ladderLoss; };
  auto rival = rivalRecord<PlayerIdDB>(visit);
  rival->RoleId = Rival::sex;
  asked.reply(0, fight.seeded->randomSeed, attackers(fight), defenders(fight), rival, ladderScore,
              visit.world.now());
}

template <class Request>
void mine(Visit& visit, const Request& asked, std::vector<int> heroes) {
  Fight& fight =
      beginSeeded(visit, Enums::SceneType_Mineral, Enums::CombatType_Mineral, std::move(heroes));
  asked.reply(0, fight.seeded->randomSeed, attackers(fight), defenders(fight));
}

/// The line-up that a request names, of heroes that the player owns.
std::vector<int> named(Visit& visit, const std::vector<int>& roleIds) {
  std::vector<int> heroes;
  for (const auto& role : combatRoles(visit, roleIds)) heroes.push_back(role->roleId);
  return heroes.empty() ? savedLineUp(visit, Enums::CombatConfigType_Level) : heroes;
}

// Recordings are played by the client alone: the sandbox only hands out seed and rosters.

void arenaRecording(Visit& visit, const request::RequestArenaCombatVideo& asked) {
  const auto self = selfRecord<ArenaPlayerDB>(visit);
  self->RoleId = visit.player().Sex;
  auto rival = rivalRecord<ArenaPlayerDB>(visit);
  rival->RoleId = Rival::sex;
  const auto heroes = savedLineUp(visit, Enums::CombatConfigType_Level);
  asked.reply(0, drawSeed(visit), self, combatRoles(visit, heroes), rival,
              opponentBand(visit.player().Level));
}

void ladderRecording(Visit& visit, const request::RequestLadderCombatVideo& asked) {
  const auto self = selfRecord<LadderPlayerDB>(visit);
  self->Sex = visit.player().Sex;
  self->LadderScore = ladderScore;
  const auto rival = rivalRecord<LadderPlayerDB>(visit);
  rival->Sex = Rival::sex;
  rival->LadderScore = ladderScore;
  const auto heroes = savedLineUp(visit, Enums::CombatConfigType_Level);
  asked.reply(0, drawSeed(visit), self, combatRoles(visit, heroes), rival,
              opponentBand(visit.player().Level));
}

void kingWarRecording(Visit& visit, const request::KingWarRequestCombatVedio& asked) {
  const auto self = selfRecord<PlayerIdDB>(visit);
  self->RoleId = visit.player().Sex;
  auto rival = rivalRecord<PlayerIdDB>(visit);
  rival->RoleId = Rival::sex;
  const auto heroes = savedLineUp(visit, Enums::CombatConfigType_Level);
  asked.reply(0, drawSeed(visit), self, combatRoles(visit, heroes), rival,
              opponentBand(visit.player().Level));
}

}  // namespace

void servePvp(Visit& visit) {
  visit.on<request::RequestArenaCombat>(arena);
  visit.on<request::CreateLadderTeam>(createLadderTeam);
  visit.on<request::RequestLadderCombat>(ladder);
  visit.on<request::RequestOccupyMineralCombat>(
      [](Visit& v, const auto& asked) { mine(v, asked, named(v, asked.roleCfg)); });
  visit.on<request::RequestBlockMineralCombat>(
      [](Visit& v, const auto& asked) { mine(v, asked, named(v, asked.roleCfg)); });
  visit.on<request::RequestRevoltMineralCombat>([](Visit& v, const auto& asked) {
    mine(v, asked, savedLineUp(v, Enums::CombatConfigType_Level));
  });
  visit.on<request::RequestArenaCombatVideo>(arenaRecording);
  visit.on<request::RequestLadderCombatVideo>(ladderRecording);
  visit.on<request::KingWarRequestCombatVedio>(kingWarRecording);
}

}  // namespace pelor::sandbox
