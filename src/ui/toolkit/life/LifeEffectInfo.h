#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace pelor {

class MovieClip;

/// A runner of the gamble board. It goes round the ring by elapsed time, speeding up to 35 boxes a
/// second, and slows so that its speed equals the boxes left, down to half a box a second.
class LifeEffectInfo : public Object {
 public:
  static constexpr double MaxSpeed = 35;
  static constexpr double MinSpeed = 0.5;

  enum State { Running, Arrived, Over };

  /// Leaves from `start` and stops at `end`, both in boxes counted without wrapping.
  void updateIndex(double start, double end);

  /// The box it stops on.
  int index = 0;
  int moveState = Running;
  double position() const { return position_; }
  double end() const { return end_; }
  /// The box under it.
  int currentdIndex() const;

  void advance(double seconds);

  /// The clip of its state, once it has none: running, the reward that moves it on to over when
  /// it has played, and over. Not touchable, not on any clock: the board advances it.
  const Ref<MovieClip>& createMc();
  Ref<MovieClip> targetMc;

 private:
  double position_ = 0;
  double end_ = 0;
  double speed_ = 0;
};

}  // namespace pelor
