#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/fate/RoleFateLayer.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

constexpr int brannoc = 101;

template <class T>
Ref<T> shownOnStage(Journey& journey) {
  const auto found = findAll<T>(journey.stage.get());
  return found.empty() ? nullptr : found.back();
}

/// Lets time pass until the condition holds, for up to `seconds`: a hostile server may never let
/// it come.
bool comesWithin(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; !condition(); waited += 0.5) {
    if (waited >= seconds) return false;
    journey.wait(0.5);
  }
  return true;
}

bool tapButtonOf(Journey& journey, std::string_view picture) {
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != picture) continue;
    journey.stage.tap(button);
    journey.wait(0.5);
    return true;
  }
  return false;
}

/// From the hall by taps: the menu, Heroes, Brannoc and his fate button. Each step that does not
/// come leaves play to start where it is.
void walkToFates(Journey& journey) {
  journey.wait(0.5);
  const auto menus = findAll<ui::hall::MenuLayer>(journey.stage.get());
  if (menus.empty()) return;
  if (!menus[0]->isOpen()) tapButtonOf(journey, "hall/menu2");
  if (!tapButtonOf(journey, "hall/1")) return;
  if (!comesWithin(journey, 5,
                   [&] { return shownOnStage<ui::partner::PartnerListLayer>(journey) != nullptr; }))
    return;
  journey.wait(0.5);
  if (!tapIfReachable(journey, "Alliance")) return;
  journey.wait(0.5);
  const auto list = shownOnStage<ui::partner::PartnerListLayer>(journey);
  if (!list) return;
  for (const auto& cell : list->playerList()->cells()) {
    if (cell->role()->RoleId != brannoc) continue;
    journey.stage.tap(cell->globalBounds().center());
    break;
  }
  if (!comesWithin(journey, 5,
                   [&] { return shownOnStage<ui::partner::PartnerLayer>(journey) != nullptr; }))
    return;
  journey.wait(1);
  tapButtonOf(journey, "images/fate_btn");
  comesWithin(journey, 5,
              [&] { return shownOnStage<ui::fate::RoleFateLayer>(journey) != nullptr; });
  journey.wait(0.5);
}

void playOnFates(bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            // Back to the hall, and so to the fates again, this often.
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToFates(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the fate window on Brannoc: binds, releases, the question of a
/// partner held by another hero and the bonuses of a pair are a tap away. The hostile suite plays
/// it against a sandbox that misbehaves from the first entry on.
class FatePlay : public testing::TestWithParam<bool> {};
class HostileFatePlay : public testing::TestWithParam<bool> {};

TEST_P(FatePlay, StartsOnTheFatesAndFindsNoFaultAndAlwaysAWayBack) {
  playOnFates(false, "FatePlay");
}

TEST_P(HostileFatePlay, StartsOnTheFatesAndSurvivesAndAlwaysFindsAWayBack) {
  playOnFates(true, "HostileFatePlay");
}

// The veteran alone: a newcomer's first minutes are the opening fight and the guide's steps.
INSTANTIATE_TEST_SUITE_P(AsVeteran, FatePlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsVeteran, HostileFatePlay, testing::Values(false),
                         [](const auto&) { return "Veteran"; });

}  // namespace
}  // namespace pelor::test
