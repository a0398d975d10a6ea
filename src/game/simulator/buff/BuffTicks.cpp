/*
 * Carries out the HP and MP part of a buff's tick and reports it to the clients. HP and MP effects
 * spend the pools that the buff holds, one share a tick, while area damage deals its full amount
 * at every tick. Both kinds of damage go through one helper, which changes the HP and leaves
 * sending the record to its caller.
 */
#include "game/simulator/buff/BuffTicks.h"

#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/shot/Damage.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

Ref<DamageDB> hitWithBuff(Creature& dealer, Creature& target, const ProxyBuffDB& buff, int base) {
  const Damage damage =
      calcDamage(dealer, target, {.damageType = buff.Model->damageType, .base = base});
  target.modifyHp(damage.amount, &dealer);
  return damageRecord(
      {.casterId = dealer.Id(), .targetId = target.Id(), .buffId = buff.Id, .damage = damage});
}

void tickHp(Creature& owner, ProxyBuffDB& buff) {
  // Taking the share also shrinks the pool, so it must happen just once a tick. The dealer is
  // whoever added the buff last.
  const Ref<DamageDB> record =
      hitWithBuff(*buff.mCaster, owner, buff, buff.takeShare(buff.TotalHpVal));
  owner.clients().SpellDamage({record});
}

void tickMp(Creature& owner, ProxyBuffDB& buff) {
  const int share = buff.takeShare(buff.TotalMpVal);
  owner.modifyMp(share);
  owner.clients().RegenMp(owner.Id(), share);
}

// The buff's owner is the dealer and the centre here, not its caster. The third argument picks the
// camp, the second is the radius and the first the damage.
void tickArea(Creature& owner, const ProxyBuffDB& buff, const ProxyBuffEffect& effect) {
  const Camp camp = campOfTargetType(effect.effectArg3, owner.realCombatCamp());
  const UnitList units = owner.CombatMgr().getUnitsByCamp(owner, camp);
  if (units.empty()) return;

  const Position centre = owner.getPosition();
  std::vector<Ref<DamageDB>> records;
  for (Creature* unit : units) {
    if (unit->BuffMgr().isIcebound()) continue;
    // The edge counts: with a radius of 200, a unit 200 away is hit and one 201 away is not.
    if (laneDistance(unit->getPosition(), centre) > effect.effectArg2) continue;
    // The summoned rate follows the unit that is hit, so it is worked out for each one.
    const int base = effect.scaleRateFirst(effect.effectArg1, unit->isSummoned());
    records.push_back(hitWithBuff(owner, *unit, buff, base));
  }
  if (!records.empty()) owner.clients().SpellDamage(records);
}

}  // namespace

void applyTickEffect(Creature& owner, ProxyBuffDB& buff, const ProxyBuffEffect& effect) {
  switch (effect.effectId) {
    case AuraEnums::AuraEffectType_ModifyHp:
      tickHp(owner, buff);
      break;
    case AuraEnums::AuraEffectType_ModifyMp:
      tickMp(owner, buff);
      break;
    case AuraEnums::AuraEffectType_AreaDamage:
      tickArea(owner, buff, effect);
      break;
  }
}

}  // namespace pelor::sim
