#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/display/Animatable.h"

namespace pelor {

/// What tweens and delayed calls have in common. They leave their juggler when they are done, so
/// there is no need to keep one except to cancel or restart it.
class TimedAction : public Object, public Animatable {
 public:
  /// Whether it is on a juggler: started, and neither finished nor cancelled.
  bool isRunning() const { return isOnJuggler(); }

  /// Stops it where it is. No further callback runs.
  void cancel() { leaveJugglers(); }

  /// Starts it from the beginning, also after it has finished or was cancelled, on the juggler
  /// that it was last added to.
  void restart();

 protected:
  /// Sums of frame times fall short by rounding; without this, an end would come a frame late.
  static constexpr double kTimeTolerance = 1e-9;
  /// The shortest time that anything takes, so that a repetition cannot spin.
  static constexpr double kShortestTime = 0.0001;

  virtual void rewind() = 0;
  void onDispose() override;

 private:
  friend class Juggler;

  Weak<Juggler> lastJuggler_;
};

}  // namespace pelor
