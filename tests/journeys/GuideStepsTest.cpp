#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/journey/GuidedJourney.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/guide/HelpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAreArray;

constexpr int stoneSage = 21;
constexpr int mapOfTheRealm = 13;
constexpr int wayfarer = 30;
constexpr int caravanMaster = 17;
constexpr int towerWarden = 20;

/// A guide of the test's own, in place of the world's, followed from the town by a newcomer who
/// starts it afresh: each step's control must be offered by the screen that shows it, and the tap
/// on the pointer must lead on to the next one.
class GuideSteps : public testing::Test, public GuidedJourney {
 protected:
  GuideSteps() { sandbox.game->world.introducesNewcomers = false; }

  /// The steps from this one on follow the first level's win, which counts those before as done.
  std::size_t firstAfterTheFirstWin = 1000;

  /// What the player does unguided between two steps; in a fight, go on to the next wave.
  void goOn() override {
    if (between) between();
    GuidedJourney::goOn();
  }
  std::function<void()> between;

  /// One step for each action, in this order, after those of the opening. A step whose control was
  /// offered before it came due is shown as the one before it is tapped.
  void startGuide(const std::vector<int>& actions,
                  const std::function<void(sandbox::Character&)>& prepare = nullptr) {
    enterAsNewcomer();
    // The same newcomer, who has done none of these steps yet, once the game data is in.
    quit();
    for (const auto& [key, character] : sandbox.game->world.characters) {
      character->player->NewbieGuideStep = openingSteps;
      if (prepare) prepare(*character);
    }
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
    for (int done = 1; done <= openingSteps; ++done) rows.push_back({.ID = done, .ActionId = done});
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const int id = openingSteps + static_cast<int>(i) + 1;
      rows.push_back({.ID = id,
                      .ActionId = actions[i],
                      .SucceedingId = i + 1 < actions.size() ? actions[i + 1] : 0,
                      .Desc = "Step " + std::to_string(id),
                      .LevelId = i >= firstAfterTheFirstWin ? 1 : 0,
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

  /// The ultimates of the opening fight and the town's first summons, done before any of the
  /// test's own, so that no story dialogue comes between them.
  static constexpr int openingSteps = 6;

  /// Follows the guide through all of these steps, with the fights that they lead to, and checks
  /// that each showed in turn.
  void playThrough(const std::vector<int>& steps) {
    constexpr int longestTicks = 3000;
    const int all = static_cast<int>(steps.size());
    for (int tick = 0; tick < longestTicks && stepsDone() < all; ++tick) {
      follow();
      wait(0.1);
    }
    EXPECT_EQ(stepsDone(), all) << join(visibleTexts(), " | ");
    EXPECT_THAT(seen, ElementsAreArray(steps));
  }

  /// The steps of the test's own that are done.
  int stepsDone() const { return player()->NewbieGuideStep - openingSteps; }

 private:
  std::optional<ReplacedSheet> sheet_;
};

TEST_F(GuideSteps, TheTownsControlsLeadFromTheMenuToTheTasksTheEldersAndTheRecruiters) {
  const std::vector<int> steps{24, 43, 44, 73, 23, 13, 29, 78};
  startGuide(steps);
  playThrough(steps);
  waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER); });
}

TEST_F(GuideSteps, TheHeroesLeadFromTheMenuToAHerosSpellsAndTalents) {
  const std::vector<int> steps{25, 125, 70, 71, 72, 126, 136, 137, 138, 139};
  startVeteranGuide(steps);
  openMenu();
  playThrough(steps);
}

TEST_F(GuideSteps, TheMenuLeadsToTheMountAndFeedsIt) {
  const std::vector<int> steps{85, 86, 30};
  startVeteranGuide(steps);
  openMenu();
  playThrough(steps);
}

TEST_F(GuideSteps, TheMenuLeadsToTheBagAndTheGuidedItemsPanel) {
  const std::vector<int> steps{24, 113, 114, 28};
  startGuide(steps, [](sandbox::Character& character) {
    const auto item = character.player->ItemList.emplace_back(make<ItemDB>());
    item->Id = 7;
    item->Num = 3;
  });
  playThrough(steps);
}

TEST_F(GuideSteps, TheArenaMasterLeadsToTheArenaAndItsShop) {
  const std::vector<int> steps{91, 81, 57};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheStoneSageLeadsToTheLifeStonesAndTheirGamble) {
  const std::vector<int> steps{152, 153};
  startVeteranGuide(steps);
  ASSERT_TRUE(visitNpc(*this, stoneSage));
  playThrough(steps);
}

TEST_F(GuideSteps, TheTownsEventButtonsLeadToTheTrialsAndTheDailyQuests) {
  const std::vector<int> steps{88, 89, 41, 107, 108};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheMapLeadsToTheFirstLevelItsFightAndBackToTheMap) {
  const std::vector<int> steps{14, 15, 19, 21, 22};
  firstAfterTheFirstWin = 4;
  // The band stands ready: the line-up is no step of these.
  startGuide(steps, [](sandbox::Character& character) {
    auto& lineUps = character.player->CombatConfig;
    lineUps.resize(Enums::CombatConfigType_Level + 1);
    lineUps[Enums::CombatConfigType_Level] = make<CombatConfigDB>();
    for (const auto& hero : character.roles)
      lineUps[Enums::CombatConfigType_Level]->EnabledRoles.push_back(hero->RoleId);
  });
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  playThrough(steps);
}

TEST_F(GuideSteps, TheWayfarersTalkIsClosedByItsCornerButton) {
  const std::vector<int> steps{12};
  startGuide(steps);
  ASSERT_TRUE(walkToNpc(*this, wayfarer));
  playThrough(steps);
  EXPECT_FALSE(windowIsOpen(WindowIds::WINDOW_QUESTTALK));
}

TEST_F(GuideSteps, TheCaravanMasterLeadsToTheTimeRift) {
  const std::vector<int> steps{133};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, caravanMaster));
  playThrough(steps);
}

TEST_F(GuideSteps, TheTowerWardenLeadsToTheTowersFirstLevel) {
  const std::vector<int> steps{147};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, towerWarden));
  playThrough(steps);
}

}  // namespace
}  // namespace pelor::test
