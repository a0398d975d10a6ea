/*
 * Keeps the current state of a unit and tells the clients and the AI when it changes. Properties
 * and most action flags are derived: `updateProps` starts from the basic values, applies the buffs
 * again, and passes the differences on to movement and casting. AI events are collected and
 * delivered by a timer, so the AI does not react in the middle of a change. Ending goes in stages,
 * from `stopCombat` through `cleanup` and `retire` to disposal, each including the one before.
 */
#include "game/simulator/unit/Creature.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/CooldownEnums.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/core/GameSortUtil.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/UnitSetup.h"

namespace pelor::sim {
namespace {

using namespace AIEnums;
using namespace AuraEnums;
using namespace PropConst;
using CooldownEnums::CDGroup_Spell;

constexpr int aiEventDelay = 1;

int actionStateOfEffect(int effectId) {
  switch (effectId) {
    case AuraEffectType_ForbidCastSpell:
      return Creature::ActionState_Silenced;
    case AuraEffectType_ForbidMove:
      return Creature::ActionState_ForbidMove;
    case AuraEffectType_ForbidAction:
    case AuraEffectType_IceDragon_Icebound:
      return Creature::ActionState_ForbidAction;
    case AuraEffectType_ControlsMind:
      return Creature::ActionState_Controlled;
    default:
      return Creature::ActionState_Default;
  }
}

int actionStateOfBuffs(const ProxyBuffManager& buffs) {
  int flags = Creature::ActionState_Default;
  for (const Ref<ProxyBuffDB>& buff : buffs.Buffs()) {
    for (const ProxyBuffEffect& effect : buff->mEffects) {
      // Flags from several buffs add up: a silence (1) and a ban on moving (2) give 3. Effects
      // without a flag add 0.
      flags |= actionStateOfEffect(effect.effectId);
    }
  }
  return flags;
}

void applyPropEffects(PropVector& props, const ProxyBuffDB& buff, bool isSummoned) {
  for (const ProxyBuffEffect& effect : buff.mEffects) {
    if (effect.effectId == AuraEffectType_Prop) {
      const int value = effect.scaleProductFirst(effect.effectArg2, isSummoned);
      GameUtil::appendProp(props, effect.effectArg1, buff.timesStacks(value));
    } else if (effect.effectId == AuraEffectType_ModifyMaxHpAndHp) {
      // For a summon it is the whole maximum that is scaled, not just the bonus.
      const int maxHp = wrappingAdd(props[UNIT_PROP_MaxHp], effect.effectArg1);
      // At least 1, so that a large negative bonus cannot take the maximum to 0 or below at this
      // step.
      props[UNIT_PROP_MaxHp] = std::max(effect.scaleProductFirst(maxHp, isSummoned), 1);
    }
  }
}

}  // namespace

Creature::Creature(ProxyCombatManager& combat, const UnitSetup& setup, Camp camp)
    : combat_(combat),
      id_(combat.nextCreatureId()),
      role_(setup.role),
      level_(setup.level),
      starLevel_(setup.starLevel),
      qualityLevel_(setup.qualityLevel),
      spellLevels_(setup.spellLevels),
      realCamp_(camp),
      virtualCamp_(camp),
      basicProps_(setup.props),
      mp_(setup.mp) {
  for (const auto [spellId, level] : setup.spells) {
    spells_.push_back(make<ProxySpellDB>(spellId, level));
    if (spells_.back()->isChargeSpell()) combat.addChargeSpell(spells_.back());
  }
  GameSortUtil::sort(spells_, [](const auto& a, const auto& b) {
    return a->Model->Priority >= b->Model->Priority;
  });

  // The properties have to come first, since `getMaxHp` reads them. An `hpRate` of 0 or less means
  // full HP.
  props_ = derivedProps();
  hp_ = setup.hpRate > 0 ? floorToInt(getMaxHp() * (setup.hpRate / rateScale)) : getMaxHp();
}

void Creature::onCreate() {
  if (role_->BornTime <= 0) return;
  deathState_ = DeathState_Born;
  // This also raises a unit that has died in the meantime.
  bornTimer_ = setTimeout(role_->BornTime, [this] {
    bornTimer_.reset();
    deathState_ = DeathState_Alive;
  });
}

LocalServerAPI& Creature::clients() const {
  return combat_.clients();
}

TimerQueue& Creature::currentQueue() const {
  return combat_.timer();
}

bool Creature::isMonster() const {
  return role_->RoleType != GameEnums::RoleType_Player &&
         role_->RoleType != GameEnums::RoleType_Partner;
}

// Compares the real camps, so a unit under mind control is still reached by the auras of its own
// side.
bool Creature::isReachedBy(const Creature& caster, int targetType) const {
  if (targetType == SpellEnums::SpellTargetType_Caster) return this == &caster;
  const Camp camp = campOfTargetType(targetType, caster.realCamp_);
  return camp == Camp_All || camp == realCamp_;
}

PropVector Creature::derivedProps() const {
  PropVector props = basicProps_;
  for (const Ref<ProxyBuffDB>& buff : buffMgr_.Buffs()) {
    applyPropEffects(props, *buff, isSummoned());
  }
  // The conversion comes last, when the buffs have all been added to the raw values.
  GameUtil::transformToBasicValue(props, *SheetRolePropTypeData::findByPK(role_->PropType));
  return props;
}

void Creature::updateProps() {
  const PropVector props = derivedProps();
  // `props_` still holds the old values here and up to its assignment below, so a stop caused by
  // the new flags is reckoned at the old speed.
  updateActionState(ownActionState_ | actionStateOfBuffs(buffMgr_));

  const int speed = props[UNIT_PROP_MoveSpeed];
  const bool speedChanges = speed != props_[UNIT_PROP_MoveSpeed];
  if (speedChanges) moveMgr_.updatePosition();  // Still at the old speed.

  if (const int maxHp = props[UNIT_PROP_MaxHp]; maxHp != getMaxHp()) {
    // HP keeps its share of the maximum: 50 of 100 becomes 75 of 150. A unit with HP left keeps at
    // least 1: 1 of 100 would round down to 0 of 50, and is raised to 1.
    const double rate = getHpRate();
    hp_ = floorToInt(rate * maxHp);
    if (rate > 0 && hp_ < 1) hp_ = 1;
    clients().UpdateHp(id_, hp_, maxHp);
  }

  props_ = props;
  if (speedChanges) {
    moveMgr_.moveSpeedUpdated();
    clients().MoveSpeedUpdated(id_, speed);
  }
}

// `changed` has the flags that differ either way, `gained` only the new ones. Going from 1 to 6
// gives 7 for `changed` and 6 for `gained`.
void Creature::updateActionState(int flags) {
  const int changed = flags ^ actionState_;
  const int gained = flags & ~actionState_;
  if (changed == 0) return;

  // The unit stops while its old flags are in force, or it would lose the way it has walked.
  if (gained & ActionState_ForbidMove) moveMgr_.moveStop();
  // Control stops the unit both when it begins and when it ends, because the unit changes sides
  // each time. A ban on acting does so only when it begins.
  if ((gained & ActionState_ForbidAction) || (changed & ActionState_Controlled)) {
    moveMgr_.moveStop();
    spellMgr_.stopCasting();
  }
  if (changed & ActionState_Controlled) {
    virtualCamp_ = (flags & ActionState_Controlled) ? getHostileCamp(realCamp_) : realCamp_;
  }
  if (gained & ActionState_Silenced) {
    const ProxySpellDB* casting = spellMgr_.castingSpell();
    // A normal attack goes on under silence; another spell is broken off.
    if (casting && !casting->isNormalAttack()) spellMgr_.stopCasting();
  }

  actionState_ = flags;
  clients().ForbidStateUpdated(id_, actionState_);
  // The move manager is told only after the new flags are stored, so it sees the state that now
  // holds.
  if (changed & ActionState_ForbidMove) moveMgr_.moveStateUpdated();
  // A change in the other flags alone reaches the clients, but not the AI.
  if (changed & (ActionState_Silenced | ActionState_ForbidMove | ActionState_ForbidAction |
                 ActionState_Controlled)) {
    sendAIEvent({AIEvent_ActionStateUpdated, this});
  }
}

// Leaves `ownActionState_` alone, so the next `updateProps` drops the flag unless a buff or
// `ownActionState_` gives it too.
void Creature::setActionState(ActionState flag) {
  actionState_ |= flag;
  announceActionState(flag);
}

void Creature::unsetActionState(ActionState flag) {
  actionState_ &= ~flag;
  announceActionState(flag);
}

void Creature::announceActionState(ActionState changed) {
  clients().ForbidStateUpdated(id_, actionState_);
  const AIEvent event{AIEvent_ActionStateUpdated, this};
  if (changed == ActionState_God) {
    combat_.combatAIEvent(event);  // Everyone's choice of targets has changed.
  } else {
    sendAIEvent(event);
  }
}

bool Creature::isActionable() const {
  return !hasActionState(ActionState_ForbidAction | ActionState_God | ActionState_PassiveMove |
                         ActionState_Polymorph);
}

bool Creature::isEffectable() const {
  return !buffMgr_.isIcebound() && !hasActionState(ActionState_Polymorph);
}

void Creature::doTeleport(Position destination, Position origin, int returnDelay) {
  moveMgr_.teleport(destination);
  // Without a return of its own, a teleport leaves an earlier pending return in place. With one,
  // it replaces the earlier return, and the unit goes back to the newer origin.
  if (returnDelay <= 0) return;
  cancelTimer(teleportTimer_);
  teleportTimer_ = setTimeout(returnDelay, [this, origin] {
    teleportTimer_.reset();
    moveMgr_.teleport(origin);
  });
}

Ref<ProxySpellDB> Creature::UseSpell() const {
  return findSpellOfUseType(SpellEnums::SpellUseType_Use);
}

Ref<ProxySpellDB> Creature::NormalSpell() const {
  return findSpellOfUseType(SpellEnums::SpellUseType_Normal);
}

Ref<ProxySpellDB> Creature::findSpellOfUseType(int useType) const {
  // The list is sorted by priority, so among several spells of one use type the first in that
  // order wins.
  for (const Ref<ProxySpellDB>& spell : spells_) {
    if (spell->Model->UseType == useType) return spell;
  }
  return nullptr;
}

void Creature::changeSpell(int oldSpellId, int newSpellId) {
  for (Ref<ProxySpellDB>& spell : spells_) {
    if (spell->Id != oldSpellId) continue;
    // The new spell takes over the slot of the old one, and its cooldown is fitted to the buffs
    // before the AI is told.
    spell = make<ProxySpellDB>(newSpellId, spell->Level);
    updateSpellPropBySpell(*spell);
    sendAIEvent({AIEvent_SpellChanged, this, spell});
    return;
  }
}

void Creature::updateSpellPropBySpell(ProxySpellDB& spell) {
  const int baseTime = spell.Model->cdTime;
  if (baseTime <= 0) return;

  const double oldTime = spell.CDTime;
  const int change = buffMgr_.getValueByEffectId(AuraEffectType_ModifySpellCD);
  // Reckoned from the sheet's time and not from the current one, so repeated calls do not
  // compound. With a base of 10000 and a change of minus a fifth of `rateScale`, the result is
  // 8000, and a running cooldown set at 10000 is scaled by 0.8. A cut of more than the whole stops
  // at 0.
  spell.CDTime = ceilToInt(baseTime * std::max((rateScale + change) / rateScale, 0.0));
  cooldownMgr_.updateCooldown(CDGroup_Spell, spell.Id, spell.CDTime / oldTime);
}

void Creature::updateSpellProps() {
  for (const Ref<ProxySpellDB>& spell : spells_) updateSpellPropBySpell(*spell);
}

void Creature::addSpellCooldown(const ProxySpellDB& spell) {
  if (spell.Model->cdTime > 0) cooldownMgr_.addCooldown(CDGroup_Spell, spell.Id, spell.CDTime);
}

void Creature::addSpellsInitCD() {
  cooldownMgr_.cleanup();
  for (const Ref<ProxySpellDB>& spell : spells_) {
    const int duration = spell->Model->InitCDTime;
    if (duration > 0) cooldownMgr_.addCooldown(CDGroup_Spell, spell->Id, duration);
  }
}

void Creature::startAI() {
  if (!ai_) ai_.emplace(*this).start();
}

void Creature::sendAIEvent(const AIEvent& event) {
  // Events sent before the AI starts or after `retire` are dropped, not kept for later.
  if (!ai_) return;
  aiEvents_.push_back(event);
  // One timer serves all the events that gather until it fires.
  if (!aiTimer_) {
    aiTimer_ = combat_.pauseTimer().setTimeout(aiEventDelay, {this, &Creature::deliverAIEvents});
  }
}

void Creature::deliverAIEvents() {
  // Cleared first, so that an event sent by the AI during delivery sets a new timer. The swap
  // sends such events to the other list, and the one in the loop does not change.
  aiTimer_.reset();
  aiEvents_.swap(aiEventsInDelivery_);
  for (const AIEvent& event : aiEventsInDelivery_) {
    // Each event is guarded by itself, so a failure in one does not keep the rest from the AI.
    guarded("running a unit's AI", [&] { ai_->sendAIEvent(event); });
  }
  aiEventsInDelivery_.clear();
}

void Creature::stopCombat() {
  spellMgr_.stopCasting();
  moveMgr_.moveStop();
}

void Creature::cleanup() {
  stopCombat();
  cancelTimer(teleportTimer_);
  buffMgr_.cleanup();
  cooldownMgr_.cleanup();
}

void Creature::retire() {
  cleanup();
  ai_.reset();
  aiEvents_.clear();
  // `onDispose` calls `retire` again on a unit that may already be retired. That works because
  // `cancelTimer` empties each timer, and canceling an item twice would throw.
  for (Timer* timer : {&bornTimer_, &lifeTimer_, &rebirthTimer_, &polymorphTimer_, &aiTimer_}) {
    cancelTimer(*timer);
  }
}

void Creature::onDispose() {
  retire();
  Object::onDispose();
}

}  // namespace pelor::sim
