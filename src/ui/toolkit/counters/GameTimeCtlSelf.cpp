/*
 * Rewrites its own text on each juggler step from the clock, ignoring the step's length, until the
 * stored moment is reached.
 */
#include "ui/toolkit/counters/GameTimeCtlSelf.h"

#include "engine/display/Juggler.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"

namespace pelor {

void GameTimeCtlSelf::setTime(double seconds) {
  endTime(Common::nowSeconds() + seconds);
}

void GameTimeCtlSelf::endTime(double moment) {
  endTime_ = moment;
  juggler().add(this);
}

void GameTimeCtlSelf::advanceTime(double /*seconds*/) {
  const std::string time = formatTimeLeft(endTime_, timeStyle_);
  // Within a pattern, markup colours the time alone; without one, the whole label takes the
  // colour.
  if (textModle_) {
    setText(
        Common::Substitute(*textModle_, Common::setColorToString(time, contentColor_, fontSize())));
  } else {
    setText(time);
    setColor(contentColor_);
  }
  if (endTime_ > Common::nowSeconds()) return;
  // Leaving the juggler before the event lets a listener set a new time that keeps running.
  stop();
  dispatch(Event::Complete);
}

}  // namespace pelor
