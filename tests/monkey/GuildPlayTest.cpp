#include <cstdio>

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

/// From the hall by taps: the menu, if it is closed, and its guild slot. A step that does not come
/// leaves play to start where it is.
void walkToTheGuild(Journey& journey) {
  journey.wait(0.5);
  tapPicture(journey, "hall/menu2");
  journey.wait(0.5);
  tapPicture(journey, "hall/8");
  journey.wait(1);
}

void playAtTheGuild(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToTheGuild(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts at the guild: a newcomer at the list, with its pages, search and
/// founding; the veteran in the guild window, with its members' menu, the leaders' menu, the
/// applications, the notice and the gift bags. The hostile suite plays them against a sandbox
/// that misbehaves from the first entry on.
class GuildPlay : public testing::TestWithParam<bool> {};
class HostileGuildPlay : public testing::TestWithParam<bool> {};

TEST_P(GuildPlay, StartsAtTheGuildAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheGuild(GetParam(), false, "GuildPlay");
}

TEST_P(HostileGuildPlay, StartsAtTheGuildAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheGuild(GetParam(), true, "HostileGuildPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, GuildPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileGuildPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
