#include <cstdio>

#include <gtest/gtest.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulLayer.h"

namespace pelor::test {
namespace {

/// The goldsmith who keeps the gold group, in Brightwater.
constexpr int goldsmith = 45;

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

/// From the hall's timed events through the trading gacha's row to its hub.
void openTradingGacha(Journey& journey) {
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
  // The list may have gone meanwhile: a hostile server cuts the link or closes what is open.
  const auto events = shown<ui::wonderful::WonderfulLayer>(journey);
  const auto list = events ? events->list() : nullptr;
  if (!list) return;
  const ListCollection& entries = list->dataProvider();
  for (int index = 0; index < entries.length(); ++index) {
    const auto entry = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
    if (!entry || entry->type != Config::TradingGachaActivity) continue;
    list->scrollToDisplayIndex(index);
    journey.wait(0.5);
    for (const auto& row : findAll<ui::wonderful::WonderfulCell>(list)) {
      if (Ref<Object>(row->data().object()) == Ref<Object>(entry)) journey.stage.tap(row);
    }
    break;
  }
  journey.wait(1);
}

/// By turns: the trading gacha's hub from the timed events, or the goldsmith's gold group.
void walkToGachas(Journey& journey, int walk) {
  if (walk % 2 == 0) return openTradingGacha(journey);
  journey.wait(1);
  visitNpc(journey, goldsmith);
  journey.wait(1);
}

void playFrom(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    int walks = static_cast<int>(seed);
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&] { walkToGachas(journey, walks++); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    // A walk that no longer leads there would leave play to the hall.
    if (!hostile) {
      const auto& reached = monkey.reachedAtStart();
      EXPECT_TRUE(reached.hasWindow(WindowIds::WINDOW_TRADINGGACHAPANE) ||
                  reached.hasWindow(WindowIds::WINDOW_GOLDGROUP))
          << "seed " << seed;
    }
  }
}

/// Random play that starts at the trading gacha's hub or at the gold group, by turns: purchases,
/// the boards and their tabs, joins and their highlight, and the ways back.
class TradingAndGoldGroupPlay : public testing::TestWithParam<bool> {};
class HostileTradingAndGoldGroupPlay : public testing::TestWithParam<bool> {};

TEST_P(TradingAndGoldGroupPlay, StartsAtTheTradingGachaOrTheGoldGroupAndFindsNoFault) {
  playFrom(GetParam(), false, "TradingAndGoldGroupPlay");
}

TEST_P(HostileTradingAndGoldGroupPlay, StartsAtTheTradingGachaOrTheGoldGroupAndSurvives) {
  playFrom(GetParam(), true, "HostileTradingAndGoldGroupPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, TradingAndGoldGroupPlay, testing::Values(false, true), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileTradingAndGoldGroupPlay, testing::Values(false, true), nameOf);

}  // namespace
}  // namespace pelor::test
