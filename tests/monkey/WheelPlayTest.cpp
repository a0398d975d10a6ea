#include <cstdio>

#include <gtest/gtest.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"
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

/// The hall's event button, the wheel's row and its detail's way there. Each step that does not
/// come leaves play to start where it is.
void walkToTheWheel(Journey& journey) {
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
  const auto list = shown<ui::wonderful::WonderfulLayer>(journey)->list();
  const ListCollection& entries = list->dataProvider();
  for (int index = 0; index < entries.length(); ++index) {
    const auto entry = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
    if (!entry || entry->type != Config::TurntableActivity) continue;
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

void playOnTheWheel(bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    int reached = 0;
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = false,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&] {
                              walkToTheWheel(journey);
                              if (Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TURNTABLE))
                                ++reached;
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    std::fprintf(stderr, "the wheel reached at %d of the starts\n", reached);
    // A walk that no longer leads there would leave play to the hall.
    if (!hostile) {
      EXPECT_GT(reached, 0) << "seed " << seed;
    }
  }
}

/// Random play that starts on the prize wheel, which the veteran's server runs: its spins, the
/// slots' prizes, the rules and the rankings with the jackpot's winners. The hostile suite plays
/// it against a sandbox that misbehaves from the first entry on.
TEST(WheelPlay, StartsOnTheWheelAndFindsNoFaultAndAlwaysAWayBack) {
  playOnTheWheel(false, "WheelPlay");
}

TEST(HostileWheelPlay, StartsOnTheWheelAndSurvivesAndAlwaysFindsAWayBack) {
  playOnTheWheel(true, "HostileWheelPlay");
}

}  // namespace
}  // namespace pelor::test
