// The director's set-up of a fight once the server has granted it: the simulator, the battle scene
// and the start of the first wave.

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/services/Analyze.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/unit/Creature.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatClockHost.h"
#include "ui/scene/combat/CombatFrontBase.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

namespace {
using namespace Enums;
}  // namespace

bool SceneManager::acceptReply(int result) {
  const auto entry = Combat_init_Arg_;
  if (result != 0) {
    if (entry) entry->getStartCombatCallback(result);
    removeCover();
    return false;
  }
  if (entry) entry->getStartCombatCallback(0);
  return true;
}

void SceneManager::beginFight(int sceneType, int levelId, int sceneId, int dungeonId) {
  sceneType_ = sceneType;
  levelId_ = levelId;
  sceneId_ = sceneId;
  dungeonId_ = dungeonId;
  CombatPassId_ = 0;
  cleanup();
  if (const auto clock = Global::vornCombatMgr()) clock->init();
}

void SceneManager::setPlayers(Ref<CombatPlayerBase> players) {
  combatPlayerBase_ = std::move(players);
}

bool SceneManager::startSimulator(const Ref<sim::CombatInfo>& info) {
  const auto clock = Global::vornCombatMgr();
  const auto bridge = Global::localRpc();
  try {
    if (!clock || !clock->mainJuggler() || !bridge) {
      throw Error("a fight needs the combat clock and the local bridge");
    }
    const auto simulator =
        make<sim::ProxyCombatManager>(make<CombatClockHost>(clock->mainJuggler()), bridge, info);
    // Without a unit of the player's nobody can fall on that side, and the fight could only wait
    // for its time to run out, with no way out where its kind has no pause.
    if (std::ranges::none_of(simulator->units(), [](const sim::Creature* unit) {
          return unit->realCombatCamp() == sim::Camp_Left;
        })) {
      simulator->dispose();
      throw Error("it has none of the player's heroes");
    }
    Global::localCombatMgr.set(simulator);
    return true;
  } catch (const Error& error) {
    // The player goes back to where the fight was asked for, rather than stay under the cover.
    traceFault("The fight cannot be set up: {}", error.what());
    handle_LeaveScene();
    return false;
  }
}

void SceneManager::playDrawnFight(int combatType, int seed,
                                  const RecordList<CombatRoleDB>& attackers,
                                  const RecordList<CombatRoleDB>& defenders, bool reported) {
  const auto info = make<sim::CombatInfo>(combatType);
  info->isServerCombat = true;
  info->isSendServer = reported;
  info->randomSeed = seed;
  info->attackRoles = attackers;
  info->defendRoles = defenders;
  if (!startSimulator(info)) return;
  creationScene(attackers);
}

void SceneManager::localDungeonCombatCB(int result, const RecordList<CombatRoleDB>& roles,
                                        const RecordList<ResourceDB>& levelDrops,
                                        const RecordList<ResourceDB>& worldDrops) {
  if (result == 2) Global::windowMgr()->showMsg(Lang::RequestLocalDungeonCombat_2());
  const auto entry = Combat_init_Arg_;
  if (!acceptReply(result) || !entry) return;
  const int level = entry->level();
  beginFight(entry->combatType(), level, sceneId_, dungeonId_);
  CombatPassId_ = 1;
  unitDrops(levelDrops, worldDrops);
  const auto info = make<sim::CombatInfo>(CombatType_Dungeon);
  info->levelId = level;
  info->attackRoles = roles;
  if (!startSimulator(info)) return;
  const auto row = SheetDungeonLevelData::findByPK(level);
  dungeonId_ = row ? row->DungeonId : 0;
  const auto chapter = SheetDungeonData::findByPK(dungeonId_);
  sceneId_ = chapter ? chapter->SceneId : 0;
  creationScene(roles);
  if (const auto analyze = Global::analyze()) analyze->onMessionBegin(tdName);
}

void SceneManager::creationScene(const RecordList<CombatRoleDB>& combatRoles) {
  const auto relay = Global::combatMgr();
  if (relay) {
    relay->init();
    const auto heroes = Global::roleMgr();
    for (const auto& entry : combatRoles) {
      const auto hero = heroes && entry ? heroes->getRoleById(entry->roleId) : nullptr;
      if (hero) {
        relay->combatFrontBase().push_back(
            make<CombatFrontBase>(entry->roleId, entry->level, hero->Exp));
      }
    }
  }
  // A ground that is at hand may be ready before the wave's units are.
  startPending_ = false;
  on(GameEvent::SCENE_COMPLETE, this, &SceneManager::sceneCompleteHander);
  combatScene_ = makeBattleScene(sceneType_);
  if (combatScene_) combatScene_->init(Ref<SceneManager>(this));
  dispatch(GameEvent::INIT_ENTER_SCENE);
  if (const auto clock = Global::vornCombatMgr()) clock->startCombat();
  CombatStart();
}

void SceneManager::sceneCompleteHander() {
  // A cover or a scene may report once more after the fight has gone.
  if (!Global::localCombatMgr()) return;
  if (rolesPending_) {
    startPending_ = true;
    return;
  }
  if (CombatPassId_ <= 1) dispatch(GameEvent::COMBAT_START);
  if (const auto relay = Global::combatMgr()) relay->onWaveStart();
  if (const auto clock = Global::vornCombatMgr()) clock->LocalCombatStart();
}

}  // namespace pelor
