#pragma once

#include "game/simulator/ai/AIStateBase.h"
#include "game/simulator/core/Position.h"

namespace pelor::sim {

/// Fighting: casts the first of the unit's spells that is ready, or sets out to get in its reach.
class AICombatState final : public AIStateBase {
 public:
  using AIStateBase::AIStateBase;

  void execute(const AIEvent& event) override;
  /// For the death of another unit.
  void receiveEvent(const AIEvent& event);

 private:
  bool isReady(const ProxySpellDB& spell) const;
  /// True if the unit now casts the spell or walks for it.
  bool tryUse(const Ref<ProxySpellDB>& spell, Position position);
  void closeInForNormalAttack(Position position);
  void approachFor(const Ref<ProxySpellDB>& spell);
  bool hasHostileInCastDistance(int distance, Position position) const;
};

}  // namespace pelor::sim
