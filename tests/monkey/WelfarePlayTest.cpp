#include <cstdio>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/runtime/Json.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/TimedEvents.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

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

/// Taps the text, if it is shown.
void tapText(Journey& journey, std::string_view text) {
  if (!shows(text)) return;
  journey.tap(text);
  journey.wait(0.5);
}

/// The servers of the list take numbers above those of the servers that opened before the fund
/// came, so that the hall shows the fund to a newcomer; neither is the veteran's then.
void openAfterTheFund(Journey& journey) {
  Json::Array servers = Json::parse(journey.sandbox.web.serverList()).value()[0].items();
  int id = 45;
  for (Json& server : servers) server.member("server_id") = id++;
  journey.sandbox.web.setServerList(Json::array({Json::array(std::move(servers))}).dump());
}

/// From the hall by taps: the fund's button where the hall shows it, and otherwise the timed
/// events, the homecoming's entry and its way to the window. A step that does not come leaves
/// play to start where it is.
void walkToWelfare(Journey& journey) {
  journey.wait(0.5);
  if (tapPicture(journey, "hall/941")) {
    journey.wait(1);
    return;
  }
  tapPicture(journey, "hall/911");
  journey.wait(1);
  // The events of the sandbox fill more than the list's first page.
  if (Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_WONDERFUL)) {
    try {
      tapTimedEventRow(journey, "Homecoming");
      journey.wait(0.5);
    } catch (const Error&) {
    }
  }
  tapText(journey, "Collect");
  journey.wait(1);
}

void playOnWelfare(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (newcomer) openAfterTheFund(journey);
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToWelfare(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    // A walk that no longer leads there would leave play to the events' list.
    if (!hostile) {
      EXPECT_TRUE(monkey.reachedAtStart().hasWindow(newcomer ? WindowIds::WINDOW_GROWTHFUND
                                                             : WindowIds::WINDOW_PLAYERRETURN))
          << "seed " << seed;
    }
  }
}

/// Random play that starts on the growth fund (a newcomer, on a server that shows it) or on the
/// homecoming (the veteran, from the timed events): the tabs, the purchase and its offers of a
/// recharge, and the claims. The hostile suite plays them against a sandbox that misbehaves.
class WelfarePlay : public testing::TestWithParam<bool> {};
class HostileWelfarePlay : public testing::TestWithParam<bool> {};

TEST_P(WelfarePlay, StartsOnTheFundOrTheHomecomingAndFindsNoFaultAndAlwaysAWayBack) {
  playOnWelfare(GetParam(), false, "WelfarePlay");
}

TEST_P(HostileWelfarePlay, StartsOnTheFundOrTheHomecomingAndSurvivesAndAlwaysFindsAWayBack) {
  playOnWelfare(GetParam(), true, "HostileWelfarePlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, WelfarePlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileWelfarePlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
