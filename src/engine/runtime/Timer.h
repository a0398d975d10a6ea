#pragma once

#include <cstdint>

#include "engine/base/Callback.h"
#include "engine/runtime/EventLoop.h"

namespace pelor {

/// One pending call of the current loop, to keep as a member. It runs apart from the frame clock.
/// Starting it again replaces the pending call, and destroying it cancels the call.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stop(); }

  void start(std::int64_t delayMillis, Callback<void()> callback);
  void repeat(std::int64_t intervalMillis, Callback<void()> callback);
  void stop();
  bool running() const;

 private:
  TimerId id_ = 0;
};

}  // namespace pelor
