#pragma once

#include "game/simulator/ai/AIEvent.h"

namespace pelor::sim {

class CreatureAI;

/// One state of a unit's AI.
class AIStateBase {
 public:
  AIStateBase(CreatureAI& ai, Creature& owner) : ai_(ai), owner_(owner) {}
  virtual ~AIStateBase() = default;

  /// Decides what the unit does next. It may change the AI's state, at once.
  virtual void execute(const AIEvent&) {}
  virtual void leave() {}

 protected:
  CreatureAI& ai_;
  Creature& owner_;
};

/// Waiting: before the unit joins the fight, while it is dead, and between waves.
class AIHungUpState final : public AIStateBase {
 public:
  using AIStateBase::AIStateBase;
};

}  // namespace pelor::sim
