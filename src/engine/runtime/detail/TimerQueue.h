#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/runtime/EventLoop.h"

namespace pelor::detail {

/// The pending calls of a loop, by the time they are due.
class TimerQueue {
 public:
  /// An interval of 0 makes a single call.
  TimerId add(std::int64_t due, std::int64_t interval, Callback<void()> callback);
  void remove(TimerId id);
  void clear();
  bool contains(TimerId id) const;
  std::optional<std::int64_t> nextDue() const;

  /// Runs the calls that are due, but none that they add. Returns whether there were any.
  bool runDue(std::int64_t now);

 private:
  struct Call {
    Callback<void()> callback;
    std::int64_t interval;
  };

  std::map<std::pair<std::int64_t, TimerId>, Call> calls_;
  std::unordered_map<TimerId, std::int64_t> dueById_;
};

}  // namespace pelor::detail
