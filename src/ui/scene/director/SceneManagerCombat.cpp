// The director's way into a fight: the checks, and the request of each kind with its reply. What
// follows a granted reply is in SceneManagerCombatStart.cpp.

#include <cstdlib>

#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/model/pvp/MineralStealData.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/DailyActivityTypeEnum.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/LadderPlayerDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/Analyze.h"
#include "game/simulator/CombatInfo.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

using namespace Enums;

/// The arena ticket, which stands for a try.
constexpr int kArenaTicket = 272;

using Roster = RecordList<CombatRoleDB>;

/// The activity type of a daily fight's request, or 0 for the kinds that are not daily fights.
int dailyActivityType(int kind) {
  // The nine kinds listed here are also those of dailyMissionName and of the daily group in
  // requestCombat. A new daily kind has to go into all three: left out here it is sent as activity
  // 0, left out there it gets a bare number for a name or is asked for as an ordinary level.
  switch (kind) {
    case SceneType_Exp:
      return DailyActivityTypeEnum::Exp;
    case SceneType_Money:
      return DailyActivityTypeEnum::Money;
    case SceneType_MagicImmune:
      return DailyActivityTypeEnum::MagicImmune;
    case SceneType_PhysicImmune:
      return DailyActivityTypeEnum::PhysicImmune;
    case SceneType_Alliance:
      return DailyActivityTypeEnum::Alliance;
    case SceneType_Horde:
      return DailyActivityTypeEnum::Horde;
    case SceneType_DeathLord:
      return DailyActivityTypeEnum::DeathLord;
    case SceneType_AbyssalBeasts:
      return DailyActivityTypeEnum::AbyssalBeasts;
    case SceneType_IceDragon:
      return DailyActivityTypeEnum::IceDragon;
    default:
      return 0;
  }
}

/// The mission name of a daily fight, to which its difficulty is appended. These, like the other
/// Chinese mission names below, are the analytics service's own names, by which its reports are
/// kept: no player sees them, and they stay as the service knows them.
std::string dailyMissionName(int kind) {
  // The caller adds the request's argument, so SceneType_Exp with difficulty 3 is reported as
  // "试炼之地3".
  switch (kind) {
    case SceneType_Exp:
      return "试炼之地";
    case SceneType_Money:
      return "宝藏遗迹";
    case SceneType_MagicImmune:
      return "禁魔山谷";
    case SceneType_PhysicImmune:
      return "折戟之城";
    case SceneType_Alliance:
      return "为了联盟";
    case SceneType_Horde:
      return "为了部落";
    case SceneType_DeathLord:
      return "死亡领主";
    case SceneType_AbyssalBeasts:
      return "深海巨兽";
    case SceneType_IceDragon:
      return "寒冰巨龙";
    default:
      return "";
  }
}

// Empty while there is no data manager, so callers test the result before they read it.
Ref<Player> player() {
  const auto data = Global::dataMgr();
  return data ? data->player() : nullptr;
}

// May be empty as well: the mission names then use step 0, and the climb's reward is not stored.
Ref<NormalLevelManager> levels() {
  return Global::normalMgr();
}

/// A ladder player as an arena player, with the sex as the portrait.
Ref<ArenaPlayerDB> asArenaPlayer(const Ref<LadderPlayerDB>& ladder) {
  // A missing player gives a blank card, not an empty reference, so the pair of players built from
  // it has a record on both sides.
  const auto card = make<ArenaPlayerDB>();
  if (!ladder) return card;
  card->Id = ladder->Id;
  card->Name = ladder->Name;
  card->Level = ladder->Level;
  card->RoleId = ladder->Sex;
  return card;
}

// The same for a plain player record, which brings its own portrait: RoleId is copied as it is,
// where the ladder's overload takes the sex.
Ref<ArenaPlayerDB> asArenaPlayer(const Ref<PlayerIdDB>& other) {
  const auto card = make<ArenaPlayerDB>();
  if (!other) return card;
  card->Id = other->Id;
  card->Name = other->Name;
  card->Level = other->Level;
  card->RoleId = other->RoleId;
  return card;
}

}  // namespace

// Only normal levels and the arena are checked here; other kinds go straight on to
// enterSceneLayer. A refusal sends nothing and leaves Combat_init_Arg_ as it was, so the last
// fight asked for is still the one that fightAgain repeats.
void SceneManager::get_combat(const Ref<EnterCombatBase>& combatBase) {
  if (!combatBase) return;
  const auto self = player();
  bool refused = false;
  if (combatBase->combatType() == SceneType_Dungeon) {
    // Power equal to the cost is enough: with a cost of 6, a player with 6 passes and one with 5
    // is refused. Without a sheet row or a player there is nothing to compare, and the request
    // goes out.
    const auto level = SheetDungeonLevelData::findByPK(combatBase->level());
    if (level && self && level->CostPower > self->Power) {
      Common::getMorePower();
      refused = true;
    }
  } else if (combatBase->combatType() == SceneType_Arena) {
    const auto bag = Global::bagMgr();
    const bool hasTicket = bag && bag->getItemCountById(kArenaTicket) > 0;
    // Refused only when both are missing: a ticket lets the request through with no tries left,
    // and a try lets it through with no ticket.
    if (!hasTicket && self && self->ArenaCombatTime <= 0) {
      Global::windowMgr()->showMsg(Lang::ChallengeTimesOut());
      refused = true;
    }
  }
  if (!refused) return enterSceneLayer(combatBase);
  // The cover has to come down here because fightAgain raises it before it calls this method;
  // otherwise a refused second fight would leave the screen hidden.
  combatBase->getStartCombatCallback(1);
  removeCover();
}

void SceneManager::enterSceneLayer(const Ref<EnterCombatBase>& combatBase) {
  if (!combatBase) return;
  showCover();
  // Stored before the request is sent: the guild's reply reads the entry from this field, as do
  // combatRoleList, GuildCombatId and the way out of the fight. Leaving does not clear it, which
  // is what lets fightAgain work.
  Combat_init_Arg_ = combatBase;
  requestCombat(combatBase);
}

// Picks the server call from the kind and gives it a reply. The replies written out below keep one
// order: acceptReply, then beginFight, then the simulator, then the scene. Whatever a reply stores
// for its fight comes after acceptReply, so that a refusal does not disturb what is there.
void SceneManager::requestCombat(const Ref<EnterCombatBase>& entry) {
  const auto rpc = Global::rpc();
  if (!rpc) return trace("A fight was asked for without a connection");
  const int kind = entry->combatType();
  const int level = entry->level();
  const int arg = entry->intArg();
  const auto n = std::to_string(arg);
  const Ref<SceneManager> self = this;
  // Every reply is held until it has run: it may carry a fight that the server counts.
  const auto dungeonReply = [self](int result, const Roster& roles,
                                   const RecordList<ResourceDB>& levelDrops,
                                   const RecordList<ResourceDB>& worldDrops) {
    // Normal, elite and daily fights and the default kind share this reply, since they are all
    // answered with a line-up and two lists of drops.
    self->localDungeonCombatCB(result, roles, levelDrops, worldDrops);
  };
  // The expedition and the time rift fight their run's enemies with their run's heroes.
  const auto runFight = [self](int sceneType, int result, const Roster& roles,
                               const RecordList<ExpeditionMonsterDB>& enemies) {
    if (!self->acceptReply(result)) return;
    self->beginFight(sceneType, 0, 0, 0);
    // Both kinds run under the same simulator rules; only the scene type given to beginFight tells
    // them apart.
    const auto info = make<sim::CombatInfo>(CombatType_Expedition);
    info->attackRoles = roles;
    info->expeditionMonsters = enemies;
    // On false the fight has already been left, so building the scene after it would bring up a
    // battle with no simulator behind it.
    if (!self->startSimulator(info)) return;
    self->creationScene(roles);
  };
  // Replays, the ladder, the drama and the default kind set no name below. Without this they would
  // carry the name of the fight before.
  tdName.clear();
  switch (kind) {
    case SceneType_Dungeon:
    case SceneType_Elite:
      // Level 12 becomes "N12" as a normal level and "E12" as an elite one.
      tdName = (kind == SceneType_Dungeon ? "N" : "E") + std::to_string(level);
      rpc->RequestLocalDungeonCombat(level, entry->playerId(), entry->roleId())
          .callback(this, dungeonReply);
      return;
    case SceneType_Exp:
    case SceneType_Money:
    case SceneType_MagicImmune:
    case SceneType_PhysicImmune:
    case SceneType_Alliance:
    case SceneType_Horde:
    case SceneType_DeathLord:
    case SceneType_AbyssalBeasts:
    case SceneType_IceDragon:
      tdName = dailyMissionName(kind) + n;
      rpc->RequestDailyDifficultyActivityCombat(dailyActivityType(kind), arg, entry->playerId(),
                                                entry->roleId())
          .callback(this, dungeonReply);
      return;
    case SceneType_BurningExpedition: {
      const auto levelMgr = levels();
      tdName = "大战场" + std::to_string(levelMgr ? levelMgr->currentExpeditionCombatStep() : 0);
      rpc->RequestExpeditionCombat(entry->playerId(), entry->roleId())
          .callback(this, [runFight](int result, const Roster& roles,
                                     const RecordList<ExpeditionMonsterDB>& enemies) {
            // The reason is looked up by the size of the code, so -3 and 3 both read
            // "RequestExpeditionCombat_3". A code without a text shows nothing here; runFight then
            // handles the refusal itself.
            if (result != 0) {
              const auto text =
                  Lang::textByName("RequestExpeditionCombat_" + std::to_string(std::abs(result)));
              if (!text.empty()) Global::windowMgr()->showMsg(text);
            }
            runFight(SceneType_BurningExpedition, result, roles, enemies);
          });
      return;
    }
    case SceneType_Arena:
      tdName = "竞技场" + n;
      rpc->RequestArenaCombat(arg).callback(
          this, [self](int result, int seed, const Roster& atk, const Roster& def) {
            if (!self->acceptReply(result)) return;
            self->beginFight(SceneType_Arena, 0, 0, 0);
            // The server has drawn this fight already: the seed and the two rosters are what the
            // simulator needs to play it. The last argument has the end reported, unlike in the
            // replays below.
            self->playDrawnFight(CombatType_Arena, seed, atk, def, true);
          });
      return;
    case SceneType_ArenaVideo:
      rpc->RequestArenaCombatVideo(arg).callback(
          this, [self, arg](int result, int seed, const Ref<ArenaPlayerDB>& atkDB,
                            const Roster& atk, const Ref<ArenaPlayerDB>& defDB, const Roster& def) {
            if (!self->acceptReply(result)) return;
            // Disposes a simulator that is still running and cleans up its scene before the
            // replay's players are set; it does nothing when none runs.
            self->cleanupLocalCombat();
            self->setPlayers(make<CombatPlayerBase>(atkDB, atk, defDB, def, arg));
            self->beginFight(SceneType_ArenaVideo, 0, 0, 0);
            self->playDrawnFight(CombatType_Arena, seed, atk, def, false);
          });
      return;
    case SceneType_Ladderteam:
      rpc->RequestLadderCombat(arg).callback(
          this, [self, arg](int result, int seed, const Roster& atk, const Roster& def,
                            const Ref<PlayerIdDB>& defender, int defScore, int nextTime) {
            const auto me = player();
            // The argument is an index into the player's ladder teams, and it is looked up again
            // when the reply comes. With three teams, 0 to 2 find one, while -1 and 3 give none;
            // the team's score then counts as 0.
            const auto team = me && arg >= 0 && arg < static_cast<int>(me->LadderTeamList.size())
                                  ? me->LadderTeamList[static_cast<std::size_t>(arg)]
                                  : nullptr;
            // Only a granted fight moves the team's next combat time; a refusal keeps the old one.
            if (result == 0 && team) team->NetxCombatTime = nextTime;
            if (!self->acceptReply(result)) return;
            const auto attacker = make<ArenaPlayerDB>();
            if (me) {
              attacker->Id = me->entityId;
              attacker->RoleId = me->Sex;
              attacker->Name = me->Name;
              attacker->Level = me->Level;
            }
            // The 0 stands where the replays pass their request's argument; the two ladder scores
            // follow it, the attacker's first.
            self->setPlayers(make<CombatPlayerBase>(attacker, atk, asArenaPlayer(defender), def, 0,
                                                    team ? team->LadderScore.value() : 0,
                                                    defScore));
            self->beginFight(SceneType_Ladderteam, 0, 0, 0);
            self->playDrawnFight(CombatType_Ladder, seed, atk, def, true);
          });
      return;
    case SceneType_Guild:
      tdName = "公会副本Lv" + n;
      rpc->RegisterGuildLevel(arg).callback(
          this, [self, arg](int result, int playerIndex, int levelIndex,
                            const RecordList<GuildCombatDB>& players, int startTime) {
            // No fight starts from this reply. It stores the relay's players and level, puts up
            // the countdown cover and binds handle_GuildCombat, through which each fight arrives.
            // The dungeon id is passed along from the request because the reply does not carry it.
            self->RegisterGuildLevelCB(result, playerIndex, levelIndex, players, startTime, arg);
          });
      return;
    case SceneType_LadderVideo:
      rpc->RequestLadderCombatVideo(arg).callback(
          this,
          [self, arg](int result, int seed, const Ref<LadderPlayerDB>& atkDB, const Roster& atk,
                      const Ref<LadderPlayerDB>& defDB, const Roster& def) {
            if (!self->acceptReply(result)) return;
            self->cleanupLocalCombat();
            self->setPlayers(make<CombatPlayerBase>(
                asArenaPlayer(atkDB), atk, asArenaPlayer(defDB), def, arg,
                atkDB ? atkDB->LadderScore.value() : 0, defDB ? defDB->LadderScore.value() : 0));
            self->beginFight(SceneType_LadderVideo, 0, 0, 0);
            self->playDrawnFight(CombatType_Ladder, seed, atk, def, false);
          });
      return;
    case SceneType_Mineral:
    case SceneType_BlockMineral:
    case SceneType_RevoltMineral: {
      tdName = "E" + std::to_string(level);
      // The entry is captured because the mine is read from it when the reply comes; by then
      // Combat_init_Arg_ could hold a later request.
      const auto mineReply = [self, entry](int result, int seed, const Roster& atk,
                                           const Roster& def) {
        if (!self->acceptReply(result)) return;
        // The argument holds either a mine or a stolen mine's record, so both types are tried. The
        // type stays 0 if neither fits or the record has no mode. It is handed to beginFight as
        // the scene id.
        int mineType = 0;
        if (const auto mine = entry->arg().tryAs<Ref<MineralResDB>>()) {
          if (*mine && (*mine)->mode) mineType = (*mine)->MineralType();
        } else if (const auto stolen = entry->arg().tryAs<Ref<MineralStealData>>()) {
          if (*stolen && (*stolen)->mode) mineType = (*stolen)->MineralType();
        }
        // The three kinds of mine fight are played as one.
        self->beginFight(SceneType_Mineral, 0, mineType, 0);
        self->playDrawnFight(CombatType_Mineral, seed, atk, def, true);
      };
      // A revolt names only the stolen record, or 0 without one; the level and the line-up are not
      // sent.
      if (kind == SceneType_RevoltMineral) {
        const auto stolen = entry->arg().tryAs<Ref<MineralStealData>>();
        rpc->RequestRevoltMineralCombat(stolen && *stolen ? (*stolen)->ID : 0)
            .callback(this, mineReply);
        return;
      }
      const auto mine = entry->arg().tryAs<Ref<MineralResDB>>();
      const int mineId = mine && *mine ? (*mine)->ID.value() : 0;
      // Occupying and blocking send the same level, mine and line-up, and differ only in the call.
      if (kind == SceneType_Mineral) {
        rpc->RequestOccupyMineralCombat(level, mineId, entry->combatRoleList)
            .callback(this, mineReply);
      } else {
        rpc->RequestBlockMineralCombat(level, mineId, entry->combatRoleList)
            .callback(this, mineReply);
      }
      return;
    }
    case SceneType_Cilmb:
      tdName = Lang::Climb_Name();
      rpc->RequestClimbCombat(entry->playerId(), entry->roleId())
          .callback(this, [self, level](int result, const Roster& atk,
                                        const RecordList<RoleDyncDB>& enemies,
                                        const RecordList<ResourceDB>& gold) {
            if (!self->acceptReply(result)) return;
            // Stored only once the reply is accepted, so a refused climb leaves the earlier reward
            // in place.
            if (const auto levelMgr = levels()) levelMgr->setClimbGlobReward(gold);
            self->beginFight(SceneType_Cilmb, level, 0, 0);
            const auto info = make<sim::CombatInfo>(CombatType_Dungeon);
            info->levelType = 15;
            const auto row = SheetDungeonLevelData::findByPK(level);
            info->dungeonId = row ? row->DungeonId : 0;
            // The fight is simulated here and its end goes to the server. The guild relay sets
            // these two flags the other way round.
            info->isSendServer = true;
            info->isServerCombat = false;
            info->attackRoles = atk;
            // Enemies with no health left stay out of the fight: of three with rates 40, 0 and
            // 100, the first and the last are added.
            for (const auto& enemy : enemies) {
              if (enemy && enemy->HpRate > 0) info->defendDyncRoles.push_back(enemy);
            }
            if (!self->startSimulator(info)) return;
            self->creationScene(atk);
          });
      return;
    case SceneType_Canyon:
      tdName = "宝藏地图";
      rpc->RequestCanyonCombat().callback(
          this, [self, level, canyonLevel = arg](int result, const Roster& roles) {
            if (!self->acceptReply(result)) return;
            // The canyon's line-up carries no level: the scene reads the fight's waves, and the
            // way on between them, from the canyon level itself.
            self->beginFight(SceneType_Canyon, level > 0 ? level : canyonLevel, 0, 0);
            // The canyon is fought in waves, which count from 1; handle_LeaveScene sets this back
            // to 0.
            self->CombatPassId_ = 1;
            const auto info = make<sim::CombatInfo>(CombatType_Dungeon);
            // The simulator takes the canyon level even when the scene was given another. With
            // level 0 and argument 5 both use 5; with level 3 and argument 5 the scene uses 3 and
            // the simulator 5.
            info->levelId = canyonLevel;
            info->attackRoles = roles;
            if (!self->startSimulator(info)) return;
            self->creationScene(roles);
            // Comes last, so that no mission is begun for a fight that was refused by the server
            // or the simulator.
            if (const auto analyze = Global::analyze()) analyze->onMessionBegin(self->tdName);
          });
      return;
    case SceneType_TimeLife: {
      const auto levelMgr = levels();
      tdName = "时间裂痕" + std::to_string(levelMgr ? levelMgr->timeRiftStep() : 0);
      rpc->RequestTimeRiftCombat(arg).callback(
          this, [runFight](int result, const Roster& roles,
                           const RecordList<ExpeditionMonsterDB>& enemies) {
            // Plays like the expedition, but a refusal gets no text of its own here.
            runFight(SceneType_TimeLife, result, roles, enemies);
          });
      return;
    }
    case SceneType_KingCombatVideo: {
      // The argument is a pair, and missing parts count as 0: {7, 2} asks for video 7 and times 2,
      // {7} for 7 and 0, and an empty or different argument for 0 and 0.
      const auto pair = entry->arg().tryAs<std::vector<int>>().value_or(std::vector<int>{});
      const int videoId = pair.empty() ? 0 : pair[0];
      const int times = pair.size() < 2 ? 0 : pair[1];
      rpc->KingWarRequestCombatVedio(videoId, times)
          .callback(this, [self, entry](int result, int seed, const Ref<PlayerIdDB>& atkDB,
                                        const Roster& atk, const Ref<PlayerIdDB>& defDB,
                                        const Roster& def) {
            if (!self->acceptReply(result)) return;
            self->cleanupLocalCombat();
            const auto players =
                make<CombatPlayerBase>(asArenaPlayer(atkDB), atk, asArenaPlayer(defDB), def);
            // The pair that was asked for travels with the players, so whoever holds them can
            // still tell which video this is.
            players->date = entry->arg();
            self->setPlayers(players);
            self->beginFight(SceneType_KingCombatVideo, 0, 0, 0);
            self->playDrawnFight(SceneType_KingCombatVideo, seed, atk, def, false);
          });
      return;
    }
    case SceneType_Drama:
      rpc->RequestLocalOpeningDramaCombat().callback(this, [self](int result) {
        if (!self->acceptReply(result)) return;
        // The drama keeps the level id already held, while the simulator gets a fixed level of its
        // own below.
        self->beginFight(SceneType_Drama, self->levelId_, 0, 0);
        const auto info = make<sim::CombatInfo>(CombatType_OpeningDrama);
        info->levelId = 20000;
        if (!self->startSimulator(info)) return;
        // The reply brings only a result, so the scene is created with an empty line-up.
        self->creationScene({});
      });
      return;
    default:
      // Any other kind is asked for as a level.
      rpc->RequestLocalDungeonCombat(level, entry->playerId(), entry->roleId())
          .callback(this, dungeonReply);
      return;
  }
}

}  // namespace pelor
