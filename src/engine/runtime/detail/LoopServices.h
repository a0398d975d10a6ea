#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Background.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Mailbox.h"
#include "engine/runtime/detail/HttpClient.h"
#include "engine/runtime/detail/Reactor.h"
#include "engine/runtime/detail/TimerQueue.h"

namespace pelor::detail {

/// A socket that waits on a loop's reactor. Its owner may outlive the loop, so the loop closes it.
class LoopSocket {
 public:
  using Traffic = SocketTraffic;

  virtual ~LoopSocket() = default;

  /// Lets go of the reactor, and leaves the loop's list of sockets.
  virtual void close() = 0;

  const Traffic& traffic() const { return traffic_; }

 protected:
  Traffic traffic_;
};

struct BackgroundJob {
  Callback<void()> done;
  FailureCallback failed;
};

/// The inside of an `EventLoop`, shared with the runtime's sockets, transfers and jobs.
struct LoopServices {
  /// Lists a piece of work as pending until `work.erase(id)`.
  std::uint64_t beginWork(std::string description) {
    work.emplace(++lastWorkId, std::move(description));
    return lastWorkId;
  }

  Reactor reactor;
  std::shared_ptr<Mailbox> mailbox =
      std::make_shared<Mailbox>([this](Mailbox::Task task) { reactor.post(std::move(task)); });
  TimerQueue timers;
  std::map<std::uint64_t, std::string> work;
  std::uint64_t lastWorkId = 0;
  /// The jobs that have yet to report, oldest first.
  std::map<std::uint64_t, BackgroundJob> jobs;
  /// Whether jobs report in the order they began; then those that ended before an older one wait
  /// here, with their failure if they failed.
  bool backgroundInOrder = false;
  std::map<std::uint64_t, std::optional<std::string>> endedJobs;
  std::vector<LoopSocket*> sockets;
  HttpClient http{*this};
};

}  // namespace pelor::detail
