/*
 * Drives the event loop on a virtual clock. runUntil() alternates two steps: settleUntil() does
 * all that can be done at the present virtual time, waiting in real time for work still under way,
 * and then the clock skips to the next timer. A peer, if set, takes part in both through its
 * report, which tells whether it is busy, when its next timer is due and what its sockets have
 * carried. awaitedWork() decides what must finish before virtual time may pass.
 */
#include "tests/support/runtime/TestRuntime.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/runtime/Mailbox.h"

namespace pelor::test {

namespace {

/// How long, in real time, work may give no sign of life before the test is taken to hang.
constexpr std::int64_t patienceMillis = 60'000;
/// How long to wait for work of this process before asking a peer again.
constexpr std::int64_t peerPollMillis = 1;

// The ends of one connection mirror each other: 5000 to 80 here is 80 to 5000 there. A local port
// of 0 matches nothing.
bool arePeers(const SocketTraffic& one, const SocketTraffic& other) {
  return one.localPort != 0 && one.localPort == other.remotePort &&
         one.remotePort == other.localPort;
}

Folders::Options foldersIn(const std::filesystem::path& home) {
  return {.home = home, .install = home / "install"};
}

ApplicationDescriptor testDescriptor() {
  return {.id = "org.pelor.test",
          .versionNumber = "1.0.0",
          .versionLabel = "1.0.0 test",
          .description = "test"};
}

Device testDevice() {
  const NetworkInterface wired{
      .name = "eth0", .hardwareAddress = "02:00:00:00:00:01", .active = true};
  return {.operatingSystem = "Test OS", .networkInterfaces = std::vector{wired}};
}

}  // namespace

TestApplication::TestApplication() : TestApplication(testDescriptor()) {}

TestApplication::TestApplication(ApplicationDescriptor descriptor)
    : Application(std::move(descriptor), testDevice()) {}

void TestApplication::launchBrowser(const std::string& address, std::uint64_t opening) {
  if (launchesOpener) return Application::launchBrowser(address, opening);
  openedAddresses.push_back(address);
  if (reportsAfterMillis > 0) {
    EventLoop::current().setTimeout(
        reportsAfterMillis,
        {this, [this, opening, gaveUp = !hasBrowser] { openingEnded(opening, gaveUp); }});
    return;
  }
  // Even without a delay the outcome arrives in a later task, by when the application may be gone,
  // so it is looked up again.
  EventLoop::current().mailbox()->post([opening, gaveUp = !hasBrowser] {
    if (Application::hasCurrent()) Application::current().openingEnded(opening, gaveUp);
  });
}

TestRuntime::TestRuntime() : TestRuntime(std::filesystem::path()) {}

TestRuntime::TestRuntime(const std::filesystem::path& home) : TestRuntime(testDescriptor(), home) {}

TestRuntime::TestRuntime(ApplicationDescriptor descriptor, const std::filesystem::path& home)
    : folders_(foldersIn(home.empty() ? temporaryHome_.path() : home)),
      application_(make<TestApplication>(std::move(descriptor))) {
  loop_.setBackgroundInOrder(true);
}

TestRuntime::~TestRuntime() {
  application_->dispose();
}

// The condition never holds, so this ends when nothing is left to wait for.
void TestRuntime::settle() {
  settleUntil([] { return false; });
}

void TestRuntime::advance(std::int64_t millis) {
  static_cast<void>(runUntil([] { return false; }, millis));
}

bool TestRuntime::runUntil(const std::function<bool()>& condition, std::int64_t limitMillis) {
  const std::int64_t end = clock_.millisSinceStart() + limitMillis;
  while (!settleUntil(condition)) {
    const std::int64_t now = clock_.millisSinceStart();
    if (now >= end) return false;
    std::int64_t next = loop_.nextTimerTime().value_or(end);
    if (peer_ && peerReport_.nextTimerTime) next = std::min(next, *peerReport_.nextTimerTime);
    // At 100 with the end at 350, a timer at 200 gives a skip of 100, and no timer a skip of 250.
    // An overdue timer gives 0, never a step back. Timers due exactly at the end still run, as the
    // loop settles once more before giving up.
    clock_.skip(std::clamp(next, now, end) - now);
  }
  return true;
}

void TestRuntime::stopWaitingFor(const std::string& urlEnding) {
  for (const PendingWork& work : awaitedWork()) {
    if (!work.description.ends_with(urlEnding)) continue;
    // Excuses one piece of work by its id, so a later request for the same address is waited for
    // again.
    excusedWork_.insert(work.id);
    return;
  }
}

bool TestRuntime::settleUntil(const std::function<bool()>& condition) {
  std::int64_t waited = 0;
  // Checked before each task, so the loop stops as soon as the condition holds, with further tasks
  // perhaps still queued.
  while (!condition()) {
    if (loop_.runOnce()) {
      waited = 0;
      continue;
    }
    if (settlePeer()) {
      waited = 0;
      continue;
    }
    const auto awaited = awaitedWork();
    // False tells runUntil() that only the passing of virtual time can bring anything new.
    if (awaited.empty()) return false;
    if (waited > patienceMillis) throw Error("still waiting for {}", awaited.front().description);

    // The wait ends as soon as anything arrives, or sooner when a virtual timer is near.
    const std::int64_t start = deviceClock().millisSinceStart();
    const bool arrived = loop_.runOnce(peer_ ? peerPollMillis : patienceMillis);
    // Measured on the device's clock, because the virtual one stands still here. Any arrival
    // starts the count afresh.
    waited = arrived ? 0 : waited + deviceClock().millisSinceStart() - start;
  }
  return true;
}

bool TestRuntime::settlePeer() {
  if (!peer_) return false;
  // The report is kept, since runUntil() reads its timer and awaitedWork() its traffic.
  peerReport_ = peer_->settle(clock_.millisSinceStart(), loop_.socketTraffic());
  return peerReport_.busy;
}

std::vector<PendingWork> TestRuntime::awaitedWork() const {
  auto pending = loop_.pendingWork();
  std::erase_if(pending, [&](const PendingWork& work) {
    return excusedWork_.contains(work.id) ||
           std::ranges::any_of(excusedEndings_, [&](const std::string& ending) {
             return work.description.ends_with(ending);
           });
  });
  if (!peer_) return pending;
  for (const SocketTraffic& mine : loop_.socketTraffic()) {
    for (const SocketTraffic& theirs : peerReport_.traffic) {
      // If one side has sent 120 bytes and the other received 100, 20 are still on their way, and
      // skipping time now could fire a timeout before they arrive.
      if (arePeers(mine, theirs) && (mine.sent > theirs.received || theirs.sent > mine.received))
        pending.push_back({0, "bytes between this process and its peer"});
    }
  }
  return pending;
}

}  // namespace pelor::test
