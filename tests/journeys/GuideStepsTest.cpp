#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/records/Player.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/journey/GuidedJourney.h"
#include "ui/guide/HelpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAreArray;

/// A guide of the test's own, in place of the world's, followed from the town by a newcomer who
/// starts it afresh: each step's control must be offered by the screen that shows it, and the tap
/// on the pointer must lead on to the next one.
class GuideSteps : public testing::Test, public GuidedJourney {
 protected:
  GuideSteps() { sandbox.game->world.introducesNewcomers = false; }

  void goOn() override {}

  /// One step for each action, in this order, after the five ultimates of the opening fight, which
  /// the game counts as done once a player is in town. A step whose control was offered before it
  /// came due is shown as the one before it is tapped.
  void startGuide(const std::vector<int>& actions) {
    enterAsNewcomer();
    // The same newcomer, who has done none of these steps yet, once the game data is in.
    quit();
    for (const auto& [key, character] : sandbox.game->world.characters)
      character->player->NewbieGuideStep = 0;
    reachLogin();
    sheet_.emplace(rowsFor(actions));
    tapPicture("images/enter_game");
    waitForGame();
    waitUntil([&] { return inTown(); });
  }

  /// A veteran, for whom every feature is open, who is set back to the start of these steps once in
  /// town: the controls that the town offered on entry count as passed, and the steps begin with
  /// the controls that are offered afterwards.
  void startVeteranGuide(const std::vector<int>& actions) {
    enterAsVeteran();
    waitUntil([&] { return inTown(); });
    wait(1);
    sheet_.emplace(rowsFor(actions));
    player()->NewbieGuideStep = openingSteps;
  }

  std::vector<SheetHelpData> rowsFor(const std::vector<int>& actions) {
    std::vector<SheetHelpData> rows;
    for (int ultimate = 1; ultimate <= openingSteps; ++ultimate)
      rows.push_back({.ID = ultimate, .ActionId = ultimate});
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const int id = openingSteps + static_cast<int>(i) + 1;
      rows.push_back({.ID = id,
                      .ActionId = actions[i],
                      .SucceedingId = i + 1 < actions.size() ? actions[i + 1] : 0,
                      .Desc = "Step " + std::to_string(id),
                      .DescX = 240,
                      .DescY = 150});
    }
    return rows;
  }

  /// Opens the town's menu as a player does, without a step.
  void openMenu() {
    tapPicture("hall/menu2");
    wait(0.5);
  }

  static constexpr int openingSteps = 5;

  /// The steps of the test's own that are done.
  int stepsDone() const { return player()->NewbieGuideStep - openingSteps; }

 private:
  std::optional<ReplacedSheet> sheet_;
};

TEST_F(GuideSteps, TheTownsControlsLeadFromTheMenuToTheTasksTheEldersAndTheRecruiters) {
  const std::vector<int> steps{24, 43, 44, 73, 23, 13, 29, 78};
  startGuide(steps);
  followUntil([&] { return stepsDone() == static_cast<int>(steps.size()); });
  EXPECT_THAT(seen, ElementsAreArray(steps));
  waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER); });
}

TEST_F(GuideSteps, TheHeroesLeadFromTheMenuToAHerosSpellsAndTalents) {
  const std::vector<int> steps{25, 125, 70, 71, 72, 126, 136, 137, 138, 139};
  startVeteranGuide(steps);
  openMenu();
  followUntil([&] { return stepsDone() == static_cast<int>(steps.size()); });
  EXPECT_THAT(seen, ElementsAreArray(steps));
}

}  // namespace
}  // namespace pelor::test
