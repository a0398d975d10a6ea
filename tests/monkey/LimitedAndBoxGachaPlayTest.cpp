#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

template <class T>
Ref<T> shown(Journey& journey) {
  const auto found = findAll<T>(journey.stage.get());
  return found.empty() ? nullptr : found.back();
}

bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
}

/// The timed events, the row of that type and the detail's way there. Each step that does not
/// come leaves play to start where it is.
void walkToEvent(Journey& journey, int type) {
  journey.wait(0.5);
  bool tapped = false;
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != "hall/911") continue;
    journey.stage.tap(button);
    tapped = true;
    break;
  }
  if (!tapped || !waitAWhile(journey, 5, [&] {
        return shown<ui::wonderful::WonderfulLayer>(journey) != nullptr;
      }))
    return;
  journey.wait(0.5);
  const auto events = shown<ui::wonderful::WonderfulLayer>(journey);
  if (!events) return;
  const auto list = events->list();
  const ListCollection& entries = list->dataProvider();
  for (int index = 0; index < entries.length(); ++index) {
    const auto entry = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
    if (!entry || entry->type != type) continue;
    list->scrollToDisplayIndex(index);
    journey.wait(0.5);
    for (const auto& row : findAll<ui::wonderful::WonderfulCell>(list)) {
      if (Ref<Object>(row->data().object()) == Ref<Object>(entry)) journey.stage.tap(row);
    }
    break;
  }
  if (!waitAWhile(journey, 5,
                  [&] { return shown<ui::wonderful::WonderfulPane>(journey) != nullptr; }))
    return;
  journey.wait(0.5);
  const auto pane = shown<ui::wonderful::WonderfulPane>(journey);
  // The row that opened the detail in place of the list holds its spot for a moment: tapped as a
  // player does, once the spot takes taps again.
  if (pane && pane->item() && pane->item()->goTo()) journey.tap(pane->item()->goTo());
  journey.wait(1);
}

void playOnGambles(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    int walks = static_cast<int>(seed % 2);
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&] {
                              walkToEvent(journey, walks++ % 2 == 0 ? Config::LimitTimeActivity
                                                                    : Config::BoxGachaActivity);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    // A walk that no longer leads there would leave play to the hall.
    if (!hostile) {
      const auto& reached = monkey.reachedAtStart();
      EXPECT_TRUE(reached.hasWindow(WindowIds::WINDOW_LIMITEDLAYER) ||
                  reached.hasWindow(WindowIds::WINDOW_BOXGACHA))
          << "seed " << seed;
    }
  }
}

/// Random play that starts in the limited gamble or the box gacha, one after the other at each
/// start, both reached from the timed events. The hostile suite plays them against a sandbox that
/// misbehaves from the first entry on.
class LimitedAndBoxGachaPlay : public testing::TestWithParam<bool> {};
class HostileLimitedAndBoxGachaPlay : public testing::TestWithParam<bool> {};

TEST_P(LimitedAndBoxGachaPlay, StartsInAGambleOfTheEventsAndFindsNoFaultAndAlwaysAWayBack) {
  playOnGambles(GetParam(), false, "LimitedAndBoxGachaPlay");
}

TEST_P(HostileLimitedAndBoxGachaPlay, StartsInAGambleOfTheEventsAndSurvivesAndAlwaysFindsAWayBack) {
  playOnGambles(GetParam(), true, "HostileLimitedAndBoxGachaPlay");
}

INSTANTIATE_TEST_SUITE_P(AsEither, LimitedAndBoxGachaPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsEither, HostileLimitedAndBoxGachaPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });

}  // namespace
}  // namespace pelor::test
