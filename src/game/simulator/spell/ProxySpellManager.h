#pragma once

#include "game/simulator/core/Measures.h"
#include "game/simulator/spell/Aim.h"
#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class ProxySpellDB;

/// Runs a unit's casts, one at a time.
///
/// A cast waits out its cast time, then fires its volleys while its post-cast time runs. It
/// succeeds when the post-cast time ends, and once more if the last volley comes after that.
class ProxySpellManager {
 public:
  explicit ProxySpellManager(Creature& owner) : owner_(owner) {}

  /// Picks the target that the spell asks for, and casts. False if there is none to be had.
  bool tryCastAtOwnChoice(const Ref<ProxySpellDB>& spell);

  /// Starts a cast in place of the one that is running. Cooldown, MP and action state are the
  /// caller's to check.
  void tryCastSpell(const Ref<ProxySpellDB>& spell, Creature* target);

  /// Interrupts the cast. False if nothing of it was pending, as in the middle of its last volley.
  bool stopCasting();

  /// Both null while no cast runs.
  const ProxySpellDB* castingSpell() const { return cast_.spell.get(); }
  const Creature* castTarget() const { return cast_.aim.target; }
  /// Whether a further volley is pending.
  bool isShooting() const { return static_cast<bool>(shotTimer_); }

 private:
  struct Cast {
    Ref<ProxySpellDB> spell;
    Aim aim;
  };

  void startCastTime();
  void releaseSkillPause();
  void castSpell();
  /// Takes a copy, since a hit may end the cast in the middle of the volley.
  void fireVolley(Cast cast);
  UnitList selectTarget(const Cast& cast) const;
  void doSpell(const Ref<ProxySpellDB>& spell, const Aim& aim);
  void castSepllSuccess();

  Creature& owner_;
  Cast cast_;
  int volley_ = 0;
  Timer castTimer_;  // The end of the cast time, and then of the post-cast time.
  Timer shotTimer_;
};

}  // namespace pelor::sim
