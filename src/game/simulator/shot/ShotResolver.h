#pragma once

#include <map>

#include "engine/base/Ref.h"
#include "game/simulator/ai/AIEvent.h"

namespace pelor::sim {

class CastSpellInfo;
class ProxyCombatManager;

/// Holds a fight's shots while they fly or wait, and lets them strike.
class ShotResolver {
 public:
  explicit ShotResolver(ProxyCombatManager& combat) : combat_(combat) {}

  int nextSpellSerial() { return ++spellSerial_; }

  /// Launches the shot and returns its flying time. One with nowhere to fly is traced and dropped.
  int addMissle(CastSpellInfo& shot);
  /// The missile has arrived.
  void missleHited(CastSpellInfo& shot);
  /// Strikes now, or after the spell's hit delay.
  void spellHited(CastSpellInfo& shot);

  /// Hands the event to every shot, in firing order.
  void sendAIEvent(const AIEvent& event);
  /// Disposes every shot.
  void cleanup();

 private:
  void strike(CastSpellInfo& shot);
  /// True if the shot will strike again.
  bool resolve(CastSpellInfo& shot);
  void wait(CastSpellInfo& shot, int delay, void (ShotResolver::*then)(CastSpellInfo&));

  ProxyCombatManager& combat_;
  std::map<int, Ref<CastSpellInfo>> missiles_;  // By serial.
  int spellSerial_ = 0;
};

}  // namespace pelor::sim
