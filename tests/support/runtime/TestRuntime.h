#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/TextInputHost.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tests/support/runtime/VirtualClock.h"

namespace pelor::test {

/// Notes the addresses that would have been opened in the browser. Without a browser, each opening
/// fails on the next turn, as the desktop's opener reports it.
class TestApplication : public Application {
 public:
  TestApplication();
  explicit TestApplication(ApplicationDescriptor descriptor);

  std::vector<std::string> openedAddresses;
  bool hasBrowser = true;
  /// Starts the desktop's opener, as the game does, in place of the stand-in above.
  bool launchesOpener = false;
  /// How long the stand-in takes to report how the opening went, on the loop's clock, as an opener
  /// does that looks for a browser a while; 0 reports on the next turn.
  std::int64_t reportsAfterMillis = 0;

 protected:
  void launchBrowser(const std::string& address, std::uint64_t opening) override;
};

/// A text input host without a keyboard to show. The clipboard is its own.
class TestTextInputHost : public TextInputHost {
 public:
  void startTextInput(const TextInputArea&) override {}
  void stopTextInput() override {}
  std::string clipboardText() const override { return clipboard_; }
  void setClipboardText(const std::string& text) override { clipboard_ = text; }

 private:
  std::string clipboard_;
};

/// A loop in another process that keeps to a test's virtual time, such as a server of its own.
class LoopPeer {
 public:
  struct Report {
    /// It ran something, or has not yet taken all that was sent to it.
    bool busy = false;
    std::optional<std::int64_t> nextTimerTime;
    std::vector<SocketTraffic> traffic;
  };

  virtual ~LoopPeer() = default;
  /// Brings the peer's clock to `nowMillis`, and runs what it can there and then. `traffic` is
  /// that of the test's own sockets.
  virtual Report settle(std::int64_t nowMillis, const std::vector<SocketTraffic>& traffic) = 0;
};

/// The current loop, folders, application and text input of one test: virtual time, real loopback
/// sockets, and a temporary home. Derive a fixture from it, or make it the fixture's first member.
///
/// Virtual time stands still while a transfer, a background job or bytes between two sockets of the
/// loop are on their way, so a slow machine never sets off a time-out. Background jobs report in
/// the order they began.
class TestRuntime : public Current<TestRuntime> {
 public:
  TestRuntime();
  /// Uses a home that outlives it, to start the application a second time.
  explicit TestRuntime(const std::filesystem::path& home);
  /// Runs as another application than the made-up one of the unit tests.
  explicit TestRuntime(ApplicationDescriptor descriptor, const std::filesystem::path& home = {});
  ~TestRuntime();

  VirtualClock& clock() { return clock_; }
  EventLoop& loop() { return loop_; }
  const Folders& folders() const { return folders_; }
  TestApplication& application() { return *application_; }

  /// Runs all that can happen without time passing, and waits for the work that is on its way.
  void settle();

  /// Lets time pass, settling at each timer.
  void advance(std::int64_t millis);

  /// Runs, letting time pass, until `condition` holds; it is asked after each turn. False if it
  /// still doesn't after `limitMillis` of virtual time.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition,
                              std::int64_t limitMillis = 120'000);

  /// Lets time pass although the oldest awaited transfer whose address ends in `urlEnding` is not
  /// done. For a server that holds back its reply on purpose.
  void stopWaitingFor(const std::string& urlEnding);
  /// Lets time pass although any transfer, asked for now or later, whose address ends in
  /// `urlEnding` is not done: for a server that is slow to answer it.
  void neverWaitFor(std::string urlEnding) { excusedEndings_.insert(std::move(urlEnding)); }
  /// Takes back every `stopWaitingFor` and `neverWaitFor`.
  void resumeWaiting() {
    excusedWork_.clear();
    excusedEndings_.clear();
  }

  /// From now on time also waits for the peer, which must outlive the runtime or be taken back
  /// with null: while it is busy, while bytes are on their way to or from it, and until its next
  /// timer.
  void keepInStep(LoopPeer* peer) { peer_ = peer; }

 private:
  bool settleUntil(const std::function<bool()>& condition);
  /// Whether the peer ran anything.
  bool settlePeer();
  std::vector<PendingWork> awaitedWork() const;

  TemporaryFolder temporaryHome_;
  VirtualClock clock_;
  Folders folders_;
  TestTextInputHost textInput_;
  Ref<TestApplication> application_;
  std::set<std::uint64_t> excusedWork_;
  std::set<std::string> excusedEndings_;
  LoopPeer* peer_ = nullptr;
  LoopPeer::Report peerReport_;
  EventLoop loop_{clock_};
};

}  // namespace pelor::test
