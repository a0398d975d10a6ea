/*
 * Runs timers and delivers what the reactor reports, one turn at a time. Apart from the clock and
 * the stop flag, the state sits in `LoopServices`, which the runtime's sockets, transfers and jobs
 * share. `runOnce()` waits in the reactor no longer than the next timer allows, then runs the
 * timers that are due; `run()` repeats it until `stop()`.
 */
#include "engine/runtime/EventLoop.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Clock.h"
#include "engine/runtime/detail/LoopServices.h"

namespace pelor {

namespace {

constexpr std::int64_t longestSleepMillis = 60'000;

// Pairs up the sockets whose ports mirror each other, the two ends of one connection. If 5000 to
// 6000 has sent 120 bytes and 6000 to 5000 has received 100, 20 are still under way. Local port 0
// matches nothing.
bool hasBytesInTransit(const std::vector<detail::LoopSocket*>& sockets) {
  for (const detail::LoopSocket* sender : sockets) {
    for (const detail::LoopSocket* receiver : sockets) {
      const auto& from = sender->traffic();
      const auto& to = receiver->traffic();
      const bool arePeers =
          from.localPort != 0 && from.localPort == to.remotePort && from.remotePort == to.localPort;
      if (arePeers && from.sent > to.received) return true;
    }
  }
  return false;
}

}  // namespace

EventLoop::EventLoop() : EventLoop(deviceClock()) {}

EventLoop::EventLoop(const Clock& clock)
    : clock_(clock), services_(std::make_unique<detail::LoopServices>()) {}

// Callbacks are let go while the loop is still whole: what they hold may call into it as it dies.
EventLoop::~EventLoop() {
  services_->mailbox->close();
  services_->http.cancelAll();
  // The member is emptied before the jobs die, so a destructor that reaches the loop finds no
  // half-cleared container.
  std::exchange(services_->jobs, {}).clear();
  services_->endedJobs.clear();
  services_->timers.clear();
  while (!services_->sockets.empty()) services_->sockets.back()->close();
}

TimerId EventLoop::post(Callback<void()> callback) {
  return setTimeout(0, std::move(callback));
}

TimerId EventLoop::setTimeout(std::int64_t delayMillis, Callback<void()> callback) {
  const std::int64_t due = clock_.millisSinceStart() + std::max<std::int64_t>(delayMillis, 0);
  return services_->timers.add(due, 0, std::move(callback));
}

TimerId EventLoop::setInterval(std::int64_t intervalMillis, Callback<void()> callback) {
  // At least 1, since an interval of 0 is what `setTimeout` passes for a single call.
  const auto interval = std::max<std::int64_t>(intervalMillis, 1);
  return services_->timers.add(clock_.millisSinceStart() + interval, interval, std::move(callback));
}

void EventLoop::clearTimer(TimerId id) {
  services_->timers.remove(id);
}

bool EventLoop::isPending(TimerId id) const {
  return services_->timers.contains(id);
}

void EventLoop::run() {
  while (!stopped_) runOnce(longestSleepMillis);
  // Reset so that the loop can run again. A `stop()` made before `run()` therefore ends that run
  // without a turn.
  stopped_ = false;
}

void EventLoop::stop() {
  stopped_ = true;
}

std::shared_ptr<Mailbox> EventLoop::mailbox() const {
  return services_->mailbox;
}

bool EventLoop::runOnce(std::int64_t maxWaitMillis) {
  if (const auto due = nextTimerTime()) {
    // With a timer due in 250 ms, a limit of 60000 becomes 250.
    maxWaitMillis = std::min(maxWaitMillis, *due - clock_.millisSinceStart());
  }
  const bool delivered = services_->reactor.deliver(maxWaitMillis);
  // The clock is read anew, so timers that fell due during the wait run in this same turn.
  const bool ranTimers = services_->timers.runDue(clock_.millisSinceStart());
  return delivered || ranTimers;
}

std::optional<std::int64_t> EventLoop::nextTimerTime() const {
  return services_->timers.nextDue();
}

void EventLoop::setBackgroundInOrder(bool inOrder) {
  services_->backgroundInOrder = inOrder;
}

std::vector<PendingWork> EventLoop::pendingWork() const {
  std::vector<PendingWork> pending;
  for (const auto& [id, description] : services_->work) pending.push_back({id, description});
  if (hasBytesInTransit(services_->sockets)) pending.push_back({0, "bytes between two sockets"});
  return pending;
}

std::vector<SocketTraffic> EventLoop::socketTraffic() const {
  std::vector<SocketTraffic> traffic;
  for (const detail::LoopSocket* socket : services_->sockets) traffic.push_back(socket->traffic());
  return traffic;
}

}  // namespace pelor
