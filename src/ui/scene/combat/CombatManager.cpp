#include "ui/scene/combat/CombatManager.h"

#include "engine/display/DelayedCall.h"
#include "game/records/ResourceDB.h"
#include "ui/scene/combat/CombatFrontBase.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {

CombatManager::CombatManager() = default;
CombatManager::~CombatManager() = default;

void CombatManager::init() {
  isCombat_ = true;
  isEscrow_ = false;
  damageValueBase_ = make<DamageValueBase>();
  combatFrontBase_.clear();
  totems_.clear();
}

void CombatManager::remove() {
  isCombat_ = false;
}

void CombatManager::CombatWavesEnd() {}
void CombatManager::playBGM(const std::string&) {}
void CombatManager::stopBGM() {}

bool CombatManager::hasPendingWindow() const {
  return resultWindow_ != nullptr;
}

void CombatManager::onDispose() {
  EventDispatcher::onDispose();
}

}  // namespace pelor
