#include <algorithm>

#include "engine/base/Error.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/common/Clock.h"
#include "game/data/common/SheetRules.h"
#include "game/data/sheets/SheetLadderRewardData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/LadderPlayerTeam.h"
#include "game/records/LadderTeam.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

/// A team rests this long after each fight.
constexpr int ladderRestSeconds = 60;
/// The player level that opens each of the three teams.
constexpr int teamOpensAt[] = {0, 60, 70};
/// `CreateLadderTeam` for heroes that cannot form a team, and for a slot not open.
constexpr int heroesRefused = 1;
constexpr int slotClosed = 2;
/// `RequestLadderCombat` without fights left, during the rest, or for no team.
constexpr int noFightsLeft = 1;
constexpr int resting = 2;
constexpr int noSuchTeam = 3;
/// The rewards are granted every day at this hour of the server's time zone.
constexpr int grantHour = 21;
/// The ranking's townsfolk, at most; only those of a level that may form a team are listed.
constexpr int rankedTownsfolk = 8;

/// The rival of every ladder fight.
struct Rival {
  static constexpr const char* name = "Morwenna";
  static constexpr int sex = 1;
  /// Beside the player's own server, above the numbers of real characters and of the townsfolk.
  static constexpr std::uint64_t number = 999'999;
  static constexpr int serverIdShift = 54;
};

EntityId rivalId(const Player& player) {
  const std::uint64_t server = player.entityId.value() >> Rival::serverIdShift;
  return EntityId(server << Rival::serverIdShift | Rival::number);
}

Ref<LadderTeam> teamAt(Visit& visit, int index) {
  for (const auto& team : visit.player().LadderTeamList) {
    if (team && team->TeamIndex == index) return team;
  }
  return nullptr;
}

void createTeam(Visit& visit, const request::CreateLadderTeam& asked) {
  Player& player = visit.player();
  auto& teams = player.LadderTeamList;
  const std::size_t slot = teams.size();
  if (slot >= std::size(teamOpensAt) || player.Level < teamOpensAt[slot])
    return asked.reply(slotClosed, nullptr);
  const auto taken = player.ladderTeamIdList();
  std::vector<int> heroes;
  for (const int id : asked.roles) {
    const bool fit = visit.ownsHero(id) && std::ranges::count(heroes, id) == 0 &&
                     std::ranges::count(taken, id) == 0 &&
                     std::ranges::any_of(visit.character->roles, [id](const auto& hero) {
                       return hero->RoleId == id && hero->Level >= ladderHeroLevel;
                     });
    if (!fit) return asked.reply(heroesRefused, nullptr);
    heroes.push_back(id);
  }
  if (heroes.size() != ladderTeamHeroes) return asked.reply(heroesRefused, nullptr);
  const auto team = teams.emplace_back(make<LadderTeam>());
  team->Roles.assign(heroes.begin(), heroes.end());
  team->Times = ladderFightsPerDay;
  team->LadderScore = ladderStartPoints;
  team->TeamIndex = static_cast<int>(slot);
  asked.reply(0, team);
}

Ref<PlayerIdDB> folkRecord(const CityPlayerDB& folk) {
  const auto record = make<PlayerIdDB>();
  record->Id = folk.Id;
  record->Name = folk.Name;
  record->Level = folk.Level;
  record->RoleId = folk.RoleId;
  return record;
}

void ranking(Visit& visit, const request::RequestLadderRanks& asked) {
  RecordList<LadderPlayerTeam> lines;
  // Each team is scored by the heroes that it fields, those that a tap on its head shows.
  const auto add = [&](Ref<PlayerIdDB> who, int index, int points, int streak, int score) {
    const auto line = lines.emplace_back(make<LadderPlayerTeam>());
    line->player = std::move(who);
    line->Team = make<LadderTeam>();
    line->Team->TeamIndex = index;
    line->Team->LadderScore = points;
    line->Team->winningStreak = streak;
    line->CombatScore = score;
  };
  // The townsfolk whose level lets them form a team, one team each, the strongest with the most
  // points.
  RecordList<CityPlayerDB> folk;
  for (const auto& player : cityPlayers(visit.serverId)) {
    if (player->Level >= ladderHeroLevel) folk.push_back(player);
  }
  std::ranges::stable_sort(folk, std::greater{}, [](const auto& f) { return f->Level.value(); });
  int place = 0;
  for (const auto& player : folk) {
    if (place++ >= rankedTownsfolk) break;
    add(folkRecord(*player), 0, 2100 - 110 * place, place % 4,
        combatScore(opponentBand(player->Level)));
  }
  const LadderRival rival = ladderRival(*visit.character, 0);
  const auto rivalRecord = make<PlayerIdDB>();
  rivalRecord->Id = rival.player->Id;
  rivalRecord->Name = rival.player->Name;
  rivalRecord->Level = rival.player->Level;
  rivalRecord->RoleId = rival.player->RoleId;
  add(rivalRecord, 0, ladderStartPoints, 0, rival.player->CombatPower);
  const Player& player = visit.player();
  for (const auto& team : player.LadderTeamList) {
    if (!team) continue;
    const auto self = make<PlayerIdDB>();
    self->Id = player.entityId;
    self->Name = player.Name;
    self->Level = player.Level;
    self->RoleId = player.Sex;
    add(self, team->TeamIndex, team->LadderScore, team->winningStreak,
        combatScore(combatRoles(*visit.character,
                                std::vector<int>(team->Roles.begin(), team->Roles.end()))));
  }
  std::ranges::stable_sort(lines, std::greater{},
                           [](const auto& line) { return line->Team->LadderScore.value(); });
  asked.reply(0, lines);
}

RecordList<FormationRoleData> lineUpOf(const RecordList<CombatRoleDB>& band) {
  RecordList<FormationRoleData> lineUp;
  for (const auto& hero : band) {
    const auto entry = lineUp.emplace_back(make<FormationRoleData>());
    entry->RoleId = hero->roleId;
    entry->Level = hero->level;
    entry->StarLevel = hero->StarLevel;
    entry->Quality = hero->QualityLevel;
  }
  return lineUp;
}

void teamHeroesOf(Visit& visit, const request::RequestLadderRoles& asked) {
  if (asked.playerId == visit.player().entityId) {
    const auto team = teamAt(visit, asked.teamIndex);
    if (!team) return asked.reply(noSuchTeam, {});
    RecordList<FormationRoleData> lineUp;
    for (const auto& hero : visit.character->roles) {
      if (std::ranges::count(team->Roles, hero->RoleId) == 0) continue;
      const auto entry = lineUp.emplace_back(make<FormationRoleData>());
      entry->RoleId = hero->RoleId;
      entry->Level = hero->Level;
      entry->StarLevel = hero->StarLevel;
      entry->Quality = hero->QualityLevel;
    }
    return asked.reply(0, lineUp);
  }
  if (asked.playerId == rivalId(visit.player()))
    return asked.reply(0, lineUpOf(ladderRival(*visit.character, asked.teamIndex).band));
  for (const auto& folk : cityPlayers(visit.serverId)) {
    if (folk->Id == asked.playerId) return asked.reply(0, lineUpOf(opponentBand(folk->Level)));
  }
  asked.reply(noSuchTeam, {});
}

/// When the next rewards are granted: at the grant hour of today, or of tomorrow once it is past.
std::int64_t nextGrantMillis(const World& world) {
  const std::int64_t now = world.nowMillis();
  LocalTime grant = LocalTime::fromMillis(now).at(grantHour);
  if (grant.toMillis() <= now) ++grant.day;
  return grant.toMillis();
}

/// Tells the client when the next rewards fall, and again as each falls, until the visit ends.
void tellGrants(Visit& visit) {
  const std::int64_t grant = nextGrantMillis(visit.world);
  visit.push().GrantLadderRewardTime(static_cast<int>(grant / 1000));
  visit.world.timetable.at(grant, {&visit, [&visit] { tellGrants(visit); }});
}

}  // namespace

LadderRival ladderRival(const Character& character, int teamIndex) {
  // Her heroes stand as the team's do on the mean, at their level, stars, quality and spell levels,
  // but wear nothing, so that a team that is kept up beats her more often than not; a player
  // without that team meets her at the least level of a team's heroes, as summoned.
  const auto model = make<Role>();
  model->Level = ladderHeroLevel;
  model->StarLevel = 1;
  model->QualityLevel = 1;
  model->SpellLevels = {1, 0, 0, 0};
  for (const auto& team : character.player->LadderTeamList) {
    if (!team || team->TeamIndex != teamIndex || team->Roles.empty()) continue;
    std::vector<Ref<Role>> heroes;
    for (const int id : team->Roles) {
      const auto hero = std::ranges::find(character.roles, id,
                                          [](const auto& role) { return role->RoleId.value(); });
      if (hero != character.roles.end()) heroes.push_back(*hero);
    }
    if (heroes.empty()) continue;
    const auto mean = [&](auto field) {
      int sum = 0;
      for (const auto& hero : heroes) sum += field(*hero);
      return sum / static_cast<int>(heroes.size());
    };
    model->Level =
        std::max(ladderHeroLevel, mean([](const Role& hero) { return hero.Level.value(); }));
    model->StarLevel = std::max(1, mean([](const Role& hero) { return hero.StarLevel.value(); }));
    model->QualityLevel =
        std::max(1, mean([](const Role& hero) { return hero.QualityLevel.value(); }));
    for (std::size_t slot = 0; slot < model->SpellLevels.size(); ++slot) {
      model->SpellLevels[slot] = mean([&](const Role& hero) {
        return slot < hero.SpellLevels.size() ? hero.SpellLevels[slot].value() : 0;
      });
    }
  }
  LadderRival rival{.player = make<ArenaPlayerDB>(), .band = matchedBand(*model)};
  const int level = model->Level;
  rival.player->Id = rivalId(*character.player);
  rival.player->Name = Rival::name;
  rival.player->Level = level;
  rival.player->RoleId = Rival::sex;
  rival.player->CombatPower = combatScore(rival.band);
  return rival;
}

int endLadderFight(Visit& visit, int teamIndex, bool won, Recording recording) {
  const int change = won ? ladderWinPoints : ladderLossPoints;
  const auto team = teamAt(visit, teamIndex);
  if (!team) return change;
  // The replay shows the points as they stood when the fight began.
  recording.attackerScore = team->LadderScore;
  team->LadderScore = std::max(0, team->LadderScore.value() + change);
  team->winningStreak = won ? team->winningStreak.value() + 1 : 0;
  visit.push().UpdateLadderTeam(team);
  ArenaLog& log = visit.character->arena;
  const auto line = log.ladderMessages.emplace_back(make<LadderMessageDB>());
  const ArenaPlayerDB& rival = *recording.defender;
  line->CombatResult = won ? 1 : 2;
  line->PlayerId = rival.Id;
  line->Name = rival.Name;
  line->Level = rival.Level;
  line->RoleId = rival.RoleId;
  line->Score = rival.CombatPower;
  line->Time = visit.world.now();
  line->VideoId = log.nextVideo++;
  line->IsReaded = true;
  line->TeamIndex = teamIndex;
  line->LadderScore = team->LadderScore;
  log.recordings[line->VideoId] = std::move(recording);
  visit.push().AddLadderMessage(line);
  return change;
}

int checkLadderFight(Visit& visit, int teamIndex) {
  const auto team = teamAt(visit, teamIndex);
  if (!team) return noSuchTeam;
  if (team->Times <= 0) return noFightsLeft;
  if (team->NetxCombatTime > visit.world.now()) return resting;
  team->Times = team->Times - 1;
  team->NetxCombatTime = visit.world.now() + ladderRestSeconds;
  return 0;
}

void enterLadder(Visit& visit) {
  if (visit.world.tellsLadderGrant) tellGrants(visit);
  visit.push().InitLadderMessages(visit.character->arena.ladderMessages);
}

/// `ladder.tierup TEAM`: the team of that index climbs one tier, to the least points of the next,
/// pushed as a fight's end would push them.
void raiseLadderTier(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a team's index");
  Visit& visit = enteredLast(server);
  const int index = integerArgument(arguments, 0);
  const auto team = teamAt(visit, index);
  if (!team) throw Error("the player has no ladder team {}", index);
  const auto tier = Common::getSheetLadderRewardByScore(team->LadderScore);
  if (!tier) throw Error("{} points are in no tier", team->LadderScore.value());
  for (const auto& next : SheetLadderRewardData::getDatas()) {
    if (next->Icon != tier->Icon + 1) continue;
    team->LadderScore = next->MinScore;
    return visit.push().UpdateLadderTeam(team);
  }
  throw Error("the team is in the top tier");
}

void controlLadder(GameServer& server) {
  server.controls.add("ladder.tierup", "TEAM",
                      "the ladder team of that index of the player who entered last climbs one "
                      "tier, to the least points of the next, pushed",
                      [&server](const Controls::Arguments& a) { raiseLadderTier(server, a); });
}

void serveLadder(Visit& visit) {
  visit.on<request::CreateLadderTeam>(createTeam);
  visit.on<request::RequestLadderRanks>(ranking);
  visit.on<request::RequestLadderRoles>(teamHeroesOf);
}

}  // namespace pelor::sandbox
