/*
 * A repeating call on the client's loop raises a counter, and a second thread aborts the process
 * if the counter stands still for a whole wait.
 */
#include "tests/support/monkey/Watchdog.h"

#include <cstdio>
#include <cstdlib>

#include "engine/runtime/EventLoop.h"

namespace pelor::test {

Watchdog::Watchdog(std::string run, std::chrono::seconds limit,
                   std::function<std::string()> describe)
    : run_(std::move(run)) {
  EventLoop::current().setInterval(100, {owner_, [this, describe = std::move(describe)] {
                                           if (describe) {
                                             std::string heard = describe();
                                             const std::lock_guard lock(mutex_);
                                             lastHeard_ = std::move(heard);
                                           }
                                           // Counted last, so a `describe` that hangs gives no
                                           // beat.
                                           ++beats_;
                                         }});
  thread_ = std::thread([this, limit] {
    std::unique_lock lock(mutex_);
    // The count is read afresh before each wait: with a limit of 60 s, a stall ends the run 60 to
    // 120 s after the last beat.
    for (auto seen = beats_.load(); !stopped_; seen = beats_.load()) {
      if (!woken_.wait_for(lock, limit, [this] { return stopped_; }) && beats_ == seen) {
        std::fprintf(stderr, "%s: the loop has not turned for %lld s%s%s\n", run_.c_str(),
                     static_cast<long long>(limit.count()),
                     lastHeard_.empty() ? "" : "; at the last turn, ", lastHeard_.c_str());
        std::abort();
      }
    }
  });
}

Watchdog::~Watchdog() {
  {
    // Without the mutex, the thread could miss the wake-up between its check and its sleep, and
    // hold up the join for up to `limit`.
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  woken_.notify_one();
  thread_.join();
  owner_->dispose();
}

}  // namespace pelor::test
