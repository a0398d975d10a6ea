#pragma once

#include <functional>
#include <mutex>

namespace pelor {

/// Lets any thread hand a task to an event loop. It may outlive the loop; tasks are then dropped.
///
/// A task must not hold a `Ref` or a `Callback`: their counts belong to the loop's thread.
class Mailbox {
 public:
  using Task = std::function<void()>;

  explicit Mailbox(std::function<void(Task)> deliver) : deliver_(std::move(deliver)) {}

  void post(Task task) {
    const std::lock_guard lock(mutex_);
    if (deliver_) deliver_(std::move(task));
  }

  /// Called by the loop as it ends.
  void close() {
    const std::lock_guard lock(mutex_);
    deliver_ = nullptr;
  }

 private:
  std::mutex mutex_;
  std::function<void(Task)> deliver_;
};

}  // namespace pelor
