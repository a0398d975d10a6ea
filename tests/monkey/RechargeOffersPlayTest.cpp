#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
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

/// Taps the timed event's row that shows the text, scrolled into view, if the list shows one: the
/// events of the sandbox fill more than the list's first page.
void tapRow(Journey& journey, const std::string& text) {
  if (!Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_WONDERFUL)) return;
  try {
    tapTimedEventRow(journey, text);
    journey.wait(0.5);
  } catch (const Error&) {
  }
}

/// The sandbox runs its recharge offers, and play starts from the timed events: the newcomer on
/// the VIP recharge event, the veteran on the week's gifts. A step that does not come leaves play
/// to start where it is.
void playOnOffers(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    bool started = false;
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
                            .startAt = [&journey, &started, newcomer, seed] {
                              // Once, at the first entry: later ways back find them running.
                              if (!std::exchange(started, true)) {
                                journey.sandbox.game->act("recharge.vip");
                                journey.sandbox.game->act("recharge.gifts");
                                // On even seeds the week's first tier is reached.
                                if (seed % 2 == 0)
                                  journey.sandbox.game->act("recharge.sum", {"0", "150"});
                              }
                              journey.wait(1);
                              tapPicture(journey, "hall/911");
                              journey.wait(1);
                              tapRow(journey, newcomer ? "VIP purchase rewards" : "Weekly gift");
                              if (!newcomer) tapText(journey, "Open");
                              journey.wait(1);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    // A walk that no longer leads there would leave play to the events' list.
    if (!hostile) {
      EXPECT_TRUE(monkey.reachedAtStart().hasWindow(newcomer ? WindowIds::WINDOW_VIPREWARDLAYER
                                                             : WindowIds::WINDOW_MONTH_GIFT_LAYER))
          << "seed " << seed;
    }
  }
}

/// Random play that starts on the VIP recharge event or the week's gifts: the purchases and their
/// overlay, the claims, the arrows through the tiers and the ways to the recharge. The hostile
/// suite plays them against a sandbox that misbehaves from the first entry on.
class RechargeOffersPlay : public testing::TestWithParam<bool> {};
class HostileRechargeOffersPlay : public testing::TestWithParam<bool> {};

TEST_P(RechargeOffersPlay, StartsOnAnOfferAndFindsNoFaultAndAlwaysAWayBack) {
  playOnOffers(GetParam(), false, "RechargeOffersPlay");
}

TEST_P(HostileRechargeOffersPlay, StartsOnAnOfferAndSurvivesAndAlwaysFindsAWayBack) {
  playOnOffers(GetParam(), true, "HostileRechargeOffersPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, RechargeOffersPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileRechargeOffersPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
