#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/climb/ClimbLayer.h"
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

/// Waits up to `seconds` for the condition; a hostile server may never let it come.
bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
}

/// From the hall by taps: the challenge button, the hub and its tower. A step that does not come
/// leaves play to start where it is.
void walkToTower(Journey& journey) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/103")) return;
  journey.wait(0.5);
  if (!tapPicture(journey, "challenge/challenge_climb")) return;
  waitAWhile(journey, 5,
             [&] { return !findAll<ui::climb::ClimbLayer>(journey.stage.get()).empty(); });
  journey.wait(1);
}

void playInTheTower(bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            // Back to the hall, and so to the tower again, this often.
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToTower(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the veteran's tower, part way up: the monsters, the walk and the
/// line-up, the sweep, the rules and the ranking a tap away. The hostile suite plays it against a
/// sandbox that misbehaves from the first entry on.
class ClimbPlay : public testing::TestWithParam<bool> {};
class HostileClimbPlay : public testing::TestWithParam<bool> {};

TEST_P(ClimbPlay, StartsInTheTowerAndFindsNoFaultAndAlwaysAWayBack) {
  playInTheTower(false, "ClimbPlay");
}

TEST_P(HostileClimbPlay, StartsInTheTowerAndSurvivesAndAlwaysFindsAWayBack) {
  playInTheTower(true, "HostileClimbPlay");
}

INSTANTIATE_TEST_SUITE_P(AsVeteran, ClimbPlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsVeteran, HostileClimbPlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });

}  // namespace
}  // namespace pelor::test
