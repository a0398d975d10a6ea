#include <cstdio>
#include <map>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"

namespace pelor::test {
namespace {

/// Random play against a sandbox that refuses, cuts, shortens and delays replies, closes the link
/// and sends every push with arbitrary values. The faults that this makes the client trace are
/// allowed, and printed with their counts; a fault that no server can cause is not (a pack,
/// texture, sound or text key that the game lacks), nor a crash, a sanitizer report or a hang: a
/// loop that stops turning, or a screen that waits for ever for a reply that never came, which the
/// monkey's look for the way back to the hall or the login finds. The first entry is spared, so
/// that play starts in the game; every entry after a cut link or a restart meets the hostility.
/// `PELOR_MONKEY_SEEDS` and `PELOR_MONKEY_ACTIONS` make it a long run, or repeat a failure.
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
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = faultAServerMayCause,
                            .suite = "HostilePlay"});
    // What the sandbox did, and each fault that it made the client trace, with its count.
    const auto summarise = [&] {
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
                   run.c_str(), monkey.actionsPlayed(), monkey.faults().size(), pushes,
                   done.c_str());
      std::map<std::string, int> faults;
      for (const auto& fault : monkey.faults()) ++faults[fault];
      for (const auto& [fault, count] : faults)
        std::fprintf(stderr, "  %5d x %s\n", count, fault.c_str());
    };
    try {
      monkey.run();
    } catch (const MonkeyFailure&) {
      summarise();
      std::fprintf(
          stderr, "%s: the screen at the end is %s\n", run.c_str(),
          journey.stage
              .savePicture(fmt::format("hostile-{}-{}", newcomer ? "newcomer" : "veteran", seed))
              .c_str());
      throw;
    }

    summarise();
  }
}

INSTANTIATE_TEST_SUITE_P(AsEither, HostilePlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });

}  // namespace
}  // namespace pelor::test
