#include <chrono>
#include <cstdio>
#include <exception>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// Taps the first button that shows the picture, if one does.
bool tapPicture(Journey& journey, std::string_view path) {
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != path) continue;
    journey.stage.tap(button);
    journey.wait(0.3);
    return true;
  }
  return false;
}

/// From the hall by taps: the arena's strip button and, in the PvP hall, the king's war. A step
/// that does not come leaves play to start where it is.
void walkToKingWar(Journey& journey) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/102")) return;
  journey.wait(0.8);
  tapPicture(journey, "images/kingcombat");
  journey.wait(1);
}

/// A time of January 2030 (UTC, the zone of the test's clock), by the seed: registration, the
/// auditions, the knockout's first stage with the player among the 32, or the final, each at noon;
/// or the evening of the first stage, when its bouts have been fought and their records open. The
/// player comes through the auditions at every start before the first bouts.
struct StartTime {
  int day;
  int minute;
};
StartTime startFor(std::uint64_t seed) {
  constexpr StartTime times[] = {
      {16, 12 * 60}, {22, 12 * 60}, {24, 12 * 60}, {28, 12 * 60}, {24, 20 * 60 + 30}};
  return times[seed % 5];
}

void playTheKingWar(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2, 3})) {
    Journey journey;
    using namespace std::chrono;
    const StartTime start = startFor(seed);
    const auto when = sys_days(year(2030) / January / start.day) + minutes(start.minute);
    journey.runtime.clock().setWallMillis(
        duration_cast<milliseconds>(when.time_since_epoch()).count());
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] {
                              // Play may come back to its start after leaving the game, or
                              // with the link cut; the player qualified already then. From the
                              // first bouts on the 32 are known, and the player is not among them.
                              try {
                                journey.sandbox.game->act("kingwar.qualify", {});
                              } catch (const std::exception&) {
                              }
                              walkToKingWar(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the king's war: registration and the teams, the auditions, the
/// bracket and the final with their flowers, records and replays, the supports, the ranks and the
/// shop. The hostile suite plays them against a sandbox that misbehaves from the first entry on.
class KingWarPlay : public testing::TestWithParam<bool> {};
class HostileKingWarPlay : public testing::TestWithParam<bool> {};

TEST_P(KingWarPlay, StartsInTheKingsWarAndFindsNoFaultAndAlwaysAWayBack) {
  playTheKingWar(GetParam(), false, "KingWarPlay");
}

TEST_P(HostileKingWarPlay, StartsInTheKingsWarAndSurvivesAndAlwaysFindsAWayBack) {
  playTheKingWar(GetParam(), true, "HostileKingWarPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, KingWarPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileKingWarPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
