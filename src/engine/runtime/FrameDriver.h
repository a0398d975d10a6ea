#pragma once

#include <cstdint>

#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"

namespace pelor {

/// Calls back at a steady frame rate on the current loop, which sleeps in between. Frames that a
/// slow machine misses are skipped.
class FrameDriver : public Object {
 public:
  /// Receives the seconds since the previous frame, or since `start()`.
  using FrameCallback = Callback<void(double elapsedSeconds)>;

  /// It is stopped at first. Throws for a rate outside 1 to 1000.
  FrameDriver(int framesPerSecond, FrameCallback onFrame);

  /// Does nothing while it runs. Time spent stopped is never reported.
  void start();
  void stop() { timer_.stop(); }
  bool running() const { return timer_.running(); }

 protected:
  void onDispose() override;

 private:
  void scheduleNextFrame();
  void runFrame();

  int framesPerSecond_;
  FrameCallback onFrame_;
  Timer timer_;
  std::int64_t startedAt_ = 0;
  std::int64_t lastFrameAt_ = 0;
};

}  // namespace pelor
