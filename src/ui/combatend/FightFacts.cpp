#include "ui/combatend/FightFacts.h"

#include "game/data/Global.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"

namespace pelor::ui::combatend {

int currentSceneType() {
  const auto director = Global::sceneMgr();
  return director ? director->sceneType() : 0;
}

Ref<DamageValueBase> currentTally() {
  const auto director = Global::sceneMgr();
  return director ? director->damageTally() : nullptr;
}

}  // namespace pelor::ui::combatend
