#include <cstdio>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"

namespace pelor::test {
namespace {

constexpr int merchantTobin = 12;
constexpr int stewardPell = 28;

/// Junk and a voucher in the bag, so that the market offers its sale and a free refresh. Play that
/// starts again before an entry has none.
void fillTheBag(Journey& journey) {
  if (!journey.isInGame()) return;
  try {
    journey.sandbox.game->act("heroes.give", {"10", "3"});
    journey.sandbox.game->act("heroes.give", {"270", "1"});
  } catch (const Error&) {
    // The client shows the game, but since a cut link no character has entered again.
  }
}

void walkToTheMarket(Journey& journey) {
  journey.wait(1);
  walkToNpc(journey, merchantTobin);
  journey.wait(1);
}

void walkToTheHub(Journey& journey) {
  journey.wait(1);
  walkToNpc(journey, stewardPell);
  journey.wait(1);
}

void playFrom(bool newcomer, bool hostile, const char* suite, void (*walk)(Journey&)) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    int walks = 0;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, &walks, walk] {
                              fillTheBag(journey);
                              openAShopAfterTheNextWin(journey, walks);
                              walk(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the market (its goods, tooltips, refreshes and the sale of junk)
/// and in the shop hub (its cards, openings and the shops behind them), with a shop that opens
/// after a won fight. The hostile suites play
/// them against a sandbox that misbehaves from the first entry on.
class MarketPlay : public testing::TestWithParam<bool> {};
class HostileMarketPlay : public testing::TestWithParam<bool> {};
class ShopHubPlay : public testing::TestWithParam<bool> {};
class HostileShopHubPlay : public testing::TestWithParam<bool> {};

TEST_P(MarketPlay, StartsInTheMarketAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "MarketPlay", walkToTheMarket);
}

TEST_P(HostileMarketPlay, StartsInTheMarketAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileMarketPlay", walkToTheMarket);
}

TEST_P(ShopHubPlay, StartsInTheHubAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "ShopHubPlay", walkToTheHub);
}

TEST_P(HostileShopHubPlay, StartsInTheHubAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileShopHubPlay", walkToTheHub);
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, MarketPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileMarketPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, ShopHubPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileShopHubPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
