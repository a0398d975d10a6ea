#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/runtime/Current.h"

namespace pelor {

class Clock;
class Mailbox;

namespace detail {
struct LoopServices;
}

/// Names a pending call of the loop. 0 names none.
using TimerId = std::uint64_t;

/// Work that goes on outside the loop and will report back to it: a transfer, a background job.
struct PendingWork {
  std::uint64_t id = 0;
  std::string description;
};

/// What has passed through a connection within this machine. The ports are 0 for any other.
struct SocketTraffic {
  int localPort = 0;
  int remotePort = 0;
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
};

/// The one thread on which the application runs: timers, sockets, web replies and the results of
/// background work are delivered here, one after another.
///
/// What a callback throws is traced, and the loop goes on. Destroying the loop cancels all that is
/// pending, without any callback.
class EventLoop : public Current<EventLoop> {
 public:
  /// Runs on the device's clock.
  EventLoop();
  /// `clock` must outlive the loop.
  explicit EventLoop(const Clock& clock);
  ~EventLoop();

  const Clock& clock() const { return clock_; }

  /// Calls back on a later turn, in the order of posting.
  TimerId post(Callback<void()> callback);
  /// Calls back once. Calls that are due at the same time run in the order in which they were set.
  TimerId setTimeout(std::int64_t delayMillis, Callback<void()> callback);
  /// Calls back until it is cleared or its owner is disposed. Missed ticks are not made up for.
  TimerId setInterval(std::int64_t intervalMillis, Callback<void()> callback);
  /// Harmless for an id that is 0 or spent.
  void clearTimer(TimerId id);
  bool isPending(TimerId id) const;

  /// Runs until `stop()`, sleeping while there is nothing to do.
  void run();
  /// Makes `run()` return at the end of the turn.
  void stop();

  /// The way into this loop for other threads.
  std::shared_ptr<Mailbox> mailbox() const;

  // For those who turn the loop by hand, as tests do.

  /// One turn: delivers what has arrived, then runs the timers that are due. With nothing to do, it
  /// first waits up to `maxWaitMillis` of real time. Returns whether anything happened.
  bool runOnce(std::int64_t maxWaitMillis = 0);
  /// When the next timer is due, on the clock's `millisSinceStart`.
  std::optional<std::int64_t> nextTimerTime() const;
  /// Oldest first. Includes bytes on their way between two sockets of this loop.
  std::vector<PendingWork> pendingWork() const;
  /// Of each open socket, for a test that holds the other end in another process.
  std::vector<SocketTraffic> socketTraffic() const;
  /// Makes background jobs report in the order they began, each once all before it have ended, so
  /// that a run on virtual time repeats itself whichever worker is quicker. Off, as the client
  /// runs, a slow job holds back no other.
  void setBackgroundInOrder(bool inOrder);

  /// For the runtime's own sockets, transfers and jobs.
  detail::LoopServices& services() { return *services_; }

 private:
  const Clock& clock_;
  std::unique_ptr<detail::LoopServices> services_;
  bool stopped_ = false;
};

}  // namespace pelor
