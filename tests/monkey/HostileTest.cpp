#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/runtime/EventLoop.h"
#include "tests/support/monkey/Monkey.h"

namespace pelor::test {
namespace {

/// Ends the process, naming the run, if the client's loop stops turning: a call that the loop
/// repeats beats, and a thread holds it to beating within each `limit` of real time. A wait for
/// bytes on their way stops virtual time, but never for that long.
class Watchdog {
 public:
  Watchdog(std::string run, std::chrono::seconds limit) : run_(std::move(run)) {
    EventLoop::current().setInterval(100, {owner_, [this] { ++beats_; }});
    thread_ = std::thread([this, limit] {
      std::unique_lock lock(mutex_);
      for (auto seen = beats_.load(); !stopped_; seen = beats_.load()) {
        if (!woken_.wait_for(lock, limit, [this] { return stopped_; }) && beats_ == seen) {
          std::fprintf(stderr, "%s: the loop has not turned for %lld s\n", run_.c_str(),
                       static_cast<long long>(limit.count()));
          std::abort();
        }
      }
    });
  }
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    woken_.notify_one();
    thread_.join();
    owner_->dispose();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::string run_;
  Ref<Object> owner_ = make<Object>();
  std::atomic<std::uint64_t> beats_ = 0;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool stopped_ = false;
  std::thread thread_;
};

/// Random play against a sandbox that refuses, cuts, shortens and delays replies, closes the link
/// and sends every push with arbitrary values. The faults that this makes the client trace are
/// allowed; a crash or a sanitizer report is not, nor a hang: a loop that stops turning, or a
/// screen that waits for ever for a reply that never came, which the monkey's look for the way
/// back to the hall or the login finds. The first entry is spared, so that play starts in the game;
/// every entry after a cut link or a restart meets the hostility. `PELOR_MONKEY_SEEDS` and
/// `PELOR_MONKEY_ACTIONS` make it a long run, or repeat a failure.
class HostilePlay : public testing::TestWithParam<bool> {};

TEST_P(HostilePlay, SurvivesAndAlwaysFindsAWayBack) {
  const bool newcomer = GetParam();
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    const std::string run =
        fmt::format("hostile play, seed {}, {}", seed, newcomer ? "newcomer" : "veteran");
    std::fprintf(stderr, "%s\n", run.c_str());
    Journey journey;
    journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    const Watchdog watchdog(run, std::chrono::seconds(120));
    Monkey monkey(journey,
                  {.seed = seed, .actions = actions, .newcomer = newcomer, .failOnFaults = false});
    try {
      monkey.run();
    } catch (const MonkeyFailure&) {
      std::fprintf(
          stderr, "%s: the screen at the end is %s\n", run.c_str(),
          journey.stage
              .savePicture(fmt::format("hostile-{}-{}", newcomer ? "newcomer" : "veteran", seed))
              .c_str());
      throw;
    }

    int pushes = 0;
    std::string done;
    for (const auto& [what, count] : journey.sandbox.game->hostileCounts) {
      if (what.starts_with("push ")) {
        pushes += count;
      } else {
        done += fmt::format(" {} {}", what, count);
      }
    }
    std::fprintf(stderr, "%s: %d actions, %zu faults traced; the sandbox sent %d pushes and%s\n",
                 run.c_str(), monkey.actionsPlayed(), monkey.faults().size(), pushes, done.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(AsEither, HostilePlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });

}  // namespace
}  // namespace pelor::test
