#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"

namespace pelor::test {
namespace {

class LongSession : public testing::Test, public Journey {};

/// The whole run takes minutes under the sanitizers, so it runs only when PELOR_LONG_RUN is set;
/// the short one keeps the proportions.
RunMix mixOfThisRun() {
  if (std::getenv("PELOR_LONG_RUN")) return {.openings = 200, .fights = 50, .reconnects = 20};
  return {.openings = 20, .fights = 5, .reconnects = 2};
}

// Windows, fights and reconnections give back what they take. A round of each once comes first,
// which fills the sheets, the art that stays with the hall and the managers made on first use;
// the counts are taken after it with the resource cache swept. The same round closes the run, so
// that what the last fight or the last window keeps on purpose is the same at both counts, and
// only what piled up during the run makes a difference.
TEST_F(LongSession, WindowsFightsAndReconnectionsLeaveAsManyObjectsAndTexturesAsThereWere) {
  enterAsVeteran();
  LongRun run(*this);
  run.round();
  const LiveCounts before = run.walk().settledCounts();

  const RunMix mix = mixOfThisRun();
  const auto start = std::chrono::steady_clock::now();
  run.play(mix);
  run.round();
  const LiveCounts after = run.walk().settledCounts();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(after.holdsNoMoreThan(before)) << after << " after " << before;
  std::printf("%d openings, %d fights and %d reconnections in %.0f s: %s before, %s after\n",
              mix.openings, mix.fights, mix.reconnects, spent.count(),
              testing::PrintToString(before).c_str(), testing::PrintToString(after).c_str());
}

}  // namespace
}  // namespace pelor::test
