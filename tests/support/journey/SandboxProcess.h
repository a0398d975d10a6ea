#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {

/// The sandbox in a process of its own, as in real play, so that the figures of this process are
/// the client's alone. Its loop runs on the virtual time of the runtime that keeps it in step, and
/// otherwise on its own, so that its web server answers transfers at any time. The process ends
/// with this object, or with this one; it is reaped, and killed if it does not quit within its
/// patience.
class SandboxProcess final : public LoopPeer {
 public:
  /// `content` is the folder "server" that the content builder has made. Forks this process, so
  /// it is best made before the client starts threads. Throws if the sandbox does not start.
  /// `patience` is how long it may take to answer or to quit before it is taken to hang; it has a
  /// minute or more to start.
  explicit SandboxProcess(const std::filesystem::path& content,
                          std::chrono::milliseconds patience = std::chrono::minutes(1));
  ~SandboxProcess() override;

  SandboxProcess(const SandboxProcess&) = delete;
  SandboxProcess& operator=(const SandboxProcess&) = delete;

  /// The "settings.txt" that points a client to it.
  const std::string& settingsText() const { return settingsText_; }
  int pid() const { return pid_; }

  /// As the game server's; returns once they are dropped. Throws if the process has ended or
  /// hangs.
  void dropConnections();
  /// One of the actions of the game server's `controls`, as a line such as "clock.advance 25h";
  /// returns once it is done. Throws `Error` with the reason for one that it refuses, or if the
  /// process has ended or hangs.
  void act(const std::string& line);
  /// Throws if the process has ended or hangs.
  Report settle(std::int64_t nowMillis, const std::vector<SocketTraffic>& traffic) override;

 private:
  /// Closes the channel and reaps the process.
  void end();

  std::chrono::milliseconds patience_;
  int pid_ = -1;
  /// One end of a socket pair: a command goes, and its answer comes back, before the next.
  int channel_ = -1;
  std::string settingsText_;
};

}  // namespace pelor::test
