#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/canyon/CanyonLayer.h"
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

/// From the hall by taps: the challenge button, the hub and its canyon. A step that does not come
/// leaves play to start where it is.
void walkToCanyon(Journey& journey) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/103")) return;
  journey.wait(0.5);
  if (!tapPicture(journey, "challenge/chanllenge_canyon")) return;
  waitAWhile(journey, 5,
             [&] { return !findAll<ui::canyon::CanyonLayer>(journey.stage.get()).empty(); });
  journey.wait(1);
}

void playOnTheBoard(bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            // Back to the hall, and so to the board again, this often.
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToCanyon(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on the veteran's canyon board: the dice, the reset, the multiplied
/// reward and the fights a tap away. The hostile suite plays it against a sandbox that misbehaves
/// from the first entry on.
class CanyonPlay : public testing::TestWithParam<bool> {};
class HostileCanyonPlay : public testing::TestWithParam<bool> {};

TEST_P(CanyonPlay, StartsOnTheBoardAndFindsNoFaultAndAlwaysAWayBack) {
  playOnTheBoard(false, "CanyonPlay");
}

TEST_P(HostileCanyonPlay, StartsOnTheBoardAndSurvivesAndAlwaysFindsAWayBack) {
  playOnTheBoard(true, "HostileCanyonPlay");
}

INSTANTIATE_TEST_SUITE_P(AsVeteran, CanyonPlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsVeteran, HostileCanyonPlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });

}  // namespace
}  // namespace pelor::test
