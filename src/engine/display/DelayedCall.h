#pragma once

#include "engine/base/Callback.h"
#include "engine/display/TimedAction.h"

namespace pelor {

/// Calls a function after a while of juggler time, once or repeatedly. It is dropped with the
/// function's owner. A long tick makes up for all the calls that fell due within it.
class DelayedCall : public TimedAction {
 public:
  static constexpr int kForever = 0;

  /// Starts once it is added to a juggler. `Juggler::delayCall` and `repeatCall` do both.
  DelayedCall(Callback<void()> call, double delay, int repeatCount = 1);

  bool isComplete() const { return repeatCount_ != kForever && callsMade_ >= repeatCount_; }

  void advanceTime(double seconds) override;

 protected:
  void onDispose() override;

 private:
  void rewind() override;

  Callback<void()> call_;
  double delay_;
  int repeatCount_;
  int callsMade_ = 0;
  double waited_ = 0;
};

}  // namespace pelor
