#pragma once

#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {

class Visit;

/// A fight's outcome, as the simulator gives it.
inline constexpr int won = 1;
inline constexpr int lost = 2;

// The same for any seed: a few stand for all.
inline constexpr std::array seeds{1, 2, 3, 77, 1234, 99'999};

/// The sample world's campaign, played with the line-ups that the sandbox sends; the ultimates, if
/// any, are cast as soon as they are ready.
class SampleWorldTest : public testing::Test {
 protected:
  int play(int server, int levelId, int seed, bool ultimates);

  /// The heroes that `chosen` picks of the player's against a level, as the client sets its fight
  /// up: the waves of a campaign level, a trial or a boss of the day, or the one wave that the
  /// server carries of a guild dungeon level.
  int playAs(int server, const std::function<std::vector<int>(Visit&)>& chosen, int levelId,
             int seed, bool ultimates);

  test::TestRuntime runtime;
  test::TestContent content;
  World world;
  Passport passport;
};

/// The five heroes of a newcomer who has followed the guide.
void followTheGuide(Character& newcomer);

}  // namespace pelor::sandbox
