#pragma once

#include "game/simulator/ai/AIStateBase.h"
#include "game/simulator/core/Position.h"

namespace pelor::sim {

/// Moving: walks to the first point from which a spell will reach a hostile unit.
class AIMoveState final : public AIStateBase {
 public:
  using AIStateBase::AIStateBase;

  /// The event that enters the state carries the spell; a later one may replace it.
  void execute(const AIEvent& event) override;
  void leave() override { moveSpell_.reset(); }

 private:
  int approachPoint(Position own, Creature& hostile, Position theirs) const;

  Ref<ProxySpellDB> moveSpell_;
};

}  // namespace pelor::sim
