#pragma once

#include <vector>

#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class Creature;

/// Knows until when each of a unit's spells may not be cast, and wakes the unit's AI when a
/// cooldown runs out. No event tells the battle scene of cooldowns.
class ProxyCooldownManager {
 public:
  explicit ProxyCooldownManager(Creature& owner) : owner_(owner) {}

  /// Replaces any cooldown of the same group (a `CooldownEnums::CDGroup`) and id.
  void addCooldown(int group, int id, int duration);
  /// Multiplies the time left of a running cooldown by `rate`.
  void updateCooldown(int group, int id, double rate);

  /// False from the very millisecond of the expiry.
  bool isCoolingdown(int group, int id) const;
  bool isSpellCoolingdown(int spellId) const;

  void cleanup();

 private:
  struct CooldownItem {
    int group;
    int id;
    int expireTime;
  };

  void updateSpellCDTime();
  void cdTimerCB();

  Creature& owner_;
  std::vector<CooldownItem> items_;  // Expired ones stay until they are replaced.
  int mExpireTime_ = 0;              // What the timer was last armed for; 0 for never.
  Timer timer_;
};

}  // namespace pelor::sim
