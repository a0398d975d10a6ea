#include "engine/runtime/FrameDriver.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/runtime/Clock.h"

namespace pelor {

namespace {

constexpr std::int64_t millisPerSecond = 1000;

}  // namespace

FrameDriver::FrameDriver(int framesPerSecond, FrameCallback onFrame)
    : framesPerSecond_(framesPerSecond), onFrame_(std::move(onFrame)) {
  if (framesPerSecond < 1 || framesPerSecond > millisPerSecond) {
    throw Error("the frame rate {} is out of range", framesPerSecond);
  }
}

void FrameDriver::start() {
  if (running() || isDisposed()) return;
  startedAt_ = lastFrameAt_ = millisSinceStart();
  scheduleNextFrame();
}

void FrameDriver::onDispose() {
  stop();
  onFrame_.reset();
  Object::onDispose();
}

// Frames are counted from the start, so that rounding to whole milliseconds doesn't add up.
void FrameDriver::scheduleNextFrame() {
  const std::int64_t elapsed = millisSinceStart() - startedAt_;
  const std::int64_t frame = elapsed * framesPerSecond_ / millisPerSecond + 1;
  const std::int64_t due = (frame * millisPerSecond + framesPerSecond_ - 1) / framesPerSecond_;
  timer_.start(due - elapsed, {this, &FrameDriver::runFrame});
}

void FrameDriver::runFrame() {
  // Scheduled first, so that a frame that throws doesn't end the driver and `stop()` in one does.
  scheduleNextFrame();
  const std::int64_t now = millisSinceStart();
  const std::int64_t elapsed = now - std::exchange(lastFrameAt_, now);
  onFrame_(static_cast<double>(elapsed) / millisPerSecond);
}

}  // namespace pelor
