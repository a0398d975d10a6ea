#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/display/Animatable.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Tween.h"

namespace pelor {

/// A clock that advances animations, tweens, delayed calls and other jugglers, in the order in
/// which they were added. It holds them until they are removed, leave by themselves or are
/// disposed.
///
/// Anything may happen inside a tick. What is added meanwhile waits for the next one, what is
/// removed is not advanced any more, and what throws is traced without disturbing the rest.
class Juggler : public Object, public Animatable {
 public:
  Juggler() = default;
  ~Juggler() override;

  /// Adding twice counts once. All three accept an empty `Ref`.
  void add(const Ref<Animatable>& object);
  void remove(const Ref<Animatable>& object);
  bool contains(const Ref<Animatable>& object) const;

  /// Drops everything. No tween completes and no delayed call runs.
  void purge();

  /// Starts a tween, to be set up by the calls that follow.
  Tween& tween(const Ref<Object>& target, double seconds);
  /// Cancels the tweens of `target` on this juggler.
  void removeTweens(const Ref<Object>& target);
  bool containsTweens(const Ref<Object>& target) const;

  Ref<DelayedCall> delayCall(Callback<void()> call, double seconds);
  Ref<DelayedCall> repeatCall(Callback<void()> call, double interval,
                              int repeatCount = DelayedCall::kForever);

  void advanceTime(double seconds) override;
  /// The sum of all the seconds advanced, including those of the tick that is running.
  double elapsedTime() const { return elapsedTime_; }
  /// How many objects it holds.
  int size() const;

 protected:
  void onDispose() override;

 private:
  void removeAt(std::size_t index);

  /// Removal leaves an empty slot, which the end of a tick closes.
  std::vector<Ref<Animatable>> objects_;
  /// A disposed juggler starts no tween, but its caller still goes on to set one up.
  Ref<Tween> refusedTween_;
  double elapsedTime_ = 0;
  int tickDepth_ = 0;
};

/// The main juggler: that of the current stage. Throws when there is no stage.
Juggler& juggler();

}  // namespace pelor
