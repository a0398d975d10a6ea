#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/roletalent/PartnerRoleTalentPane.h"
#include "ui/roletalent/RoleTalentIcon.h"
#include "ui/roletalent/UpLevelRoleTalent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor::test {
namespace {

constexpr int brannoc = 101;

template <class T>
Ref<T> shown(Journey& journey) {
  const auto found = findAll<T>(journey.stage.get());
  return found.empty() ? nullptr : found.back();
}

/// Waits up to `seconds` for the condition; a hostile server may never let it come.
bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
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

/// From the hall by taps: the menu, Heroes, Brannoc, his role-talent tree, its first node and the
/// chain of what its next level takes. A step that does not come leaves play to start where it is.
void walkToTheTree(Journey& journey) {
  journey.wait(0.5);
  const auto menus = findAll<ui::hall::MenuLayer>(journey.stage.get());
  if (menus.empty()) return;
  if (!menus[0]->isOpen()) tapPicture(journey, "hall/menu2");
  if (!tapPicture(journey, "hall/1")) return;
  if (!waitAWhile(journey, 5,
                  [&] { return shown<ui::partner::PartnerListLayer>(journey) != nullptr; })) {
    return;
  }
  journey.wait(0.5);
  if (!tapIfReachable(journey, "Alliance")) return;
  journey.wait(0.5);
  Point at;
  const auto list = shown<ui::partner::PartnerListLayer>(journey);
  if (!list) return;
  for (const auto& cell : list->playerList()->cells()) {
    if (cell->role()->RoleId == brannoc) at = cell->globalBounds().center();
  }
  if (at == Point{}) return;
  journey.stage.tap(at);
  if (!waitAWhile(journey, 5, [&] { return shown<ui::partner::PartnerLayer>(journey) != nullptr; }))
    return;
  journey.wait(1);
  if (!tapPicture(journey, "images/endowment")) return;
  const auto tree = shown<ui::roletalent::PartnerRoleTalentPane>(journey);
  if (!tree) return;
  journey.stage.tap(tree->nodes()[0]->icon());
  journey.wait(0.5);
  const auto popUp = shown<ui::roletalent::UpLevelRoleTalent>(journey);
  if (!popUp) return;
  for (const auto& button : findAll<GameButton>(popUp)) {
    if (button->label() == "Show materials" && button->isEnabled()) journey.stage.tap(button);
  }
  journey.wait(1);
}

void playOnTheTree(bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            // Back to the hall, and so to the tree again, this often.
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToTheTree(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on the veteran's role-talent tree, with a node's pop-up and its chain
/// open: raises, materials drilled into, talent stones and drop levels a tap away. The hostile
/// suite plays it against a sandbox that misbehaves from the first entry on.
class RoleTalentPlay : public testing::TestWithParam<bool> {};
class HostileRoleTalentPlay : public testing::TestWithParam<bool> {};

TEST_P(RoleTalentPlay, StartsOnTheTreeAndFindsNoFaultAndAlwaysAWayBack) {
  playOnTheTree(false, "RoleTalentPlay");
}

TEST_P(HostileRoleTalentPlay, StartsOnTheTreeAndSurvivesAndAlwaysFindsAWayBack) {
  playOnTheTree(true, "HostileRoleTalentPlay");
}

INSTANTIATE_TEST_SUITE_P(AsVeteran, RoleTalentPlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsVeteran, HostileRoleTalentPlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });

}  // namespace
}  // namespace pelor::test
