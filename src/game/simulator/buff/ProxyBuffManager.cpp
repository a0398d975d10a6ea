/*
 * Holds one unit's buffs in a list and turns each change to it into client events, spell swaps and
 * property refreshes. A buff enters through tryAddBuff, which either renews the one present or
 * makes a new one, and leaves through removeBuff, except when cleanup drops the whole list. Ticks
 * form a chain: scheduleTick arms one interval, and buffTimerCB applies its effects, then arms the
 * next or removes the buff. Property changes take two steps, since buffUpdated only queues flags
 * and flush works them off. The getters compute their answers from the list at each call.
 */
#include "game/simulator/buff/ProxyBuffManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/BuffTicks.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace AuraEnums;

/// The `triggerArg1` of a buff that reacts to harmful spells only.
constexpr int harmfulSpellsOnly = 1;

// Decides whether buffUpdated queues a property refresh. An effect that feeds the properties but
// is missing here leaves them as they were until something else refreshes them.
bool changesProps(const ProxyBuffEffect& effect) {
  switch (effect.effectId) {
    case AuraEffectType_Prop:
    case AuraEffectType_ForbidAction:
    case AuraEffectType_ForbidCastSpell:
    case AuraEffectType_ForbidMove:
    case AuraEffectType_ControlsMind:
    case AuraEffectType_ModifyMaxHpAndHp:
    case AuraEffectType_IceDragon_Icebound:
      return true;
    default:
      return false;
  }
}

/// An unknown spell must not keep a buff from going, or a wave from ending.
void changeSpell(Creature& unit, int oldSpellId, int newSpellId) {
  guarded("changing a spell", [&] { unit.changeSpell(oldSpellId, newSpellId); });
}

// SuckBloodType_NormalSpell is matched against the use type of the spell, the other values against
// the damage type of the hit.
bool feedsOn(int suckBloodType, int damageType, int useType) {
  return suckBloodType == SuckBloodType_All || suckBloodType == damageType ||
         (suckBloodType == SuckBloodType_NormalSpell && useType == SpellEnums::SpellUseType_Normal);
}

}  // namespace

bool ProxyBuffManager::tryAddBuff(int buffId, int level, Creature& caster, Source source) {
  const Row<SheetBuffData> row = SheetBuffData::findByPK(buffId);
  const int group = row->groupId;
  // A group of 0 or less ties a buff to no other, so then only the id can match. The search stops
  // at the first match.
  const auto found = std::ranges::find_if(buffs_, [&](const Ref<ProxyBuffDB>& buff) {
    return buff->Id == buffId || (group > 0 && buff->Model->groupId == group);
  });

  if (found != buffs_.end()) {
    // An own reference is needed, because removeBuff erases the entry that `found` points to.
    const Ref<ProxyBuffDB> present = *found;
    if (present->Id == buffId) {
      addAgain(present, caster, source);
      return true;
    }
    // Only a strictly higher level refuses the newcomer. With level 3 present, a level 2 buff of
    // the group is turned away, while another level 3 buff replaces it.
    if (present->Model->groupLevel > row->groupLevel) return false;
    removeBuff(present->Id);
  }
  return addNewBuff(row, level, caster, source);
}

bool ProxyBuffManager::addNewBuff(Row<SheetBuffData> row, int level, Creature& caster,
                                  Source source) {
  const auto buff = make<ProxyBuffDB>(row, level, caster, owner_.isSummoned());
  if (owner_.RoleData().IsImmune != 0 && !buff->hasExceptImmuneEffect()) return false;

  // Without a timer, nothing in this class ends the buff by time. A negative durationTimes is
  // stored as 0 ticks.
  if (source != Source::Aura && row->durationInterval > 0) {
    buff->mEffectTimes = std::max(row->durationTimes, 0);
    scheduleTick(buff);
  }
  // The buff is listed before flush runs, so that whatever the refresh asks of this manager
  // already includes it. Clients hear of the buff after the refresh.
  buffs_.push_back(buff);
  doBuffEffect(*buff);
  buffUpdated(*buff);
  flush();
  owner_.clients().AddBuff(owner_.Id(), buff);
  return true;
}

// The level and the pools stay as they are, and the new stacks wait for some later flush.
void ProxyBuffManager::addAgain(const Ref<ProxyBuffDB>& buff, Creature& caster, Source source) {
  const SheetBuffData& row = *buff->Model;
  // A buff that holds no stacks gains none here.
  const bool restacks = buff->Times > 0;
  if (restacks) {
    // With 2 stacks present and 1 in the row, AuraOverlayType_Add asks for 3 and other overlay
    // types for 1, both before cappedStacks has its say.
    const int kept = row.overlayType == AuraOverlayType_Add ? buff->Times.value() : 0;
    buff->Times = buff->cappedStacks(wrappingAdd(kept, row.Times));
  }
  const bool prolongs = row.durationTimes > 0 && source != Source::Aura;
  if (prolongs && buff->mTimer) prolong(buff);

  // The newest caster takes over the buff, and is the one that thaw passes to modifyHp.
  buff->mCaster = &caster;
  if (restacks || prolongs) owner_.clients().UpdateBuff(owner_.Id(), buff);
}

void ProxyBuffManager::prolong(const Ref<ProxyBuffDB>& buff) {
  const int ticks = buff->Model->durationTimes;
  if (buff->Model->overlayType == AuraOverlayType_Add) {
    // Each run of the repeating item sets a tick of its own too, so the ticks multiply, and some
    // still come after the buff has gone.
    buff->mEffectTimes = wrappingAdd(buff->mEffectTimes, ticks);
    buff->mTimer->addIntervalCount(ticks);
  } else {
    // The count starts afresh instead of growing: with 1 of 5 ticks left, the buff has 5 again,
    // and the next comes a full interval from now.
    buff->mEffectTimes = ticks;
    // scheduleTick overwrites mTimer, so the pending timer has to be cancelled while its handle is
    // still there.
    cancelTimer(buff->mTimer);
    scheduleTick(buff);
  }
}

bool ProxyBuffManager::removeBuff(int buffId) {
  const auto found = std::ranges::find(buffs_, buffId, &ProxyBuffDB::Id);
  if (found == buffs_.end()) return false;

  // Keeps the buff usable after its entry is erased, as its effects are undone only later.
  const Ref<ProxyBuffDB> buff = *found;
  cancelTimer(buff->mTimer);
  buffs_.erase(found);
  owner_.clients().RemoveBuff(owner_.Id(), buffId);
  rmBuffEffect(*buff);
  // This only queues the refresh. Callers that need the new properties at once must flush, as
  // buffTrigger and buffTimerCB do.
  buffUpdated(*buff);
  // Comes last, when the buff is off the list and its spell swaps are undone, because thaw can end
  // in the unit's death.
  if (buff->hasEffect(AuraEffectType_IceDragon_AuraRemoved)) thaw(*buff);
  return true;
}

// The stacks decide how the ice ends. With none left the unit dies, otherwise it is healed by all
// it lacks: at 1200 of 5000 HP, modifyHp gets 3800.
void ProxyBuffManager::thaw(const ProxyBuffDB& buff) {
  if (buff.Times <= 0) {
    owner_.justDead();
    return;
  }
  owner_.modifyHp(wrappingSubtract(owner_.getMaxHp(), owner_.Hp()), buff.mCaster);
  owner_.clients().UpdateHp(owner_.Id(), owner_.Hp(), owner_.getMaxHp());
}

void ProxyBuffManager::removeOtherBuffs(int keptBuffId) {
  // Walks a copy, since removeBuff erases from buffs_. An id that has gone in the meantime does no
  // harm, as removeBuff then just returns false.
  for (const Ref<ProxyBuffDB>& buff : std::vector(buffs_)) {
    if (buff->Id != keptBuffId) removeBuff(buff->Id);
  }
}

// From 3 stacks it goes to 2, with an event, and returns false. The last stack goes without an
// event or a refresh, because the caller is expected to remove the buff, which brings both.
bool ProxyBuffManager::deductTimes(ProxyBuffDB& buff) {
  if (buff.Times <= 1) {
    --buff.Times;
    return true;
  }
  setStacks(buff, buff.Times - 1);
  return false;
}

// An unchanged number sends no event and queues no refresh. A changed one queues it, and the
// caller has to flush.
void ProxyBuffManager::setStacks(ProxyBuffDB& buff, int stacks) {
  if (stacks == buff.Times) return;
  buff.Times = stacks;
  owner_.clients().UpdateBuffTimes(owner_.Id(), buff.Id, stacks);
  buffUpdated(buff);
}

void ProxyBuffManager::buffTrigger(int way, const SheetSpellData& spell) {
  // Ids are gathered first, because a removal inside the loop would invalidate its iterators.
  std::vector<int> spent;
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    if (!isTriggered(*buff->Model, way, spell)) continue;
    switch (const int type = buff->Model->triggerType) {
      case AuraTriggerType_RemoveAura:
        spent.push_back(buff->Id);
        break;
      case AuraTriggerType_RemoveAuraTimes:
        if (deductTimes(*buff)) spent.push_back(buff->Id);
        break;
      default:
        trace("undefined aura trigger type, auraId:{}, triggerType:{}", buff->Id.value(), type);
    }
  }
  // Removals, and with them their events, go by ascending id and not by the order of addition.
  std::ranges::sort(spent);
  for (const int buffId : spent) removeBuff(buffId);
  flush();
}

bool ProxyBuffManager::isTriggered(const SheetBuffData& row, int way,
                                   const SheetSpellData& spell) const {
  if (row.triggerWay != way) return false;
  // The draw comes first, even for a spell that the buff ignores.
  CombatRandom& generator = owner_.CombatMgr().randomUtil();
  // A draw gives 0 to 9999, so a triggerPro of 2500 passes for 0 to 2499, one time in four. At 0
  // or less nothing is drawn and the trigger passes.
  if (row.triggerPro > 0 && generator.rand_int(toInt32(rateScale)) >= row.triggerPro) return false;
  return row.triggerArg1 != harmfulSpellsOnly || spell.basicDmg < 0;
}

void ProxyBuffManager::cleanup() {
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    rmBuffEffect(*buff);
    cancelTimer(buff->mTimer);
  }
  // Spell swaps are undone while the buffs are still listed, but the list is emptied before the
  // two updates, so that they find no buff here.
  buffs_.clear();
  owner_.updateProps();
  owner_.updateSpellProps();
}

// The callback holds its own reference, so the buff outlives its list entry for as long as a tick
// is pending.
void ProxyBuffManager::scheduleTick(const Ref<ProxyBuffDB>& buff) {
  buff->mTimer =
      owner_.setTimeout(buff->Model->durationInterval, [this, buff] { buffTimerCB(buff); });
}

void ProxyBuffManager::buffTimerCB(const Ref<ProxyBuffDB>& buff) {
  doBuffIntervalEffect(*buff);
  // A tick can kill the owner. Then nothing more is counted, armed or refreshed.
  if (owner_.isDead()) return;

  // With mTimer empty no tick is counted or armed, but the flush below still runs for stacks that
  // the tick has changed.
  if (buff->mTimer) {
    if (buff->countTick()) {
      scheduleTick(buff);
    } else {
      removeBuff(buff->Id);
    }
  }
  flush();
}

void ProxyBuffManager::doBuffIntervalEffect(ProxyBuffDB& buff) {
  for (const ProxyBuffEffect& effect : buff.mEffects) {
    // Stacks grow even while the owner cannot be assaulted. The other effects need isAssaultable,
    // which is asked anew for each, as an earlier one may have changed the answer.
    if (effect.effectId == AuraEffectType_AddBuffTimes) {
      setStacks(buff, buff.cappedStacks(wrappingAdd(buff.Times, buff.Model->Times)));
    } else if (owner_.isAssaultable()) {
      applyTickEffect(owner_, buff, effect);
    }
  }
}

// Swapping a spell is the only effect carried out on arrival. rmBuffEffect undoes it with the
// arguments reversed: 101 to 202 becomes 202 to 101.
void ProxyBuffManager::doBuffEffect(const ProxyBuffDB& buff) {
  for (const ProxyBuffEffect& effect : buff.mEffects) {
    if (effect.effectId != AuraEffectType_ChangeSpell) continue;
    changeSpell(owner_, effect.effectArg1, effect.effectArg2);
  }
}

void ProxyBuffManager::rmBuffEffect(const ProxyBuffDB& buff) {
  for (const ProxyBuffEffect& effect : buff.mEffects) {
    if (effect.effectId != AuraEffectType_ChangeSpell) continue;
    changeSpell(owner_, effect.effectArg2, effect.effectArg1);
  }
}

void ProxyBuffManager::buffUpdated(const ProxyBuffDB& buff) {
  if (std::ranges::any_of(buff.mEffects, changesProps)) pendingUpdates_.push_back(UpdateFlag_Prop);
  if (buff.hasEffect(AuraEffectType_ModifySpellCD)) pendingUpdates_.push_back(UpdateFlag_SpellCD);
}

void ProxyBuffManager::flush() {
  // The queue is emptied before the updates run, so a flag that is queued during them waits for
  // the next flush and cannot disturb this loop.
  for (const UpdateFlag update : std::exchange(pendingUpdates_, {})) {
    if (update == UpdateFlag_Prop) {
      owner_.updateProps();
    } else if (const Ref<ProxySpellDB> attack = owner_.NormalSpell()) {
      owner_.updateSpellPropBySpell(*attack);  // The other spells keep their cooldowns.
    } else {
      traceFault("role {} has no normal attack to hasten or slow", owner_.RoleData().ID);
    }
  }
}

Ref<ProxyBuffDB> ProxyBuffManager::getBuffByEffectId(int effectId) const {
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    if (buff->hasEffect(effectId)) return buff;
  }
  return nullptr;
}

// A buff appears once for each matching effect, so one with two of them is listed twice.
std::vector<Ref<ProxyBuffDB>> ProxyBuffManager::getBuffsByEffectId(int effectId) const {
  std::vector<Ref<ProxyBuffDB>> found;
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    for (const ProxyBuffEffect& effect : buff->mEffects) {
      if (effect.effectId == effectId) found.push_back(buff);
    }
  }
  return found;
}

bool ProxyBuffManager::hasEffectId(int effectId) const {
  return static_cast<bool>(getBuffByEffectId(effectId));
}

bool ProxyBuffManager::isIcebound() const {
  return hasEffectId(AuraEffectType_IceDragon_Icebound);
}

int ProxyBuffManager::getValueByEffectId(int effectId) const {
  int sum = 0;
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    for (const ProxyBuffEffect& effect : buff->mEffects) {
      if (effect.effectId != effectId) continue;
      const int value = effect.scaleRateFirst(effect.effectArg1, owner_.isSummoned());
      // Only AuraEffectType_DamageRate takes the stacks into account. Any other effect counts
      // once, however many stacks its buff has.
      sum = wrappingAdd(sum,
                        effectId == AuraEffectType_DamageRate ? buff->timesStacks(value) : value);
    }
  }
  return sum;
}

int ProxyBuffManager::getSuckBloodRate(int damageType, int useType) const {
  int sum = 0;
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    for (const ProxyBuffEffect& effect : buff->mEffects) {
      // The first argument of the effect picks the hits that feed the unit, the second is the
      // rate. Rates of all matching effects add up.
      if (effect.effectId != AuraEffectType_SuckBlood) continue;
      if (!feedsOn(effect.effectArg1, damageType, useType)) continue;
      sum = wrappingAdd(sum, effect.scaleProductFirst(effect.effectArg2, owner_.isSummoned()));
    }
  }
  return sum;
}

// The first matching effect in order of addition decides. If immunity to magic precedes immunity
// to everything, a magic hit yields DamageFlag_MagicImmune, in the reverse order
// DamageFlag_Immune.
int ProxyBuffManager::getImmuneFlagByDmgType(int damageType) const {
  for (const Ref<ProxyBuffDB>& buff : buffs_) {
    for (const ProxyBuffEffect& effect : buff->mEffects) {
      if (effect.effectId != AuraEffectType_DamageImmune) continue;
      if (effect.effectArg1 == GameEnums::DamageType_All) return Enums::DamageFlag_Immune;
      if (effect.effectArg1 != damageType) continue;
      return damageType == GameEnums::DamageType_Physical ? Enums::DamageFlag_PhysicImmune
                                                          : Enums::DamageFlag_MagicImmune;
    }
  }
  return Enums::DamageFlag_Default;
}

}  // namespace pelor::sim
