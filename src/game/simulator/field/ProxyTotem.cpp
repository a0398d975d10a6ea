/*
 * Runs a totem from its creation to its end. onCreate either registers a scene aura under the
 * totem's id, or builds a buff of its own that no unit carries and starts its ticks. Each tick
 * picks the targets once, pays them HP and MP out of the buff's pools, and then arms the next tick
 * or has the totem removed.
 */
#include "game/simulator/field/ProxyTotem.h"

#include "game/data/sheets/SheetTotemData.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/shot/Damage.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

/// How far in front of its caster, across the lane, a totem stands.
constexpr int depthOffset = 20;

}  // namespace

ProxyTotem::ProxyTotem(int dataId, Creature& caster, int level, int effectTarget)
    : caster_(caster),
      id_(caster.CombatMgr().nextCreatureId()),
      dataId_(dataId),
      level_(level),
      effectTarget_(effectTarget),
      position_(caster.getPosition()) {
  position_.y = wrappingAdd(position_.y, depthOffset);
}

// Asked of the caster at every call, so it follows a change of the caster's real camp.
Camp ProxyTotem::CombatCamp() const {
  return caster_.realCombatCamp();
}

void ProxyTotem::onCreate() {
  const SheetTotemData& totem = *SheetTotemData::findByPK(dataId_);
  if (totem.effectWay == TotemEffectWay_Aura) {
    caster_.CombatMgr().sceneAuras().addSceneAura(
        make<SceneAura>(totem.effectArg1, level_, caster_, effectTarget_, id_));
  } else if (totem.effectWay == TotemEffectWay_Buff) {
    const Row<SheetBuffData> row = SheetBuffData::findByPK(totem.effectArg1);
    // Without an interval there is nothing to pay out, so buff_ stays empty and no tick is ever
    // armed.
    if (row->durationInterval <= 0) return;
    buff_ = make<ProxyBuffDB>(row, level_, caster_, /*ownerIsSummoned=*/false);
    buff_->mEffectTimes = std::max(row->durationTimes, 0);
    scheduleTick();
  }
}

void ProxyTotem::onDispose() {
  // A tick left pending would run on a totem that has been disposed of.
  if (buff_) cancelTimer(buff_->mTimer);
  Object::onDispose();
}

void ProxyTotem::scheduleTick() {
  buff_->mTimer = caster_.CombatMgr().timer().setTimeout(buff_->Model->durationInterval,
                                                         {this, &ProxyTotem::tick});
}

void ProxyTotem::tick() {
  // The list is a copy that serves all effects of this tick, so a unit that stops being
  // assaultable midway is still paid.
  UnitList targets = caster_.CombatMgr().units();
  std::erase_if(targets, [this](const Creature* unit) {
    return !unit->isAssaultable() || !unit->isReachedBy(caster_, effectTarget_);
  });

  for (const ProxyBuffEffect& effect : buff_->mEffects) {
    if (effect.effectId == AuraEnums::AuraEffectType_ModifyHp) payHp(effect, targets);
    if (effect.effectId == AuraEnums::AuraEffectType_ModifyMp) payMp(effect, targets);
    if (isDisposed()) return;  // A death has ended the wave.
  }

  if (buff_->countTick()) {
    scheduleTick();
  } else {
    caster_.CombatMgr().totems().removeTotem(id_);
  }
}

void ProxyTotem::payHp(const ProxyBuffEffect& effect, const UnitList& targets) {
  // The share is taken from the pool once and not divided: a share of 300 means 300 for each
  // target, before scaling.
  const int share = buff_->takeShare(buff_->TotalHpVal);
  for (Creature* target : targets) {
    // Icebound units are passed over only if they are hostile, so an icebound friend is still
    // paid.
    if (target->realCombatCamp() != CombatCamp() && target->BuffMgr().isIcebound()) continue;
    const int amount = effect.scaleProductFirst(share, target->isSummoned());
    target->modifyHp(amount, &caster_);
    // The record names the totem as the source, while modifyHp is given the caster.
    caster_.clients().SpellDamage({damageRecord(
        {.casterId = id_, .targetId = target->Id(), .buffId = buff_->Id, .damage = {amount}})});
    if (isDisposed()) return;
  }
}

// Unlike payHp, this passes over no target, icebound or not.
void ProxyTotem::payMp(const ProxyBuffEffect& effect, const UnitList& targets) {
  const int share = buff_->takeShare(buff_->TotalMpVal);
  for (Creature* target : targets) {
    const int amount = effect.scaleProductFirst(share, target->isSummoned());
    target->modifyMp(amount);
    caster_.clients().RegenMp(target->Id(), amount);
  }
}

}  // namespace pelor::sim
