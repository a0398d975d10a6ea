#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace pelor::detail {

/// Waits for sockets and other threads on behalf of a loop, and owns the worker threads.
class Reactor {
 public:
  Reactor();
  /// Waits for the jobs that have begun, and drops the others.
  ~Reactor();

  asio::io_context& context();

  /// Safe on any thread.
  void post(std::function<void()> task);
  void runOnWorker(std::function<void()> job);

  /// Delivers what has arrived, after waiting up to `maxWaitMillis` for the first of it. Returns
  /// whether there was anything.
  bool deliver(std::int64_t maxWaitMillis);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace pelor::detail
