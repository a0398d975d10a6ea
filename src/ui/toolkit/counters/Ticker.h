#pragma once

#include "engine/base/Callback.h"

namespace pelor {

class DelayedCall;

/// A member that repeats a call on the main juggler. Starting it again replaces the call.
class Ticker {
 public:
  Ticker() = default;
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;
  ~Ticker() { stop(); }

  void start(double intervalSeconds, Callback<void()> call);
  void stop() { disposeAndReset(call_); }
  bool isRunning() const { return static_cast<bool>(call_); }

 private:
  Ref<DelayedCall> call_;
};

}  // namespace pelor
