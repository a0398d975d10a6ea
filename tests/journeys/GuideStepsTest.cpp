/*
 * Plays further runs of guide steps in the sandbox and, in several tests, checks what they left
 * behind: requests heard by the server, a hero's quality, the gold spent, the windows open. The
 * step list goes to startGuide or startVeteranGuide first and to playThrough last, with the menu,
 * a visit or a change of city in between. Checks on the outcome follow playThrough, while those on
 * a passing moment sit in the atStep and between hooks.
 */
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/GuideSteps.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/guide/HelpManager.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/prompts/UpgradeQuality.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr int recruiterHale = 48;
constexpr int stoneSage = 21;
constexpr int mapOfTheRealm = 13;
constexpr int wayfarer = 30;
constexpr int caravanMaster = 17;
constexpr int towerWarden = 20;

TEST_F(GuideSteps, TheTownsControlsLeadFromTheMenuToTheTasksTheEldersAndTheMapsScout) {
  const std::vector<int> steps{24, 43, 44, 73, 23, 13, 29, 78};
  startGuide(steps);
  playThrough(steps);
  // The level window is awaited rather than checked at once, since it may still be on its way when
  // the last step, 78, has been played.
  waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_LEVELLAYER); });
}

TEST_F(GuideSteps, TheHeroesLeadFromTheMenuToAHerosSpellsAndTalents) {
  const std::vector<int> steps{25, 125, 70, 71, 72, 126, 136, 137, 138, 139};
  startVeteranGuide(steps);
  // The run begins at 25, with no step 24 before it as in the lists that start from the closed
  // menu, so the test opens the menu itself.
  openMenu();
  playThrough(steps);
}

TEST_F(GuideSteps, TheHeroWindowLeadsThroughItsSixSlotsToTheQualityRise) {
  const std::vector<int> steps{25, 125, 27, 28, 37, 38, 39, 40, 49, 50, 51, 52, 53, 54, 55, 56};
  startVeteranGuide(steps);
  openMenu();
  playThrough(steps);
  // Each slot's tooltip put on what it shows, and the full slots made the rise.
  EXPECT_EQ(sandbox.game->visit().heard<sandbox::request::EquipEquipment>(), 6);
  // The quality is read from the open window's own record. Exactly one such window must be there,
  // or front could be a different one.
  const auto windows = findAll<ui::partner::PartnerLayer>(stage.get());
  ASSERT_EQ(windows.size(), 1U);
  // The hero listed first, the veteran's Aldous, was of quality 11.
  EXPECT_EQ(windows.front()->record()->role->QualityLevel, 12);
  // The notice of the rise must be gone too once the last step, 56, has been played.
  EXPECT_THAT(findAll<ui::prompts::UpgradeQuality>(stage.get()), testing::IsEmpty());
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

TEST_F(GuideSteps, TheRecruitersGoldSummonsLeadsThroughItsRevealsAndASecondSummons) {
  const std::vector<int> steps{120, 10, 11, 20, 65};
  startGuide(steps, [](sandbox::Character& character) { character.player->Gold = 1000; });
  // The first gold summons is free and guided; the second, paid for, the player makes unguided,
  // and its new hero is the next step. The guided one tells of its silver as any gold summons does,
  // before the new hero comes.
  bool toldOfSilver = false;
  // With three steps in seen, which are 120, 10 and 11, the line about the silver must already
  // have been noticed by the between hook.
  atStep = [&](const ui::guide::GuidePane&) {
    if (seen.size() == 3) {
      EXPECT_TRUE(toldOfSilver) << "no word of the silver before the hero";
    }
  };
  between = [&] {
    // The flag stays set once the line has been seen, because the message may be gone by the time
    // atStep looks at it.
    if (shows("You also receive 1000 silver.")) toldOfSilver = true;
    const auto windows = findAll<ui::gamble::GamebleParter>(stage.get());
    // Holds the second summons back until step 20 is the latest one seen, the summons window is on
    // stage and no reveal is running in it.
    if (seen.empty() || seen.back() != 20 || windows.empty() || windows.front()->reveal()) return;
    for (const auto& cell : findAll<ui::gamble::ButtonCell>(windows.front())) {
      // Takes the cell whose option has the argument 2, and only while its button is enabled.
      if (cell->option() && cell->option()->arg() == 2 && cell->button()->isEnabled())
        tap(cell->button());
    }
  };
  ASSERT_TRUE(visitNpc(*this, recruiterHale));
  playThrough(steps);
  // Only the second summons is paid for, which leaves 712. A further one at the same price would
  // leave 424, so this also shows that the hook did not buy twice.
  EXPECT_EQ(player()->Gold, 1000 - 288);
}

TEST_F(GuideSteps, TheArenaMasterLeadsToTheArenaAndItsShop) {
  const std::vector<int> steps{91, 81, 57};
  startGuide(steps);
  playThrough(steps);
}

// After a fight left from Lanternport the town comes back there; the guide's walks to Brightwater's
// townsmen still end at them, not at the road between the two quarters.
TEST_F(GuideSteps, TheWalkToTheArenaMasterLeadsFromLanternport) {
  const std::vector<int> steps{91, 81, 57};
  startGuide(steps);
  // The move is made after the guide has started, so the first step has to be found from the other
  // city.
  Global::sceneMgr()->handle_SceneInfoCity(SceneManager::kOtherCity);
  // Changing the city takes time: the run goes on only when the town is back and the guide shows a
  // step again.
  waitUntil([&] { return inTown() && step(); });
  playThrough(steps);
  // The walk must have ended in the main city, which shows that it really crossed over from the
  // other one.
  EXPECT_EQ(Global::sceneMgr()->hallSceneId(), SceneManager::kMainCity);
}

TEST_F(GuideSteps, TheWalkToTheMapsScoutLeadsFromLanternport) {
  const std::vector<int> steps{78};
  startGuide(steps);
  Global::sceneMgr()->handle_SceneInfoCity(SceneManager::kOtherCity);
  waitUntil([&] { return inTown() && step(); });
  playThrough(steps);
  waitUntil([&] { return windowIsOpen(WindowIds::WINDOW_LEVELLAYER); });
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
  // Index 4, counted from 0, is step 22.
  firstAfterTheFirstWin = 4;
  startGuide(steps, bandStandsReady);
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  playThrough(steps);
}

TEST_F(GuideSteps, TheFirstLevelsUltimateAndNextWaveLeadToTheNewPlayerLevel) {
  const std::vector<int> steps{14, 15, 19, 110, 21, 22, 109};
  // Step 110 comes before 21 here and pushes step 22 on to index 5; step 109 then follows it.
  firstAfterTheFirstWin = 5;
  startGuide(steps, bandStandsReady);
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  playThrough(steps);
}

TEST_F(GuideSteps, TheWayfarersTalkIsClosedByItsCornerButton) {
  const std::vector<int> steps{12};
  startGuide(steps);
  // Uses walkToNpc where the other tests use visitNpc. The single step 12 must then close the
  // quest talk, as the check after the run confirms.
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

// The visit is the test's own, so the run consists of step 147 alone.
TEST_F(GuideSteps, TheTowerWardenLeadsToTheTowersFirstLevel) {
  const std::vector<int> steps{147};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, towerWarden));
  playThrough(steps);
}

}  // namespace
}  // namespace pelor::test
