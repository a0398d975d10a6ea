/*
 * Moves one runner along an unwrapped box count and makes the clip for the state it is in.
 */
#include "ui/toolkit/life/LifeEffectInfo.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"

namespace pelor {

void LifeEffectInfo::updateIndex(double start, double end) {
  position_ = start;
  end_ = end;
  speed_ = 0;
  moveState = Running;
}

int LifeEffectInfo::currentdIndex() const {
  const auto box = static_cast<long long>(std::floor(position_ + 0.5));
  // Position 50.6 rounds to 51, which is box 3; adding 16 before the second modulo keeps a
  // negative position in 0 to 15.
  return static_cast<int>(((box % 16) + 16) % 16);
}

void LifeEffectInfo::advance(double seconds) {
  if (moveState != Running) return;
  const double remaining = end_ - position_;
  if (speed_ < MaxSpeed) speed_ += MaxSpeed * seconds;
  double step = std::min({remaining, speed_, MaxSpeed});
  // Without this floor the steps would shrink with the distance left and the runner would never
  // pass `end_`, which is what makes it arrive.
  if (step <= MinSpeed) step = MinSpeed;
  position_ += step * seconds;
  if (position_ > end_) {
    moveState = Arrived;
    position_ = end_;
  }
}

const Ref<MovieClip>& LifeEffectInfo::createMc() {
  if (targetMc) return targetMc;
  static constexpr const char* clips[] = {"runmc", "rewardmc", "overmc"};
  targetMc = Res::getMovieClip("ui/lifegameble", clips[std::clamp(moveState, 0, 2)]);
  targetMc->setTouchable(false);
  if (moveState == Arrived) targetMc->setCompleteCB({this, [this] { moveState = Over; }});
  return targetMc;
}

}  // namespace pelor
