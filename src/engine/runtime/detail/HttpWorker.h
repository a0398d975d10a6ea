#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Http.h"

namespace pelor::detail {

/// Runs transfers with libcurl on a thread of its own, so that neither name lookups nor TLS
/// handshakes cost a frame.
class HttpWorker {
 public:
  using Id = std::uint64_t;

  /// Called on the worker's thread. Only the bodies of 2xx replies are passed on.
  struct Notices {
    std::function<void(Id, Bytes piece, std::uint64_t total)> received;
    std::function<void(Id, int status, std::string error)> finished;
  };

  explicit HttpWorker(Notices notices);
  ~HttpWorker();

  void start(Id id, HttpRequest request);
  /// Harmless for a transfer that has finished. Notices may already be on their way.
  void cancel(Id id);

 private:
  class Transfer;

  void enqueue(std::function<void()> command);
  void run();
  void runCommands();
  void reportFinished();

  Notices notices_;
  void* multi_ = nullptr;

  std::mutex commandsMutex_;
  std::vector<std::function<void()>> commands_;

  // The worker's thread alone touches these.
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace pelor::detail
