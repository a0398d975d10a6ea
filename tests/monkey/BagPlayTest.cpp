#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// What the bag holds for play: an urn to sell, an elixir to give a hero, the spice and glass of a
/// recipe, junk and a voucher.
constexpr std::pair<int, int> goods[] = {{2, 1}, {22, 4}, {80, 2}, {81, 2}, {10, 3}, {270, 1}};

/// Brannoc, whom both players hold, his soul stones, the items of an awakening and his relic.
constexpr int brannoc = 101;
constexpr int brannocStones = 3101;
constexpr int awakeningItem = 400;
constexpr int brannocRelic = 3201;

/// What the hero list offers Brannoc: his evolution and star steps, the star that his next step
/// makes, or his awakening.
enum class Growth { evolution, star, awakening };

Growth growthOf(std::uint64_t seed) {
  return static_cast<Growth>(seed / 3 % 3);
}

/// Whether the client holds Brannoc as the growth wants him. The client learns a hero's star and
/// quality only as it enters.
bool isReady(Growth growth) {
  const auto roles = Global::roleMgr();
  const auto hero = roles ? roles->getRoleById(brannoc) : nullptr;
  if (!hero) return true;
  if (growth == Growth::star) return hero->StarLevel == 4 && hero->StarExp == 10;
  return hero->isawaken() || (hero->Level >= 90 && hero->StarLevel >= 5 && hero->quality() >= 11);
}

/// Play that starts again before an entry has no player to give them to. For the hero list,
/// Brannoc also wears all his items, ready to evolve, and has the stones of a few star steps, or
/// stands a step short of his fifth star, or meets every condition of his awakening, with the
/// silver and items that each costs; then the player enters again, for the client to see him so.
void fillTheBag(Journey& journey, bool forHeroes, Growth growth) {
  if (!journey.isInGame()) return;
  try {
    auto& server = *journey.sandbox.game;
    for (const auto& [item, count] : goods)
      server.act("heroes.give", {std::to_string(item), std::to_string(count)});
    if (!forHeroes) return;
    if (growth == Growth::evolution) {
      server.act("heroes.fill", {std::to_string(brannoc)});
      server.act("heroes.give", {std::to_string(brannocStones), "12"});
      return;
    }
    if (isReady(growth)) return;
    server.act("heroes.wealth", {"200000", "2000"});
    if (growth == Growth::star) {
      server.act("heroes.set", {std::to_string(brannoc), "90", "4", "10", "11"});
    } else {
      server.act("heroes.set", {std::to_string(brannoc), "90", "5", "0", "11"});
      server.act("heroes.give", {std::to_string(awakeningItem), "20"});
      server.act("heroes.give", {std::to_string(brannocRelic), "60"});
    }
    journey.quit();
    journey.reachLogin();
    journey.tapPicture("images/enter_game");
    journey.waitForGame();
  } catch (const Error&) {
    // The client shows the game, but since a cut link no character has entered again; or a
    // hostile server keeps the player from entering, and play starts where it is.
  }
}

/// From the hall by taps: the menu switch, if the menu is closed, then the window's button. A
/// step that does not come leaves play to start where it is.
void walkToMenuWindow(Journey& journey, int window) {
  journey.wait(0.5);
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != "hall/menu2") continue;
    journey.stage.tap(button);
    journey.wait(0.5);
    break;
  }
  const auto menus = findAll<ui::hall::MenuLayer>(journey.stage.get());
  if (menus.empty()) return;
  for (const auto& button : menus.front()->buttons()) {
    if (button->windId() != window) continue;
    journey.stage.tap(button);
    journey.wait(1);
    return;
  }
}

/// From the hero list by a tap: Brannoc's window, with his star and awakening.
void openBrannoc(Journey& journey) {
  if (findAll<ui::partner::PartnerListLayer>(journey.stage.get()).empty()) return;
  tapIfReachable(journey, "Alliance");
  journey.wait(0.5);
  // The tab's tap and the wait may have closed the list: a hostile server cuts the link.
  const auto lists = findAll<ui::partner::PartnerListLayer>(journey.stage.get());
  if (lists.empty() || !lists.front()->playerList()) return;
  for (const auto& cell : lists.front()->playerList()->cells()) {
    if (!cell->role() || cell->role()->RoleId != brannoc) continue;
    journey.stage.tap(cell->globalBounds().center());
    journey.wait(1);
    return;
  }
}

void playFromTheMenu(bool hostile, bool newcomer, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    constexpr int windows[] = {WindowIds::WINDOW_LIFE, WindowIds::WINDOW_BAGLAYER,
                               WindowIds::WINDOW_PARTNERLIST};
    const int window = windows[seed % 3];
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, window, seed] {
                              const bool heroes = window == WindowIds::WINDOW_PARTNERLIST;
                              fillTheBag(journey, heroes, growthOf(seed));
                              walkToMenuWindow(journey, window);
                              if (heroes && growthOf(seed) != Growth::evolution)
                                openBrannoc(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts, through the hall menu and with goods in the bag, in the bag (seeds of
/// 1, 4, 7...: its goods sold, used, given to heroes and crafted, their tooltips and the
/// equipment's), in the hero list (2, 5, 8...: the heroes' growth, with Brannoc ready to evolve
/// and to take star steps, a step short of a new star, or ready to awaken, by turns of the seed,
/// their spells and awakening) or at the life stones (3, 6, 9...: worn, fed, won and bought in
/// their shop). The hostile suite plays them against a sandbox that misbehaves from the first
/// entry on.
class BagPlay : public testing::TestWithParam<bool> {};
class HostileBagPlay : public testing::TestWithParam<bool> {};

TEST_P(BagPlay, StartsInTheBagOrTheHeroListAndFindsNoFaultAndAlwaysAWayBack) {
  playFromTheMenu(false, GetParam(), "BagPlay");
}

TEST_P(HostileBagPlay, StartsInTheBagOrTheHeroListAndSurvivesAndAlwaysFindsAWayBack) {
  playFromTheMenu(true, GetParam(), "HostileBagPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, BagPlay, testing::Values(false, true), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileBagPlay, testing::Values(false), nameOf);

}  // namespace
}  // namespace pelor::test
