// The life of a `Creature`: HP and MP, death and the two ways around it.

#include <algorithm>

#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/buff/ProxyBuffDB.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace AIEnums;

// A flat amount per kill; modifyMp cuts off whatever would go beyond fullMp.
constexpr int killRewardMp = 300;
// Milliseconds, the unit that setTimeout takes.
constexpr int rebirthDelay = 2000;

/// The flag of `EntityPolymorph`.
enum PolymorphPhase { Polymorph_Begins = 0, Polymorph_Ends = 1 };

}  // namespace

// A negative change is damage, a positive one healing. The dealer may be null, in which case
// nobody is rewarded for the kill.
void Creature::modifyHp(int change, Creature* dealer) {
  if (change == 0 || isDead()) return;

  const int hp = std::min(std::max(wrappingAdd(hp_, change), 0), getMaxHp());
  // Once the wave is decided, nobody dies of a hit.
  if (hp != hp_) hp_ = hp <= 0 && combat_.isCombatEnd() ? 1 : hp;

  // This has to come before the death check, because the buff can lift HP from 0 back to 1 and so
  // prevent the death.
  triggerLowHpBuff();
  if (hp_ > 0) return;
  justDead();
  // Asked only after justDead, since a rebirth or a polymorph may have taken the place of the
  // death. A summoned victim brings no reward.
  if (dealer && isRealDeath() && !isSummoned()) rewardKiller(*dealer);
}

// Swaps the buff carrying this effect for another one as soon as the HP rate falls to the
// threshold in effectArg1. The id of the new buff is in effectArg2, and it takes over the old
// buff's level.
void Creature::triggerLowHpBuff() {
  constexpr int effectId = AuraEnums::AuraEffectType_IceDragon_HpLess;
  const Ref<ProxyBuffDB> buff = buffMgr_.getBuffByEffectId(effectId);
  if (!buff) return;

  const ProxyBuffEffect& effect = *buff->getEffect(effectId);
  if (getHpRate() <= effect.effectArg1 / rateScale) {
    // A hit that took HP to 0 is survived with 1 HP, so modifyHp returns before justDead.
    hp_ = std::max(hp_, 1);
    buffMgr_.removeOtherBuffs(buff->Id);
    buffMgr_.tryAddBuff(effect.effectArg2, buff->Level, *this);
  }
}

// The reward goes to the unit at the top of the dealer's chain of summoners, and is lost if that
// unit is dead or no longer found.
void Creature::rewardKiller(Creature& dealer) {
  Creature* killer = dealer.getFirstSummoner();
  if (!killer || killer->isDead()) return;
  killer->modifyMp(killRewardMp);
  if (killer->realCamp_ == Camp_Left) clients().KillRegenMp(killer->id_);
}

// Climbs summonerId_ until it meets a unit that was not summoned: for the summon of a hero's
// summon, that is the hero. One missing link makes the whole result null.
Creature* Creature::getFirstSummoner() {
  if (!isSummoned()) return this;
  Creature* summoner = combat_.getUnitById(summonerId_);
  return summoner ? summoner->getFirstSummoner() : nullptr;
}

void Creature::modifyMp(int change) {
  if (change == 0) return;
  const int mp = std::clamp(wrappingAdd(mp_, change), 0, fullMp);
  // Clients and AI hear of real changes only, so AIEvent_MpMax is sent on reaching fullMp and not
  // again for gains while MP is already full.
  if (mp == mp_) return;

  mp_ = mp;
  clients().UpdateMp(id_, mp_);
  if (mp_ == fullMp) sendAIEvent({AIEvent_MpMax, this});
}

// HP is written directly instead of through modifyHp, so regeneration does not run the low HP
// check. Clients are told the whole gain, even where the maximum cuts it.
void Creature::combatRegen() {
  if (const int hpGain = props_[PropConst::UNIT_PROP_HpRegen]; hpGain > 0) {
    clients().RegenHp(id_, hpGain);
    hp_ = std::min(wrappingAdd(hp_, hpGain), getMaxHp());
    clients().UpdateHp(id_, hp_, getMaxHp());
  }
  if (const int mpGain = props_[PropConst::UNIT_PROP_MpRegen]; mpGain > 0) {
    clients().RegenMp(id_, mpGain);
    modifyMp(mpGain);
  }
}

// Combat, buffs and auras end before any escape from death is tried, so a unit that escapes has
// lost them too. That is why both ways back call bindAuraByUnit again.
void Creature::justDead() {
  if (isDead()) return;
  stopCombat();
  cancelTimer(teleportTimer_);
  buffMgr_.cleanup();
  combat_.sceneAuras().removeSceneAuraByCaster(*this);
  if (escapeDeath()) return;

  deathState_ = DeathState_Dead;
  // A timer left running here would later give the dead unit full HP and tell clients that its
  // polymorph had ended.
  if (polymorphTimer_) {
    cancelTimer(polymorphTimer_);
    clearPolymorph();
  }
  combat_.creatureDead();
  clients().EntityDead(id_);
  combat_.combatAIEvent({AIEvent_UnitDead, this});
}

// The first spell off cooldown that has one of the two effects decides, and within one spell
// rebirth goes before polymorph. Returning true keeps justDead from setting DeathState_Dead.
bool Creature::escapeDeath() {
  for (const Ref<ProxySpellDB>& spell : spells_) {
    if (cooldownMgr_.isSpellCoolingdown(spell->Id)) continue;

    if (const auto* rebirth = spell->getSelfEffect(SpellEnums::SpellEffectType_Rebirth)) {
      deathState_ = DeathState_Corpse;
      addSpellCooldown(*spell);
      clients().EntityCorpse(id_);
      doReborth(rebirth->EffectArg1);
      // The AI is told of a death even though the unit will return; the polymorph branch sends no
      // such event and leaves deathState_ as it is.
      combat_.combatAIEvent({AIEvent_UnitDead, this});
      return true;
    }
    if (const auto* change = spell->getSelfEffect(SpellEnums::SpellEffectType_Polymorph)) {
      addSpellCooldown(*spell);
      // Multiplying as double keeps the product from overflowing an int. Rounding up leaves at
      // least 1 HP for any positive rate.
      const int hp = ceilToInt(static_cast<double>(change->EffectArg1) * getMaxHp() / rateScale);
      polymorph(spell->Id, hp, change->EffectArg2);
      return true;
    }
  }
  return false;
}

void Creature::polymorph(int spellId, int hp, int duration) {
  setActionState(ActionState_Polymorph);
  ownActionState_ |= ActionState_Polymorph;
  hp_ = hp;
  clients().EntityPolymorph(id_, Polymorph_Begins, spellId, hp_);

  polymorphTimer_ = setTimeout(duration, [this, spellId] {
    // An empty handle tells justDead that no polymorph is pending, so it is cleared as soon as the
    // timer has fired.
    polymorphTimer_.reset();
    clearPolymorph();
    combat_.sceneAuras().bindAuraByUnit(*this);
    // Surviving the polymorph restores all HP, however little was left.
    hp_ = getMaxHp();
    clients().EntityPolymorph(id_, Polymorph_Ends, spellId, hp_);
  });
}

void Creature::clearPolymorph() {
  unsetActionState(ActionState_Polymorph);
  ownActionState_ &= ~ActionState_Polymorph;
}

void Creature::doReborth(int hpRate) {
  // An earlier rebirth still comes, and can no longer be stopped.
  rebirthTimer_ = setTimeout(rebirthDelay, [this, hpRate] { comeBackToLife(hpRate); });
}

void Creature::comeBackToLife(int hpRate) {
  rebirthTimer_.reset();
  deathState_ = DeathState_Alive;
  combat_.sceneAuras().bindAuraByUnit(*this);
  // Rounded down, unlike the HP of a polymorph.
  hp_ = floorToInt(hpRate / rateScale * getMaxHp());

  const Position position = getCurrentPos();
  clients().EntityReborth(id_, hp_, position.x, position.y);
  combat_.combatAIEvent({AIEvent_UnitReborth, this});
}

// Zero or less sets no limit; 5 means 5000 milliseconds. The end goes straight to justDead, so no
// killer is rewarded, but a rebirth or polymorph can still step in.
void Creature::setLifeTime(int seconds) {
  if (seconds <= 0) return;
  lifeTimer_ = setTimeout(wrappingMultiply(seconds, 1000), [this] {
    lifeTimer_.reset();
    justDead();
  });
}

}  // namespace pelor::sim
