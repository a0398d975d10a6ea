#pragma once

#include "game/simulator/ai/AICombatState.h"
#include "game/simulator/ai/AIMoveState.h"

namespace pelor::sim {

/// The state machine that drives every unit, hero or monster. It never polls: it acts only when an
/// event reaches it.
class CreatureAI {
 public:
  explicit CreatureAI(Creature& owner);
  CreatureAI(const CreatureAI&) = delete;
  CreatureAI& operator=(const CreatureAI&) = delete;

  /// Joins in at once if the camps are already fighting, and waits otherwise.
  void start();

  /// Handles the event at once. Only the states call this directly; everyone else queues events
  /// with `Creature::sendAIEvent`.
  void sendAIEvent(const AIEvent& event);

 private:
  void handleWhileHungUp(const AIEvent& event);
  void handleWhileMoving(const AIEvent& event);
  void handleWhileFighting(const AIEvent& event);
  void enterState(AIStateBase& state, const AIEvent& event);

  bool isOwn(const AIEvent& event) const { return event.owner == &owner_; }
  bool isHostile(const AIEvent& event) const;

  Creature& owner_;
  AIHungUpState hungUp_;
  AIMoveState moving_;
  AICombatState fighting_;
  AIStateBase* current_ = &hungUp_;
};

}  // namespace pelor::sim
