/*
 * Lets a thread wait for sockets and posted tasks, and keeps slow jobs off it. What `post` queues
 * stays in the io_context until `deliver` runs it on the calling thread, while `runOnWorker` hands
 * jobs to a pool that starts with the first of them.
 */
#include "engine/runtime/detail/Reactor.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "engine/base/Error.h"

namespace pelor::detail {

namespace {

/// Keeps a flood of data from starving the timers, and with them the frames.
constexpr int maxDeliveriesPerTurn = 64;
constexpr unsigned minWorkers = 2;
constexpr unsigned maxWorkers = 6;

}  // namespace

struct Reactor::State {
  asio::io_context context;
  // Without this the context would stop once it ran dry, and `deliver` would return at once
  // instead of waiting.
  asio::executor_work_guard<asio::io_context::executor_type> keepWaiting{context.get_executor()};
  std::optional<asio::thread_pool> workers;
};

Reactor::Reactor() : state_(std::make_unique<State>()) {}

Reactor::~Reactor() = default;

asio::io_context& Reactor::context() {
  return state_->context;
}

void Reactor::post(std::function<void()> task) {
  asio::post(state_->context, [task = std::move(task)] { guarded("running a task", task); });
}

void Reactor::runOnWorker(std::function<void()> job) {
  if (!state_->workers) {
    // An unknown count of 0 gives 2 threads, and 16 cores give 6.
    state_->workers.emplace(
        std::clamp(std::thread::hardware_concurrency(), minWorkers, maxWorkers));
  }
  asio::post(*state_->workers, std::move(job));
}

bool Reactor::deliver(std::int64_t maxWaitMillis) {
  asio::io_context& context = state_->context;
  const std::size_t first = maxWaitMillis > 0
                                ? context.run_one_for(std::chrono::milliseconds(maxWaitMillis))
                                : context.poll_one();
  if (first == 0) return false;
  // Starts at 1 because the handler above counts towards the limit.
  for (int count = 1; count < maxDeliveriesPerTurn; ++count) {
    if (context.poll_one() == 0) break;
  }
  return true;
}

}  // namespace pelor::detail
