#include <cstdio>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

/// The townsfolk of the invite code, the gift codes, the bug report, the strategy guide, the
/// newbie book, the messages and the quest ledger.
constexpr int townsfolk[] = {40, 41, 42, 43, 44, 46, 47};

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

/// A walk to where play starts, by taps; the number of the walk picks among several places. A
/// step that does not come leaves play to start where it is. Gives the window walked to.
using Walk = int (*)(Journey& journey, int walk);

/// The hall menu's achievements button, opening the menu first if it is closed; or the head
/// icon's player card and its designations button.
int walkToAchievements(Journey& journey, int walk) {
  journey.wait(0.5);
  if (walk % 2 == 1) {
    const auto headers = findAll<ui::hall::UIHeader>(journey.stage.get());
    if (!headers.empty() && headers.front()->head()) {
      journey.stage.tap(headers.front()->head());
      journey.wait(1);
      tapIfReachable(journey, Lang::Designation());
      journey.wait(1);
    }
    return WindowIds::WINDOW_DESIGNATION_LAYER;
  }
  tapPicture(journey, "hall/menu2");
  if (const auto menus = findAll<ui::hall::MenuLayer>(journey.stage.get()); !menus.empty()) {
    for (const auto& button : menus.front()->buttons()) {
      if (button->windId() != WindowIds::WINDOW_ACHIEVEMENT_LAYER) continue;
      journey.stage.tap(button);
      journey.wait(1);
      break;
    }
  }
  return WindowIds::WINDOW_ACHIEVEMENT_LAYER;
}

/// To a townsperson, in whichever quarter they stand.
int walkToTownsperson(Journey& journey, int walk) {
  const int id = townsfolk[static_cast<std::size_t>(walk) % std::size(townsfolk)];
  journey.wait(1);
  visitNpc(journey, id);
  journey.wait(1);
  const auto townsperson = SheetNPCData::findByPK(id);
  return townsperson ? townsperson->ActionId : 0;
}

/// From the hall's timed events through the fund's row and its detail to the fund.
void openFund(Journey& journey) {
  journey.wait(0.5);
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
    if (!entry || entry->type != Config::RiskCapitalActivity) continue;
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

int walkToFund(Journey& journey, int) {
  openFund(journey);
  return WindowIds::WINDOW_RISKCAPITAL_LAYER;
}

void playFrom(bool newcomer, bool hostile, const char* suite, Walk walk) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    int walks = static_cast<int>(seed);
    std::set<int> wanted;
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .guided = false,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&] { wanted.insert(walk(journey, walks++)); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    // A walk that no longer leads there would leave play to the hall.
    if (!hostile) {
      EXPECT_TRUE(std::ranges::any_of(
          wanted, [&](int window) { return monkey.reachedAtStart().hasWindow(window); }))
          << "seed " << seed;
    }
  }
}

/// Random play that starts at the achievements of the hall menu or at the designations of the
/// player card, by turns: claims, boxes, jumps to other windows and back, the ranking, wearing and
/// taking off.
class AchievementsPlay : public testing::TestWithParam<bool> {};
class HostileAchievementsPlay : public testing::TestWithParam<bool> {};
/// Random play that starts at a townsperson's window, one after the other: the invite code, the
/// gift codes, the bug report, the strategy guide, the newbie book, the messages and the quest
/// ledger.
class TownsfolkWindowsPlay : public testing::TestWithParam<bool> {};
class HostileTownsfolkWindowsPlay : public testing::TestWithParam<bool> {};
/// Random play that starts at the investment fund of the timed events.
class InvestmentFundPlay : public testing::TestWithParam<bool> {};
class HostileInvestmentFundPlay : public testing::TestWithParam<bool> {};

TEST_P(AchievementsPlay, StartsAtTheAchievementsOrTitlesAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "AchievementsPlay", walkToAchievements);
}

TEST_P(HostileAchievementsPlay, StartsAtTheAchievementsOrTitlesAndSurvivesAndFindsAWayBack) {
  playFrom(GetParam(), true, "HostileAchievementsPlay", walkToAchievements);
}

TEST_P(TownsfolkWindowsPlay, StartsAtATownspersonAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "TownsfolkWindowsPlay", walkToTownsperson);
}

TEST_P(HostileTownsfolkWindowsPlay, StartsAtATownspersonAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileTownsfolkWindowsPlay", walkToTownsperson);
}

TEST_P(InvestmentFundPlay, StartsAtTheFundAndFindsNoFaultAndAlwaysAWayBack) {
  playFrom(GetParam(), false, "InvestmentFundPlay", walkToFund);
}

TEST_P(HostileInvestmentFundPlay, StartsAtTheFundAndSurvivesAndAlwaysFindsAWayBack) {
  playFrom(GetParam(), true, "HostileInvestmentFundPlay", walkToFund);
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, AchievementsPlay, testing::Values(false, true), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileAchievementsPlay, testing::Values(false), nameOf);
INSTANTIATE_TEST_SUITE_P(As, TownsfolkWindowsPlay, testing::Values(false, true), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileTownsfolkWindowsPlay, testing::Values(false), nameOf);
INSTANTIATE_TEST_SUITE_P(As, InvestmentFundPlay, testing::Values(false, true), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileInvestmentFundPlay, testing::Values(false), nameOf);

}  // namespace
}  // namespace pelor::test
