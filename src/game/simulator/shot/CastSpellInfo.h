#pragma once

#include <map>
#include <optional>

#include "game/simulator/ai/AIEvent.h"
#include "game/simulator/core/Measures.h"
#include "game/simulator/move/MissleMoveManager.h"
#include "game/simulator/shot/MissleTarget.h"
#include "game/simulator/spell/Aim.h"

namespace pelor::sim {

/// One shot of a spell, from the moment it is fired until its last hit.
///
/// The `ShotResolver` holds it while it flies or waits. A killing blow may dispose it in the middle
/// of its own hit.
class CastSpellInfo : public Object {
 public:
  CastSpellInfo(Ref<ProxySpellDB> spell, Creature& caster, const Aim& aim, int serial);

  /// Launches the missile at the cast position, or else at where the target stands now, and
  /// returns the flying time. With a flying time of 0 it never arrives.
  int fly();
  void moveArrivedCB();

  /// Keeps the hits on the way in step with the units.
  void sendAIEvent(const AIEvent& event);
  /// The missile meets a unit on its way.
  void missleHited(Creature& unit);

  MissleMoveManager& MoveMgr() { return *moveMgr_; }
  Position destPos() const { return destPos_; }

  const Ref<ProxySpellDB> spell;
  Creature& caster;
  const Camp casterCamp;  ///< The camp that the caster fought for when it fired.
  const Aim aim;
  const int serial;

  int effectTimes = 0;             ///< How many of its repeated hits are over.
  Creature* lastTarget = nullptr;  ///< The unit of the last repeated hit.
  Timer delayTimer;                ///< The delayed or the next repeated hit.

 private:
  void onDispose() override;

  Camp targetCamp() const;
  void predictHit(Creature& unit);
  void dropPredictions();

  std::optional<MissleMoveManager> moveMgr_;
  Position destPos_;
  bool hitsOnTheWay_ = false;               // From a line missile's launch to its arrival.
  std::map<int, MissleTarget> flyTargets_;  // By unit id.
};

}  // namespace pelor::sim
