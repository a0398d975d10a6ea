#pragma once

#include "engine/display/Animatable.h"
#include "game/simulator/CombatHost.h"

namespace pelor {

class Juggler;

/// What the simulator of a watched fight runs on: the frames of the combat clock's main juggler,
/// the device's chance for a seed, and the game server for the report of the end.
///
/// The juggler is held weakly: when the clock ends the fight and forgets its jugglers, the frames
/// simply stop.
class CombatClockHost : public sim::CombatHost, public Animatable {
 public:
  explicit CombatClockHost(const Ref<Juggler>& juggler);
  ~CombatClockHost() override;

  double elapsedTime() const override;
  void startFrames(Callback<void(double seconds)> frameStep) override;
  void stopFrames() override;
  int drawSeed(int limit) override;
  void LocalCombatEnd(const sim::CombatReport& report) override;

  void advanceTime(double seconds) override;

 protected:
  void onDispose() override;

 private:
  Weak<Juggler> juggler_;
  Callback<void(double)> frameStep_;
};

}  // namespace pelor
