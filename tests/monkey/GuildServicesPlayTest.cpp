#include <cstdio>

#include <gtest/gtest.h>

#include "game/data/Lang.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameButton.h"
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

/// Taps the first button that reads so, if one does.
void tapButton(Journey& journey, const std::string& label) {
  for (const auto& button : findAll<GameButton>(journey.stage.get())) {
    if (button->label() != label) continue;
    journey.stage.tap(button);
    journey.wait(1);
    return;
  }
}

/// From the hall by taps: the menu, its guild slot and the guild window's button of the service.
/// A step that does not come leaves play to start where it is.
void walkToTheService(Journey& journey, int which) {
  journey.wait(0.5);
  tapPicture(journey, "hall/menu2");
  journey.wait(0.5);
  tapPicture(journey, "hall/8");
  journey.wait(1);
  tapButton(journey, which == 0 ? Lang::Supply() : which == 1 ? Lang::Storehouse() : Lang::Camp());
}

/// The veteran chairs its guild: it plays at the supply, the storehouse and the camp.
void playAtTheService(int which, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, which] { walkToTheService(journey, which); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts at one of the guild's services: the supply with its cake, the
/// storehouse with its requests, hand-out and records, or the camp with its picker and the
/// guild's view. The hostile suite plays them against a sandbox that misbehaves from the first
/// entry on.
class GuildServicesPlay : public testing::TestWithParam<int> {};
class HostileGuildServicesPlay : public testing::TestWithParam<int> {};

TEST_P(GuildServicesPlay, StartsAtAServiceAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheService(GetParam(), false, "GuildServicesPlay");
}

TEST_P(HostileGuildServicesPlay, StartsAtAServiceAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheService(GetParam(), true, "HostileGuildServicesPlay");
}

const auto nameOf = [](const testing::TestParamInfo<int>& info) {
  return info.param == 0 ? "Supply" : info.param == 1 ? "Storehouse" : "Camp";
};
INSTANTIATE_TEST_SUITE_P(At, GuildServicesPlay, testing::Values(0, 1, 2), nameOf);
INSTANTIATE_TEST_SUITE_P(At, HostileGuildServicesPlay, testing::Values(0, 1, 2), nameOf);

}  // namespace
}  // namespace pelor::test
