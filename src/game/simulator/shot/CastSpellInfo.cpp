/*
 * Carries one shot through its flight. `fly` launches the missile and, for a line missile,
 * predicts a hit for each unit of the target camp. `sendAIEvent` then corrects these predictions
 * as units move, die or appear, and `missleHited` deals the damage on the way. Arrival and
 * disposal both drop the predictions, and an arrival goes on to the `ShotResolver`.
 */
#include "game/simulator/shot/CastSpellInfo.h"

#include "game/rpc/LocalServerAPI.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/shot/Hit.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {

// The camp is stored at firing, so a later change of the caster's camp does not change whom the
// shot hits.
CastSpellInfo::CastSpellInfo(Ref<ProxySpellDB> spell, Creature& caster, const Aim& aim, int serial)
    : spell(std::move(spell)),
      caster(caster),
      casterCamp(caster.virtalCombatCamp()),
      aim(aim),
      serial(serial) {}

int CastSpellInfo::fly() {
  ProxyCombatManager& combat = caster.CombatMgr();
  moveMgr_.emplace(combat, *this, spell->Model->flySpeed);
  // Without a cast position there must be a target, as it is dereferenced unchecked.
  destPos_ = aim.castPos ? *aim.castPos : aim.target->getPosition();
  // The start has to be placed before `movePos`, which measures the flying time from it.
  moveMgr_->setPosition(caster.getPosition());
  // The arrival is set first, so it wins over a hit on the way in the same millisecond.
  const int flyTime = moveMgr_->movePos(destPos_);

  hitsOnTheWay_ = spell->Model->effectType == SpellEnums::SpellEffectTargetType_FLY_DISTANCE;
  if (hitsOnTheWay_ && targetCamp() != Camp_All) {
    for (Creature* unit : combat.getUnitsByCamp(caster, targetCamp())) predictHit(*unit);
  }
  return flyTime;
}

void CastSpellInfo::moveArrivedCB() {
  // Comes before the final hit, so events raised by that hit no longer touch any prediction.
  dropPredictions();
  caster.CombatMgr().shots().missleHited(*this);
}

void CastSpellInfo::sendAIEvent(const AIEvent& event) {
  if (!hitsOnTheWay_) return;
  switch (event.eventId) {
    case AIEnums::AIEvent_MoveStart:
    case AIEnums::AIEvent_MoveStoped:
      if (const auto entry = flyTargets_.find(event.owner->Id()); entry != flyTargets_.end()) {
        entry->second.refresh();
      }
      break;
    case AIEnums::AIEvent_UnitDead:
      flyTargets_.erase(event.owner->Id());
      break;
    case AIEnums::AIEvent_UnitAdded:
      // A missile that is aimed at no camp passes those present at its launch, but not newcomers.
      if (targetCamp() == Camp_All || targetCamp() == event.owner->realCombatCamp()) {
        predictHit(*event.owner);
      }
      break;
    default:
      break;
  }
}

void CastSpellInfo::missleHited(Creature& unit) {
  if (!unit.isAssaultable()) return;
  const Ref<DamageDB> record = spellDamage(*this, unit);
  caster.clients().SpellDamage({record});
  // The blow may have removed the entry already, through the unit's death or the shot's disposal.
  // Erasing by id then does nothing.
  flyTargets_.erase(unit.Id());
}

void CastSpellInfo::onDispose() {
  // A shot that was never launched has no mover.
  if (moveMgr_) moveMgr_->moveStop();
  cancelTimer(delayTimer);
  dropPredictions();
  Object::onDispose();
}

Camp CastSpellInfo::targetCamp() const {
  return campOfTargetType(spell->Model->effectTarget, casterCamp);
}

void CastSpellInfo::predictHit(Creature& unit) {
  const auto [entry, isNew] = flyTargets_.try_emplace(unit.Id(), *this, unit);
  // A unit that is already predicted keeps its entry, so it is not hit twice.
  if (isNew) entry->second.refresh();
}

void CastSpellInfo::dropPredictions() {
  // Also makes `sendAIEvent` ignore whatever comes later, including new units.
  hitsOnTheWay_ = false;
  flyTargets_.clear();
}

}  // namespace pelor::sim
