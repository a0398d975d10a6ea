/*
 * Reads the fight's kind, tally and earlier hero levels through the global managers, and gives a
 * neutral default where a manager is absent.
 */
#include "ui/combatend/FightFacts.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "ui/scene/combat/CombatFrontBase.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"

namespace pelor::ui::combatend {

int currentSceneType() {
  const auto director = Global::sceneMgr();
  return director ? director->sceneType() : 0;
}

bool isCampaignLevel(int kind) {
  return kind == Enums::SceneType_Dungeon || kind == Enums::SceneType_Elite;
}

Ref<DamageValueBase> currentTally() {
  const auto director = Global::sceneMgr();
  return director ? director->damageTally() : nullptr;
}

PreFightHero heroBeforeFight(int roleId) {
  const auto relay = Global::combatMgr();
  if (!relay) return {};
  // The first match wins, so a later record of the same hero is ignored; empty entries are
  // skipped. An unknown id ends at level 1 with no experience.
  for (const auto& front : relay->combatFrontBase()) {
    if (front && front->roleId == roleId) return {front->roleLevel, front->roleExp};
  }
  return {};
}

}  // namespace pelor::ui::combatend
