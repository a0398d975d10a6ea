#include "engine/base/Trace.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/ResourceDB.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor {

void SceneManager::get_combat(const Ref<EnterCombatBase>& combatBase) {
  enterSceneLayer(combatBase);
}

void SceneManager::enterSceneLayer(const Ref<EnterCombatBase>& combatBase) {
  Combat_init_Arg_ = combatBase;
  trace("Fights are not played yet");
}

void SceneManager::fightAgain() {}
void SceneManager::RequestLeaveScene(int, bool) {}
void SceneManager::cleanupLocalCombat() {}
void SceneManager::CombatStart() {}
void SceneManager::passLevel() {}
void SceneManager::unitDrops(const RecordList<ResourceDB>&, const RecordList<ResourceDB>&) {}
void SceneManager::guildCancel(int) {}

std::vector<int> SceneManager::combatRoleList() const {
  return Combat_init_Arg_ ? Combat_init_Arg_->combatRoleList : std::vector<int>{};
}

int SceneManager::GuildCombatId() const {
  return Combat_init_Arg_ ? Combat_init_Arg_->intArg() : 0;
}

const RecordList<ResourceDB>& SceneManager::waveDrops(int wave) const {
  static const RecordList<ResourceDB> none;
  if (!unitDrops_ || wave < 1 || wave > 3) return none;
  return (*unitDrops_)[wave - 1];
}

}  // namespace pelor
