#pragma once

#include "engine/base/Callback.h"
#include "game/simulator/CombatReport.h"

namespace pelor::sim {

/// What a fight needs of the world besides the bridge: a frame clock, a seed, and the way to the
/// server. The simulator holds its host for as long as it lives.
class CombatHost : public Object {
 public:
  /// The frame clock's time in seconds.
  virtual double elapsedTime() const = 0;
  /// From now on, calls `frameStep` with each frame's time, already scaled by the combat speed.
  virtual void startFrames(Callback<void(double seconds)> frameStep) = 0;
  /// May be called from inside a frame step.
  virtual void stopFrames() = 0;

  /// A number from 0 to `limit` - 1 from the device's own random source.
  virtual int drawSeed(int limit) = 0;

  /// Sends the request of this name to the game server, and ignores the reply.
  virtual void LocalCombatEnd(const CombatReport& report) = 0;
};

}  // namespace pelor::sim
