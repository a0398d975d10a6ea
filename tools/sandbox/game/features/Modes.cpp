#include <algorithm>

#include "engine/runtime/EventLoop.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/simulator/CombatInfo.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

/// Joins the band at the end of the opening fight.
constexpr int openingHero = 104;
constexpr int guildCoverSeconds = 3;

/// Won or lost, the opening fight is behind the player, and a hero joins the band.
int endOpening(Visit& visit, const Fight&, int, RecordList<ResourceDB>& rewards) {
  visit.player().setPlayerState(Player::PlayerState_OpeningDramaCombat, true);
  const auto hero = rewards.emplace_back(make<ResourceDB>());
  hero->Type = Enums::eResourceType_PARTNER;
  hero->Arg = openingHero;
  const bool owned = std::ranges::any_of(
      visit.character->roles, [](const auto& role) { return role->RoleId == openingHero; });
  hero->Num = owned ? -1 : 1;
  return 0;
}

/// The sandbox's guild dungeon has one fighter, the player, so the relay is a single fight. The
/// server settles it when the relay starts, and pushes it.
void pushGuildFight(Visit& visit, int levelId) {
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  const auto& team = visit.character->guildTeam;
  const auto heroes =
      combatRoles(visit, team.empty() ? savedLineUp(visit, Enums::CombatConfigType_Level) : team);
  const auto enemies = levelEnemies(levelId);
  const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
  // As the client sets it up: the enemies come with the push, not from the level's waves.
  info->levelType = Enums::DungeonLevelType_GuildDungeon;
  info->dungeonId = level ? level->DungeonId : 0;
  info->isServerCombat = true;
  info->isSendServer = false;
  info->randomSeed = drawSeed(visit);
  info->attackRoles = heroes;
  info->defendDyncRoles = enemies;
  const int seed = info->randomSeed;
  visit.push().GuildCombat(playOut(info), seed, heroes, enemies, {}, 0);
}

void registerGuildLevel(Visit& visit, const request::RegisterGuildLevel& asked) {
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(asked.id);
  if (levels.empty()) return asked.reply(refused, 0, 0, {}, 0);
  const Player& player = visit.player();
  const auto fighter = make<GuildCombatDB>();
  fighter->PlayerId = player.entityId;
  fighter->Name = player.Name;
  fighter->Sex = player.Sex;
  fighter->Level = player.Level;
  asked.reply(0, 0, 0, {fighter}, visit.world.now() + guildCoverSeconds);
  const int levelId = levels[0]->LevelId;
  EventLoop::current().setTimeout(guildCoverSeconds * 1000,
                                  {&visit, [&visit, levelId] { pushGuildFight(visit, levelId); }});
}

void guildResult(Visit& visit, const request::RequestGuildCombatResult& asked) {
  const auto damage = make<PlayerDamageDB>();
  damage->player = make<PlayerLevelDB>();
  damage->player->Id = visit.player().entityId;
  damage->player->Name = visit.player().Name;
  damage->player->Level = visit.player().Level;
  asked.reply(0, 0, {}, {damage});
}

}  // namespace

int modeSilver(const Visit& visit) {
  return 500 + 20 * visit.player().Level;
}

int winMode(Visit& visit, const Fight&, int, RecordList<ResourceDB>& rewards) {
  rewards.push_back(ResourceDB::create(Enums::eResourceType_Money, modeSilver(visit)));
  return 0;
}

void applyForGuildLevel(Visit& visit, const request::ApplyGuildCombat& asked) {
  const auto heroes = ownedLineUp(visit, asked.roleCfg);
  if (!heroes || SheetGuildDungeonLevelData::findByDungeonId(asked.id).empty())
    return asked.reply(refused);
  visit.character->guildTeam = *heroes;
  asked.reply(0);
}

void serveModes(Visit& visit) {
  visit.on<request::RequestLocalOpeningDramaCombat>([](Visit& v, const auto& asked) {
    Fight& fight = beginFight(v, Enums::SceneType_Drama, 0, {});
    fight.onWin = fight.onLoss = endOpening;
    asked.reply(0);
  });
  // The sandbox's players belong to no guild, so no mercenary is on offer.
  visit.on<request::RequestCombatMercenaryList>(
      [](Visit&, const auto& asked) { asked.reply(0, {}); });
  visit.on<request::ApplyGuildCombat>(applyForGuildLevel);
  visit.on<request::RegisterGuildLevel>(registerGuildLevel);
  visit.on<request::CancelGuildLevel>([](Visit&, const auto& asked) { asked.reply(0); });
  visit.on<request::RequestGuildCombatResult>(guildResult);
}

}  // namespace pelor::sandbox
