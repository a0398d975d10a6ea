/*
 * Raises the shown amount by a fixed whole step until the goal is reached.
 */
#include "ui/toolkit/counters/ResIconRiseLab.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace pelor {

void ResIconRiseLab::start(int goalNum, double time) {
  ticker_.stop();
  if (time == 0) throw Error("a rise of no duration cannot play");
  goalNum_ = goalNum;
  // The step comes from the whole goal, not the distance left: 100 with a `time` of 2 gives 5. At
  // least 1, so small goals still advance.
  addNum_ = std::max(1, toInt32(goalNum / (time / 0.1)));
  ticker_.start(0.03, {this, &ResIconRiseLab::step});
}

void ResIconRiseLab::step() {
  if (count() + addNum_ < goalNum_) return setCount(count() + addNum_);
  setCount(goalNum_);
  ticker_.stop();
  dispatch(Event::Complete);
}

}  // namespace pelor
