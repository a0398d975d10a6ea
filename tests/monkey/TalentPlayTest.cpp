#include <cstdio>

#include <gtest/gtest.h>

#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/talent/PartnerTalentPane.h"
#include "ui/talent/TalentCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

constexpr int brannoc = 101;

template <class T>
Ref<T> shown(Journey& journey) {
  const auto found = findAll<T>(journey.stage.get());
  return found.empty() ? nullptr : found.back();
}

void tapObject(Journey& journey, const Ref<DisplayObject>& object) {
  journey.stage.tap(object);
  journey.wait(0.3);
}

/// Taps the first button that shows the picture, if one does.
bool tapPicture(Journey& journey, std::string_view path) {
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != path) continue;
    tapObject(journey, button);
    return true;
  }
  return false;
}

/// Waits up to `seconds` for the condition; a hostile server may never let it come.
bool waitAWhile(Journey& journey, double seconds, const std::function<bool()>& condition) {
  for (double waited = 0; waited < seconds; waited += 0.5) {
    if (condition()) return true;
    journey.wait(0.5);
  }
  return condition();
}

/// From the hall by taps: the menu, Heroes, Brannoc, his talents, the first opened if the stones
/// allow, and its practice pane. Each step that does not come leaves play to start where it is.
void walkToTalents(Journey& journey) {
  journey.wait(0.5);
  const auto menus = findAll<ui::hall::MenuLayer>(journey.stage.get());
  if (menus.empty()) return;
  if (!menus[0]->isOpen()) tapPicture(journey, "hall/menu2");
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/1")) return;
  if (!waitAWhile(journey, 5,
                  [&] { return shown<ui::partner::PartnerListLayer>(journey) != nullptr; }))
    return;
  journey.wait(0.5);
  if (!tapIfReachable(journey, "Alliance")) return;
  journey.wait(0.5);
  Point at;
  const auto list = shown<ui::partner::PartnerListLayer>(journey);
  if (!list) return;
  for (const auto& cell : list->playerList()->cells()) {
    if (cell->role() && cell->role()->RoleId == brannoc) at = cell->globalBounds().center();
  }
  if (at == Point{}) return;
  journey.stage.tap(at);
  if (!waitAWhile(journey, 5, [&] { return shown<ui::partner::PartnerLayer>(journey) != nullptr; }))
    return;
  journey.wait(1);
  // A hostile server may have taken the window away meanwhile.
  const auto heroWindow = shown<ui::partner::PartnerLayer>(journey);
  if (!heroWindow) return;
  tapObject(journey, heroWindow->talentButton());
  if (!waitAWhile(journey, 5,
                  [&] { return shown<ui::talent::PartnerTalentPane>(journey) != nullptr; }))
    return;
  journey.wait(0.5);
  const auto cells = findAll<ui::talent::TalentCell>(journey.stage.get());
  if (cells.empty()) return;
  const auto cell = cells[0];
  if (cell->graspButton()) {
    tapObject(journey, cell->graspButton());
    journey.wait(0.5);
    if (!tapIfReachable(journey, "OK")) return;
    const auto hero = Global::roleMgr()->getRoleById(brannoc);
    if (!hero || !waitAWhile(journey, 5, [&] { return !hero->TalentList.empty(); })) return;
    journey.wait(1);
  }
  // The opening redraws the list with new cells.
  const auto redrawn = findAll<ui::talent::TalentCell>(journey.stage.get());
  if (!redrawn.empty()) tapObject(journey, redrawn[0]);
  journey.wait(1);
}

void playOnTalents(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            // The opening fight and the guide would keep play from the heroes.
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            // Back to the hall, and so to the talents again, this often.
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey] { walkToTalents(journey); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts on Brannoc's talents: for the veteran the talent pane and the practice
/// pane, with strengthening, change and the talent stones a tap away; for the newcomer, whose
/// heroes are far below the level that opens a talent, the locked talent pane and the stones. The
/// hostile suite plays it against a sandbox that misbehaves from the first entry on.
class TalentPlay : public testing::TestWithParam<bool> {};
class HostileTalentPlay : public testing::TestWithParam<bool> {};

TEST_P(TalentPlay, StartsOnTheTalentsAndFindsNoFaultAndAlwaysAWayBack) {
  playOnTalents(GetParam(), false, "TalentPlay");
}

TEST_P(HostileTalentPlay, StartsOnTheTalentsAndSurvivesAndAlwaysFindsAWayBack) {
  playOnTalents(GetParam(), true, "HostileTalentPlay");
}

INSTANTIATE_TEST_SUITE_P(AsEither, TalentPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });
INSTANTIATE_TEST_SUITE_P(AsEither, HostileTalentPlay, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newcomer" : "Veteran"; });

}  // namespace
}  // namespace pelor::test
