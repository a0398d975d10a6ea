#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/LadderPlayerDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/ResourceDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Mail.h"

namespace pelor::sandbox {
namespace {

constexpr int arenaTicket = 272;
constexpr int arenaMedals = 30;
constexpr int won = 1;
constexpr int lost = 2;
/// As many as the client keeps.
constexpr std::size_t longestArenaLog = 10;

const RecordList<CombatRoleDB>& attackers(const Fight& fight) {
  return fight.seeded->attackRoles;
}
const RecordList<CombatRoleDB>& defenders(const Fight& fight) {
  return fight.seeded->defendRoles;
}

/// The arena's record of the player.
Ref<ArenaPlayerDB> arenaSelf(const Character& character, int rank) {
  const Player& player = *character.player;
  const auto self = make<ArenaPlayerDB>();
  self->Id = player.entityId;
  self->Name = player.Name;
  self->Level = player.Level;
  self->RoleId = player.Sex;
  self->Rank = rank;
  self->CombatPower = arenaDefenceScore(character);
  return self;
}

/// A fight of the arena that the server settled, as its replay plays it again.
Recording recordingOf(const sim::CombatInfo& info, Ref<ArenaPlayerDB> attacker,
                      Ref<ArenaPlayerDB> defender) {
  return {.seed = info.randomSeed,
          .attacker = std::move(attacker),
          .attackRoles = info.attackRoles,
          .defender = std::move(defender),
          .defendRoles = info.defendRoles};
}

/// Adds a fight against `opponent` to the log, with the player's rank after it, and keeps its
/// recording; the client is told by the caller.
Ref<ArenaMessageDB> logArenaFight(Character& character, const ArenaPlayerDB& opponent, int outcome,
                                  int time, Recording recording) {
  ArenaLog& log = character.arena;
  const auto line = log.messages.emplace_back(make<ArenaMessageDB>());
  line->CombatResult = outcome;
  line->PlayerId = opponent.Id;
  line->Name = opponent.Name;
  line->Level = opponent.Level;
  line->RoleId = opponent.RoleId;
  line->Score = opponent.CombatPower;
  line->Time = time;
  line->Rank = arenaRank(character);
  line->VideoId = log.nextVideo++;
  log.recordings[line->VideoId] = std::move(recording);
  if (log.messages.size() > longestArenaLog) {
    log.recordings.erase(log.messages.front()->VideoId);
    log.messages.erase(log.messages.begin());
  }
  return line;
}

/// The player's own challenge of `opponent`, as the fight went.
int endArena(Visit& visit, const Fight& fight, const Ref<ArenaPlayerDB>& opponent, int outcome) {
  const auto self = arenaSelf(*visit.character, arenaRank(*visit.character));
  const auto line = logArenaFight(*visit.character, *opponent, outcome, visit.world.now(),
                                  recordingOf(*fight.seeded, self, opponent));
  line->IsReaded = true;
  visit.push().AddArenaMessage(line);
  return 0;
}

/// A challenge of the player's defence by the band of `challenger`, the townsperson at `place`,
/// played out; the outcome is the player's, and a challenger from a worse rank who wins takes the
/// player's rank.
void defend(World& world, Character& character, int place, const Ref<ArenaPlayerDB>& challenger,
            RecordList<CombatRoleDB> band, int time) {
  const auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
  info->isServerCombat = true;
  info->randomSeed = drawSeed(world);
  info->attackRoles = std::move(band);
  info->defendRoles = combatRoles(character, arenaDefence(character));
  const int outcome = playOut(info) == won ? lost : won;
  const auto self = arenaSelf(character, arenaRank(character));
  if (outcome == lost) yieldArenaRank(character, place);
  logArenaFight(character, *challenger, outcome, time, recordingOf(*info, challenger, self));
}

/// The townsperson as the arena shows it, with the score of the band that it fields.
Ref<ArenaPlayerDB> arenaFolk(const CityPlayerDB& folk, const RecordList<CombatRoleDB>& band) {
  const auto holder = make<ArenaPlayerDB>();
  holder->Id = folk.Id;
  holder->Name = folk.Name;
  holder->Level = folk.Level;
  holder->RoleId = folk.RoleId;
  holder->CombatPower = combatScore(band);
  return holder;
}

/// The gold that a new best rank pays, for each rank gained.
constexpr int bestRankGold = 10;
/// The server's factor of the ranks' daily gold, in hundredths.
constexpr const char* arenaRewardFactor = "150";

int winArena(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>& rewards) {
  const auto opponent = arenaHolder(visit, fight.levelId);
  const int held = arenaRank(*visit.character);
  takeArenaRank(visit, fight.levelId);
  Player& player = visit.player();
  const int rank = visit.character->arena.rank;
  // The best rank before: the best recorded, or, for a character placed before its first rank
  // was recorded as its best, the rank that it held.
  const int old = player.ArenaHighestRank > 0 ? player.ArenaHighestRank.value() : held;
  if (rank < old) {
    player.ArenaHighestRank = rank;
    const int gold = (old - rank) * bestRankGold;
    visit.push().UpdateArenaHighestRank(rank, old, gold);
    // The notice of the new best rank tells the player that its gold comes by mail.
    const auto mail = make<MailInfo>();
    mail->Subject = "A new best arena rank";
    mail->Body = fmt::format("You rose to rank {} of the arena, your best yet. Your reward:", rank);
    mail->Resources = {ResourceDB::create(Enums::eResourceType_Gold, gold)};
    deliver(visit, mail);
  }
  const auto medals = rewards.emplace_back(make<ResourceDB>());
  medals->Type = Enums::eResourceType_ArenaMoney;
  medals->Num = arenaMedals;
  return endArena(visit, fight, opponent, won);
}

int loseArena(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endArena(visit, fight, arenaHolder(visit, fight.levelId), lost);
}

void arena(Visit& visit, const request::RequestArenaCombat& asked) {
  Player& player = visit.player();
  if ((player.ArenaCombatTime <= 0 && visit.countOf(arenaTicket) <= 0) ||
      player.ArenaCombatInterval > visit.world.now())
    return asked.reply(refused, 0, {}, {});
  if (player.ArenaCombatTime > 0) {
    visit.push().UpdateArenaCombatTimes(--player.ArenaCombatTime);
  } else {
    visit.addItem(arenaTicket, -1);
  }
  // The defence of the rank challenged: the better the rank, the stronger; a townsperson's own.
  Fight& fight = beginSeeded(visit, Enums::SceneType_Arena, Enums::CombatType_Arena,
                             savedLineUp(visit, Enums::CombatConfigType_ArenaAttack),
                             arenaHolderBand(*visit.character, asked.rank));
  fight.levelId = asked.rank;
  fight.onWin = winArena;
  fight.onLoss = loseArena;
  visit.push().UpdateArenaCombatInterval(player.ArenaCombatInterval =
                                             visit.world.now() + arenaRestSeconds);
  asked.reply(0, fight.seeded->randomSeed, attackers(fight), defenders(fight));
}

/// A ladder fight against the rival, as its replay plays it again.
Recording recordLadderFight(Visit& visit, const Fight& fight) {
  const auto self = arenaSelf(*visit.character, 0);
  Recording recording =
      recordingOf(*fight.seeded, self, ladderRival(*visit.character, fight.levelId).player);
  recording.defenderScore = ladderStartPoints;
  return recording;
}

int winLadder(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endLadderFight(visit, fight.levelId, true, recordLadderFight(visit, fight));
}

int loseLadder(Visit& visit, const Fight& fight, int, RecordList<ResourceDB>&) {
  return endLadderFight(visit, fight.levelId, false, recordLadderFight(visit, fight));
}

void ladder(Visit& visit, const request::RequestLadderCombat& asked) {
  const auto& teams = visit.player().LadderTeamList;
  const auto team = std::ranges::find_if(
      teams, [&](const auto& entry) { return entry && entry->TeamIndex == asked.teamIndex; });
  if (const int refusal = checkLadderFight(visit, asked.teamIndex); refusal != 0)
    return asked.reply(refusal, 0, {}, {}, nullptr, 0, 0);
  LadderRival matched = ladderRival(*visit.character, asked.teamIndex);
  Fight& fight = beginSeeded(visit, Enums::SceneType_Ladderteam, Enums::CombatType_Ladder,
                             std::vector<int>((*team)->Roles.begin(), (*team)->Roles.end()),
                             std::move(matched.band));
  fight.levelId = asked.teamIndex;
  fight.onWin = winLadder;
  fight.onLoss = loseLadder;
  const auto rival = make<PlayerIdDB>();
  rival->Id = matched.player->Id;
  rival->Name = matched.player->Name;
  rival->Level = matched.player->Level;
  rival->RoleId = matched.player->RoleId;
  asked.reply(0, fight.seeded->randomSeed, attackers(fight), defenders(fight), rival,
              ladderStartPoints, (*team)->NetxCombatTime);
}

// Recordings are played by the client alone: the sandbox only hands out seed and rosters.

/// The side of a recorded ladder fight.
Ref<LadderPlayerDB> ladderSide(const ArenaPlayerDB& side, int score) {
  const auto record = make<LadderPlayerDB>();
  record->Id = side.Id;
  record->Name = side.Name;
  record->Level = side.Level;
  record->Sex = side.RoleId;
  record->LadderScore = score;
  return record;
}

void arenaRecording(Visit& visit, const request::RequestArenaCombatVideo& asked) {
  const ArenaLog& log = visit.character->arena;
  const auto recording = log.recordings.find(asked.videoId);
  if (recording == log.recordings.end() ||
      std::ranges::none_of(log.messages,
                           [&](const auto& line) { return line->VideoId == asked.videoId; }))
    return asked.reply(refused, 0, nullptr, {}, nullptr, {});
  const Recording& fight = recording->second;
  asked.reply(0, fight.seed, fight.attacker, fight.attackRoles, fight.defender, fight.defendRoles);
}

void ladderRecording(Visit& visit, const request::RequestLadderCombatVideo& asked) {
  const ArenaLog& log = visit.character->arena;
  const auto recording = log.recordings.find(asked.videoId);
  if (recording == log.recordings.end() ||
      std::ranges::none_of(log.ladderMessages,
                           [&](const auto& line) { return line->VideoId == asked.videoId; }))
    return asked.reply(refused, 0, nullptr, {}, nullptr, {});
  const Recording& fight = recording->second;
  asked.reply(0, fight.seed, ladderSide(*fight.attacker, fight.attackerScore), fight.attackRoles,
              ladderSide(*fight.defender, fight.defenderScore), fight.defendRoles);
}

/// The player has seen the log: all of it is read.
void readArenaLog(Visit& visit, const request::ReadArenaMessage& asked) {
  for (const auto& line : visit.character->arena.messages) line->IsReaded = true;
  asked.reply();
}

}  // namespace

void startVeteranArena(World& world, int serverId, Character& veteran) {
  const Player& player = *veteran.player;
  const int now = world.now();
  veteran.arena.rank = veteranArenaRank;
  // Its best rank is the one it holds: none of the ranks it has held lies above it.
  veteran.player->ArenaHighestRank = veteranArenaRank;
  // Having fought in the arena, it holds a defence: its first five heroes.
  auto& lineUps = veteran.player->CombatConfig;
  if (lineUps.size() <= Enums::CombatConfigType_ArenaDefend)
    lineUps.resize(Enums::CombatConfigType_ArenaDefend + 1);
  const auto defence = lineUps[Enums::CombatConfigType_ArenaDefend] = make<CombatConfigDB>();
  for (std::size_t i = 0; i < std::min<std::size_t>(5, veteran.roles.size()); ++i)
    defence->EnabledRoles.push_back(veteran.roles[i]->RoleId);
  // A ladder team that has fought the rival once: its last five heroes, apart from the first five
  // of its defence, which it has raised to the ladder's level, as a team asks.
  if (veteran.roles.size() >= std::size_t{ladderTeamHeroes} + 5) {
    auto& teams = veteran.player->LadderTeamList;
    const auto team = teams.emplace_back(make<LadderTeam>());
    team->TeamIndex = static_cast<int>(teams.size()) - 1;
    std::vector<int> heroes;
    for (auto hero = veteran.roles.end() - ladderTeamHeroes; hero != veteran.roles.end(); ++hero) {
      (*hero)->Level = std::max((*hero)->Level.value(), ladderHeroLevel);
      heroes.push_back((*hero)->RoleId);
    }
    team->Roles.assign(heroes.begin(), heroes.end());
    team->Times = ladderFightsPerDay;
    team->LadderScore = ladderStartPoints;
    const LadderRival rival = ladderRival(veteran, team->TeamIndex);
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Ladder);
    info->isServerCombat = true;
    info->randomSeed = drawSeed(world);
    info->attackRoles = combatRoles(veteran, heroes);
    info->defendRoles = rival.band;
    const int outcome = playOut(info);
    // The fight brought the team to the points that it holds.
    const int change = outcome == won ? ladderWinPoints : ladderLossPoints;
    team->winningStreak = outcome == won ? 1 : 0;
    Recording recording = recordingOf(*info, arenaSelf(veteran, 0), rival.player);
    recording.attackerScore = ladderStartPoints - change;
    recording.defenderScore = ladderStartPoints;
    const auto line = veteran.arena.ladderMessages.emplace_back(make<LadderMessageDB>());
    line->CombatResult = outcome;
    line->PlayerId = rival.player->Id;
    line->Name = rival.player->Name;
    line->Level = rival.player->Level;
    line->RoleId = rival.player->RoleId;
    line->Score = rival.player->CombatPower;
    line->Time = now - 5 * 3600;
    line->VideoId = veteran.arena.nextVideo++;
    line->IsReaded = true;
    line->TeamIndex = team->TeamIndex;
    line->LadderScore = ladderStartPoints;
    veteran.arena.recordings[line->VideoId] = std::move(recording);
  }
  const auto townsfolk = cityPlayers(serverId);
  if (townsfolk.size() < 7) return;
  // Its own challenge of a townsperson above it, then two challenges of its defence: the first
  // by a band far weaker than its own, the last by one as strong.
  {
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
    info->isServerCombat = true;
    info->randomSeed = drawSeed(world);
    const std::vector<int> band(defence->EnabledRoles.begin(), defence->EnabledRoles.end());
    info->attackRoles = combatRoles(veteran, band);
    constexpr int challenged = 9;
    const int place = arenaFolkAt(veteran.arena, challenged);
    if (place < 0) return;
    info->defendRoles = arenaFolkBand(player.Level, place);
    const auto opponent = arenaFolk(*townsfolk[static_cast<std::size_t>(place)], info->defendRoles);
    logArenaFight(veteran, *opponent, playOut(info), now - 3 * 3600,
                  recordingOf(*info, arenaSelf(veteran, veteranArenaRank), opponent))
        ->IsReaded = true;
  }
  // The townsperson of the worst rank, then the one just below the veteran's.
  int weakest = 0;
  for (int place = 0; place < std::ssize(townsfolk); ++place) {
    if (folkArenaRank(veteran.arena, place) > folkArenaRank(veteran.arena, weakest))
      weakest = place;
  }
  int next = veteranArenaRank + 1;
  while (next < newcomerArenaRank && arenaFolkAt(veteran.arena, next) < 0) ++next;
  for (const int place : {weakest, arenaFolkAt(veteran.arena, next)}) {
    if (place < 0) continue;
    const auto band = arenaFolkBand(player.Level, place);
    const bool last = place != weakest;
    defend(world, veteran, place, arenaFolk(*townsfolk[static_cast<std::size_t>(place)], band),
           band, last ? now - 20 * 60 : now - 2 * 3600);
    if (!last) veteran.arena.messages.back()->IsReaded = true;
  }
}

std::vector<int> arenaDefence(const Character& character) {
  std::vector<int> defence;
  const auto& lineUps = character.player->CombatConfig;
  if (lineUps.size() > Enums::CombatConfigType_ArenaDefend &&
      lineUps[Enums::CombatConfigType_ArenaDefend]) {
    for (const int roleId : lineUps[Enums::CombatConfigType_ArenaDefend]->EnabledRoles)
      if (roleId > 0) defence.push_back(roleId);
  }
  if (defence.empty()) {
    for (const auto& hero : character.roles) defence.push_back(hero->RoleId);
  }
  if (defence.size() > 5) defence.resize(5);
  return defence;
}

int arenaDefenceScore(const Character& character) {
  int score = 0;
  for (const int roleId : arenaDefence(character)) {
    const auto hero = std::ranges::find(character.roles, roleId,
                                        [](const auto& role) { return role->RoleId.value(); });
    if (hero != character.roles.end()) score = wrappingAdd(score, combatScore(*hero, character));
  }
  return score;
}

void enterArena(Visit& visit) {
  visit.push().InitArenaMessages(visit.character->arena.messages);
  keepArenaLineUps(visit);
  visit.push().InitSettings("arenaReward", arenaRewardFactor);
  enterLadder(visit);
}

void townsfolkChallenge(Visit& visit) {
  const auto townsfolk = cityPlayers(visit.serverId);
  ArenaLog& log = visit.character->arena;
  // Only those in the game now challenge, not one whom the guild lists as away for days. Every
  // other challenger is one of those of a worse rank, while there are any.
  std::vector<int> online;
  std::vector<int> below;
  for (int place = 0; place < std::ssize(townsfolk); ++place) {
    if (townsfolkAway(townsfolk[static_cast<std::size_t>(place)]->Id).value_or(0) > 0) continue;
    online.push_back(place);
    if (folkArenaRank(log, place) > arenaRank(*visit.character)) below.push_back(place);
  }
  if (online.empty()) return;
  const int turn = log.nextVideo;
  const int place = turn % 2 == 0 && !below.empty()
                        ? below[static_cast<std::size_t>(turn / 2) % below.size()]
                        : online[static_cast<std::size_t>(turn) % online.size()];
  const auto& folk = *townsfolk[static_cast<std::size_t>(place)];
  // It fields its own heroes, which its card shows, whatever rank it holds.
  const auto band = arenaFolkBand(visit.player().Level, place);
  defend(visit.world, *visit.character, place, arenaFolk(folk, band), band, visit.world.now());
  visit.push().AddArenaMessage(log.messages.back());
}

/// `arena.set CHALLENGES TICKETS`: the fights left today and the tickets in the bag, with no rest.
void setArena(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes the fights left and the tickets");
  const int challenges = integerArgument(arguments, 0);
  const int tickets = integerArgument(arguments, 1);
  if (challenges < 0 || tickets < 0) throw Error("neither can be negative");
  Visit& visit = enteredLast(server);
  Player& player = visit.player();
  visit.push().UpdateArenaCombatTimes(player.ArenaCombatTime = challenges);
  visit.push().UpdateArenaCombatInterval(player.ArenaCombatInterval = 0);
  visit.addItem(arenaTicket, tickets - visit.countOf(arenaTicket));
}

/// `ladder.set FIGHTS`: the fights left of each ladder team of the player who entered last, each
/// rested.
void setLadder(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes the fights left");
  const int fights = integerArgument(arguments, 0);
  if (fights < 0) throw Error("the fights left cannot be negative");
  for (const auto& team : enteredLast(server).player().LadderTeamList) {
    if (!team) continue;
    team->Times = fights;
    team->NetxCombatTime = 0;
  }
}

void controlArena(GameServer& server) {
  server.controls.add(
      "arena.challenge", "", "a townsperson challenges the defence of the player who entered last",
      [&server](const Controls::Arguments&) { townsfolkChallenge(enteredLast(server)); });
  server.controls.add("arena.set", "CHALLENGES TICKETS",
                      "sets the arena's fights left today and the tickets of that player, rested",
                      [&server](const Controls::Arguments& a) { setArena(server, a); });
  server.controls.add("ladder.set", "FIGHTS",
                      "sets the fights left of each ladder team of that player, rested",
                      [&server](const Controls::Arguments& a) { setLadder(server, a); });
  server.controls.add("arena.refuse", "COUNT",
                      "refuses the next purchases of arena fights of the player who entered last",
                      [&server](const Controls::Arguments& arguments) {
                        if (arguments.size() != 1) throw Error("it takes a count");
                        enteredLast(server).character->refusedArenaPurchases =
                            std::max(0, integerArgument(arguments, 0));
                      });
}

Fight& beginSeeded(Visit& visit, int sceneType, int combatType, std::vector<int> heroes,
                   RecordList<CombatRoleDB> defence) {
  Fight& fight = beginFight(visit, sceneType, 0, std::move(heroes));
  const auto info = fight.seeded = make<sim::CombatInfo>(combatType);
  info->isServerCombat = true;
  info->randomSeed = drawSeed(visit);
  info->attackRoles = combatRoles(visit, fight.heroes);
  info->defendRoles = std::move(defence);
  return fight;
}

void servePvp(Visit& visit) {
  visit.on<request::RequestArenaCombat>(arena);
  visit.on<request::RequestLadderCombat>(ladder);
  visit.on<request::RequestArenaCombatVideo>(arenaRecording);
  visit.on<request::RequestLadderCombatVideo>(ladderRecording);
  visit.on<request::ReadArenaMessage>(readArenaLog);
  serveArenaRanks(visit);
  serveLadder(visit);
}

}  // namespace pelor::sandbox
