#include <cstdio>

#include <gtest/gtest.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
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

constexpr int brannoc = 101;
/// The hall's buttons of the gold shop and of the black market's countdown.
constexpr const char* goldShopButton = "hall/904";
constexpr const char* marketButton = "hall/333";

template <class T>
Ref<T> shown(Journey& journey) {
  const auto found = findAll<T>(journey.stage.get());
  return found.empty() ? nullptr : found.back();
}

bool tapPicture(Journey& journey, std::string_view path) {
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != path) continue;
    journey.stage.tap(button);
    journey.wait(0.5);
    return true;
  }
  return false;
}

bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
}

/// The timed events, the discount shop's row and the detail's way there. Each step that does not
/// come leaves play to start where it is.
void walkToDiscounts(Journey& journey) {
  if (!tapPicture(journey, "hall/911")) return;
  if (!waitAWhile(journey, 5,
                  [&] { return shown<ui::wonderful::WonderfulLayer>(journey) != nullptr; }))
    return;
  journey.wait(0.5);
  const auto events = shown<ui::wonderful::WonderfulLayer>(journey);
  if (!events) return;
  const auto list = events->list();
  const ListCollection& entries = list->dataProvider();
  for (int index = 0; index < entries.length(); ++index) {
    const auto entry = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
    if (!entry || entry->type != Config::DiscountShop) continue;
    list->scrollToDisplayIndex(index);
    journey.wait(0.5);
    for (const auto& row : findAll<ui::wonderful::WonderfulCell>(list)) {
      if (Ref<Object>(row->data().object()) == Ref<Object>(entry)) journey.stage.tap(row);
    }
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

/// The discount shop, the gold shop and the black market, one after the other at each start.
void walkToAShop(Journey& journey, int& walks) {
  journey.wait(0.5);
  switch (walks++ % 3) {
    case 0:
      return walkToDiscounts(journey);
    case 1:
      tapPicture(journey, goldShopButton);
      return journey.wait(1);
    default:
      tapPicture(journey, marketButton);
      return journey.wait(1);
  }
}

void playOnShops(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    int walks = static_cast<int>(seed % 3);
    bool opened = false;
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&] {
                              // The server opens its sales for the player once in.
                              if (!std::exchange(opened, true)) {
                                const auto& server = *journey.sandbox.game;
                                server.act("discount.start", {"10", "85", "1", "50", "3"});
                                server.act("discount.days", {"1", "0", "1"});
                                server.act("goldshop.start",
                                           {"86400", "22", "5", "30", "23", "3", "80"});
                                server.act("market.open", {"86400", std::to_string(brannoc)});
                                journey.wait(1);
                              }
                              walkToAShop(journey, walks);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in one of the timed shops the server has opened: the discount shop
/// from the timed events, the gold shop and the black market from the hall's buttons. The hostile
/// suite plays it against a sandbox that misbehaves from the first entry on.
class TimedShopsPlay : public testing::TestWithParam<bool> {};
class HostileTimedShopsPlay : public testing::TestWithParam<bool> {};

TEST_P(TimedShopsPlay, StartsInATimedShopAndFindsNoFaultAndAlwaysAWayBack) {
  playOnShops(GetParam(), false, "TimedShopsPlay");
}

TEST_P(HostileTimedShopsPlay, StartsInATimedShopAndSurvivesAndAlwaysFindsAWayBack) {
  playOnShops(GetParam(), true, "HostileTimedShopsPlay");
}

INSTANTIATE_TEST_SUITE_P(AsEither, TimedShopsPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsEither, HostileTimedShopsPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });

}  // namespace
}  // namespace pelor::test
