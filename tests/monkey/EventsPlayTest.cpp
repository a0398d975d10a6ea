#include <cstdio>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/TimedEvents.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/wonderful/WonderfulPane.h"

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

/// The guild's recharge lies past the list's first page: its row scrolled into view, its detail and
/// the list of its group's quests, if each step comes.
void openTheGuildsRecharge(Journey& journey) {
  if (!Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_WONDERFUL)) return;
  try {
    tapTimedEventRow(journey, "Guild recharge");
    journey.wait(0.5);
  } catch (const Error&) {
    return;
  }
  const auto panes = findAll<ui::wonderful::WonderfulPane>(journey.stage.get());
  if (panes.empty() || !panes.front()->particular()) return;
  journey.stage.tap(panes.front()->particular());
  journey.wait(0.5);
}

/// The sandbox runs its timed events, and play starts on their list, reached by the hall's event
/// button, or on every third seed on the guild's recharge. A step that does not come leaves play to
/// start where it is.
void playOnEvents(bool newcomer, bool hostile, const char* suite) {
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
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, &started, seed] {
                              // Once, at the first entry: later ways back find the events running.
                              if (!std::exchange(started, true)) {
                                journey.sandbox.game->act("events.run");
                                // On even seeds the first step of the recharge goal is reached.
                                if (seed % 2 == 0)
                                  journey.sandbox.game->act("events.count", {"501", "100"});
                              }
                              journey.wait(1);
                              tapPicture(journey, "hall/911");
                              journey.wait(1);
                              if (seed % 3 == 0) openTheGuildsRecharge(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on the timed-event list: its rows, the details, the list of a group's
/// quests with their claims, the guild's ranking and the ways to the events' own windows. The
/// hostile suite plays them against a sandbox that misbehaves from the first entry on.
class EventsPlay : public testing::TestWithParam<bool> {};
class HostileEventsPlay : public testing::TestWithParam<bool> {};

TEST_P(EventsPlay, StartsOnTheEventListAndFindsNoFaultAndAlwaysAWayBack) {
  playOnEvents(GetParam(), false, "EventsPlay");
}

TEST_P(HostileEventsPlay, StartsOnTheEventListAndSurvivesAndAlwaysFindsAWayBack) {
  playOnEvents(GetParam(), true, "HostileEventsPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, EventsPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileEventsPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
