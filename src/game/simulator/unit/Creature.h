#pragma once

#include <optional>
#include <vector>

#include "game/data/sheets/SheetRoleData.h"
#include "game/rules/GameUtil.h"
#include "game/simulator/ai/CreatureAI.h"
#include "game/simulator/buff/ProxyBuffManager.h"
#include "game/simulator/cooldown/ProxyCooldownManager.h"
#include "game/simulator/core/Measures.h"
#include "game/simulator/move/CreatureMoveManager.h"
#include "game/simulator/spell/ProxySpellManager.h"
#include "game/simulator/timer/TimerQueue.h"

namespace pelor {
class LocalServerAPI;
}

namespace pelor::sim {

class ProxyCombatManager;
struct UnitSetup;

/// One unit of a fight: a hero of either side, a monster or a summon.
///
/// It stays in memory as long as its fight, since auras, buffs and shots may still name it. It is
/// disposed when it is taken off the field, and from then on none of its timers does anything.
/// Its life, from HP changes to rebirth, is in CreatureLife.cpp.
class Creature : public Object {
 public:
  enum ActionState : int {
    ActionState_Default = 0,
    ActionState_Silenced = 1,  ///< May cast only its normal attack.
    ActionState_ForbidMove = 2,
    ActionState_ForbidAction = 4,
    ActionState_Controlled = 8,    ///< Fights for the other side.
    ActionState_God = 16,          ///< Cannot be targeted or hit, and cannot act.
    ActionState_PassiveMove = 32,  ///< Knocked back or charging.
    ActionState_Polymorph = 64,    ///< Transformed after a fatal blow.
  };

  /// Takes the fight's next unit id. Throws `Error` if a spell is not in the sheet.
  Creature(ProxyCombatManager& combat, const UnitSetup& setup, Camp camp);

  ProxyCombatManager& CombatMgr() const { return combat_; }
  LocalServerAPI& clients() const;
  ProxySpellManager& SpellMgr() { return spellMgr_; }
  ProxyBuffManager& BuffMgr() { return buffMgr_; }
  const ProxyBuffManager& BuffMgr() const { return buffMgr_; }
  ProxyCooldownManager& CooldownMgr() { return cooldownMgr_; }
  CreatureMoveManager& MoveMgr() { return moveMgr_; }

  /// Sets a timer of this unit on the fight's current queue.
  template <class Function>
  Timer setTimeout(int delay, Function function) {
    return currentQueue().setTimeout(delay, {this, std::move(function)});
  }

  // Who it is

  int Id() const { return id_; }
  const SheetRoleData& RoleData() const { return *role_; }
  int Level() const { return level_; }
  int StarLevel() const { return starLevel_; }
  int QualityLevel() const { return qualityLevel_; }
  /// As they came with a hero's record; empty for a unit made from the sheets.
  const std::vector<int>& spellLevels() const { return spellLevels_; }
  bool isMonster() const;

  Camp realCombatCamp() const { return realCamp_; }
  /// The camp that it fights for: the other one while it is controlled.
  Camp virtalCombatCamp() const { return virtualCamp_; }

  /// Whether an aura or a totem of `caster` with this `SpellTargetType` is meant for it.
  bool isReachedBy(const Creature& caster, int targetType) const;

  int SummonerId() const { return summonerId_; }
  void setSummonerId(int id) { summonerId_ = id; }
  bool isSummoned() const { return summonerId_ != 0; }

  // Properties

  int getPropValue(int id) const { return props_[id]; }
  int getMaxHp() const { return props_[PropConst::UNIT_PROP_MaxHp]; }
  double getHpRate() const { return static_cast<double>(hp_) / getMaxHp(); }
  /// Rebuilds the properties and the action state from the buffs. This drops the flags
  /// `ActionState_God` and `ActionState_PassiveMove`, which no buff gives.
  void updateProps();

  // Action state

  bool hasActionState(int flags) const { return (actionState_ & flags) != 0; }
  void setActionState(ActionState flag);
  void unsetActionState(ActionState flag);
  bool isActionable() const;
  bool isMoveable() const { return !hasActionState(ActionState_ForbidMove) && isActionable(); }
  /// Whether it can be targeted.
  bool isAssaultable() const { return !isDead() && !hasActionState(ActionState_God); }
  /// Whether spell effects can land on it.
  bool isEffectable() const;

  // Life

  int Hp() const { return hp_; }
  int Mp() const { return mp_; }
  /// Dead for good, or a corpse that awaits its rebirth.
  bool isDead() const { return deathState_ == DeathState_Corpse || isRealDeath(); }
  bool isRealDeath() const { return deathState_ == DeathState_Dead; }

  /// May kill the unit, and so end the wave. It emits nothing for the change itself.
  void modifyHp(int change, Creature* dealer);
  void modifyMp(int change);
  /// The regeneration after a wave.
  void combatRegen();
  /// The unit dies, unless a rebirth or polymorph spell is ready.
  void justDead();
  /// Brings the unit back after a while, with `hpRate` of its maximum HP, even if it lives by then.
  void doReborth(int hpRate);
  void stopReborth() { cancelTimer(rebirthTimer_); }
  /// Above 0, the unit dies when that many seconds have passed.
  void setLifeTime(int seconds);

  // Position

  /// The live position. Reading it changes the fight: see `MoveBaseManager`.
  Position getPosition() { return moveMgr_.calcPosition(); }
  Position getCurrentPos() const { return moveMgr_.getCurrentPos(); }
  void setPosition(Position position) { moveMgr_.setPosition(position); }
  /// With a `returnDelay` above 0, the unit goes back to `origin` after it.
  void doTeleport(Position destination, Position origin, int returnDelay);

  // Spells

  /// Highest priority first.
  const std::vector<Ref<ProxySpellDB>>& Spells() const { return spells_; }
  /// The ultimate and the normal attack; empty if it has none.
  Ref<ProxySpellDB> UseSpell() const;
  Ref<ProxySpellDB> NormalSpell() const;
  /// Replaces a spell, if the unit has it, by another of the same level.
  void changeSpell(int oldSpellId, int newSpellId);

  /// Brings the length of the spell's cooldown, and one that is running, in line with the buffs.
  void updateSpellPropBySpell(ProxySpellDB& spell);
  void updateSpellProps();
  void addSpellCooldown(const ProxySpellDB& spell);
  /// Replaces all cooldowns by those that a wave starts with.
  void addSpellsInitCD();

  // AI

  void startAI();
  /// Queues the event. The queue is delivered 1 ms later on the pause queue.
  void sendAIEvent(const AIEvent& event);

  // Ending

  /// Stops casting and moving.
  void stopCombat();
  /// Also drops a teleport's return, the buffs and the cooldowns.
  void cleanup();
  /// Also ends the AI and the timers of the unit's life. HP, MP and death state stay readable.
  void retire();

 private:
  enum DeathState { DeathState_Born = 1, DeathState_Alive, DeathState_Corpse, DeathState_Dead };

  void onCreate() override;
  void onDispose() override;

  TimerQueue& currentQueue() const;
  PropVector derivedProps() const;
  void updateActionState(int flags);
  void announceActionState(ActionState changed);
  void deliverAIEvents();
  Ref<ProxySpellDB> findSpellOfUseType(int useType) const;

  void triggerLowHpBuff();
  void rewardKiller(Creature& dealer);
  Creature* getFirstSummoner();
  bool escapeDeath();
  void polymorph(int spellId, int hp, int duration);
  void clearPolymorph();
  void comeBackToLife(int hpRate);

  ProxyCombatManager& combat_;
  const int id_;
  const Row<SheetRoleData> role_;
  const int level_;
  const int starLevel_;
  const int qualityLevel_;
  const std::vector<int> spellLevels_;
  const Camp realCamp_;
  Camp virtualCamp_;
  int summonerId_ = 0;

  ProxySpellManager spellMgr_{*this};
  ProxyCooldownManager cooldownMgr_{*this};
  ProxyBuffManager buffMgr_{*this};
  CreatureMoveManager moveMgr_{*this};
  std::vector<Ref<ProxySpellDB>> spells_;

  const PropVector basicProps_;
  PropVector props_{};
  int hp_ = 0;
  int mp_ = 0;
  DeathState deathState_ = DeathState_Alive;
  int actionState_ = ActionState_Default;
  int ownActionState_ = ActionState_Default;  // The flags that outlast `updateProps`.

  std::optional<CreatureAI> ai_;
  std::vector<AIEvent> aiEvents_;
  std::vector<AIEvent> aiEventsInDelivery_;

  Timer aiTimer_;
  Timer bornTimer_;
  Timer lifeTimer_;
  Timer rebirthTimer_;
  Timer polymorphTimer_;
  Timer teleportTimer_;
};

}  // namespace pelor::sim
