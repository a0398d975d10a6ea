#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/Ref.h"

namespace pelor::test {

/// Ends the process, naming the run, if the client's loop stops turning: a call that the current
/// loop repeats beats, and a thread holds it to beating within each `limit` of real time. A wait
/// for bytes on their way stops virtual time, but never for that long. Lives within the loop.
///
/// At each beat it asks `describe`, on the loop's thread, where the run stands, and its report
/// says what the last beat heard: the last action, and what a start waited on.
class Watchdog {
 public:
  Watchdog(std::string run, std::chrono::seconds limit, std::function<std::string()> describe = {});
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::string run_;
  Ref<Object> owner_ = make<Object>();
  std::atomic<std::uint64_t> beats_ = 0;
  std::mutex mutex_;
  /// What the last beat heard; under the mutex.
  std::string lastHeard_;
  std::condition_variable woken_;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace pelor::test
