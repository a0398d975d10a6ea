/*
 * Plays the guide in the sandbox, one run of step ids for each test. A test lists its ids in
 * order, hands them to startGuide or startVeteranGuide, and later gives the same list to
 * playThrough. What the listed steps do not do themselves, such as a visit to a townsman, is done
 * between those two calls or, while the run goes on, in the between hook. Heroes and items are put
 * in earlier, through the callback of startGuide. The hooks and firstAfterTheFirstWin live in the
 * fixture, so a test sets them before it calls playThrough.
 */
#include <chrono>
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/GuideSteps.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/support/ui/Finder.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/World.h"
#include "ui/bag/BagIcon.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/kingwar/HegemonyLayer.h"
#include "ui/kingwar/KingChampionPane.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

// These ids choose the townsman for visitNpc and are a numbering apart from the steps: the caravan
// master's 17 has nothing to do with step 17 or with hero 17 below.
constexpr int mapOfTheRealm = 13;
constexpr int caravanMaster = 17;
constexpr int recruiter = 48;
constexpr int stoneSage = 21;

/// The level from which every feature of the town is open.
constexpr int everyFeatureLevel = 20;

// Overwrites the level whatever it was. Its signature is that of startGuide's callback, so it can
// be passed by name.
void openEveryFeature(sandbox::Character& character) {
  character.player->Level = everyFeatureLevel;
}

// The ASSERT on the visit ends the test at once if the townsman is not reached, so playThrough
// does not go on to look for steps in a window that never opened.
TEST_F(GuideSteps, TheMapsShortcutLeadsToTheTasksAndItsSwitchToTheFirstEliteLevel) {
  const std::vector<int> steps{35, 61, 47, 66, 117, 118};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  playThrough(steps);
}

TEST_F(GuideSteps, TheChallengeButtonLeadsToTheMinesTheTowerAndTheBoss) {
  const std::vector<int> steps{142, 143, 61, 145, 146, 66, 155, 156, 75};
  startGuide(steps, openEveryFeature);
  playThrough(steps);
}

TEST_F(GuideSteps, TheArenaButtonLeadsToTheLadderAndItsRewards) {
  const std::vector<int> steps{80, 133, 134, 135, 79, 82, 132};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheCaravanMasterLeadsToTheExpeditionsShop) {
  const std::vector<int> steps{92, 83};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, caravanMaster));
  // This tap is the test's own and none of the two listed steps. It follows the visit, and the run
  // is played only after it.
  tapPicture("expedition/burningexp");
  playThrough(steps);
}

TEST_F(GuideSteps, TheStoneSageLeadsToTheFirstStoneSlot) {
  const std::vector<int> steps{151};
  startVeteranGuide(steps);
  ASSERT_TRUE(visitNpc(*this, stoneSage));
  playThrough(steps);
}

TEST_F(GuideSteps, TheMenuLeadsToTheFirstTasksRewards) {
  const std::vector<int> steps{42, 59, 60, 100, 87};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheQuestButtonLeadsToTheElderTwice) {
  const std::vector<int> steps{31, 90, 102, 93};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheMenuOpensAndClosesAsTheStepsGoOn) {
  const std::vector<int> steps{58, 62, 94, 67, 68, 97, 84, 124, 98};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheMenusOtherButtonsLeadOnFromTheSwitchEachTime) {
  const std::vector<int> steps{95, 96, 101, 123, 150, 103, 149, 113, 104};
  startGuide(steps);
  playThrough(steps);
}

// The order of the list counts, not the size of the ids: 131 is followed by 42, and 144 by 67.
TEST_F(GuideSteps, EveryWindowsCloseButtonTakesTheStepsOfItsOwn) {
  const std::vector<int> steps{24, 25, 131, 42, 43, 141, 58, 85, 144, 67, 113, 148, 84, 150, 154};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheQuestButtonsTalksAreClosedInTurn) {
  const std::vector<int> steps{13, 106, 31, 112, 102, 122};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheBagsTooltipLeadsToTheSale) {
  const std::vector<int> steps{24, 113, 114, 38, 40, 50, 52, 54};
  // emplace_back hands back the new element, and writing through that handle fills the record
  // already in the list: nine of item 7.
  startGuide(steps, [](sandbox::Character& character) {
    const auto item = character.player->ItemList.emplace_back(make<ItemDB>());
    item->Id = 7;
    item->Num = 9;
  });
  playThrough(steps);
}

/// The heroes whom the guide points at by their ids.
constexpr int guidedHeroes[] = {6, 9, 10, 17};

// Appends to the roles the character already has without looking for the same id among them, so
// calling it twice would list heroes 6, 9, 10 and 17 twice.
void hireGuidedHeroes(sandbox::Character& character) {
  for (const int roleId : guidedHeroes) character.roles.push_back(sandbox::newHero(roleId));
}

TEST_F(GuideSteps, TheFormationOffersTheGuidedHeroesOneByOne) {
  const std::vector<int> steps{14, 15, 16, 17, 18, 74, 19};
  startGuide(steps, hireGuidedHeroes);
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  playThrough(steps);
}

TEST_F(GuideSteps, TheHeroListLeadsToTheGuidedHeroesAgainAndAgain) {
  const std::vector<int> steps{24, 25, 26, 29, 63, 30, 36, 41, 48, 57, 69};
  startGuide(steps, hireGuidedHeroes);
  playThrough(steps);
}

TEST_F(GuideSteps, AnElixirFromTheBagLeadsToTheGuidedHero) {
  constexpr int minorElixir = 21;
  const std::vector<int> steps{24, 113, 28, 116};
  // startGuide is given a single callback, so this one calls hireGuidedHeroes itself and then adds
  // the three elixirs.
  startGuide(steps, [](sandbox::Character& character) {
    hireGuidedHeroes(character);
    const auto item = character.player->ItemList.emplace_back(make<ItemDB>());
    item->Id = minorElixir;
    item->Num = 3;
  });
  // The elixir is chosen in the bag unguided.
  bool chosen = false;
  // The hook can be called with no bag on stage: findAll then yields nothing and the call has no
  // effect. It holds chosen by reference, so the flag carries over from one call to the next.
  between = [&] {
    // Without this return a later call could find the elixir's icon still on stage and tap it
    // again in the midst of the remaining steps.
    if (chosen) return;
    for (const auto& icon : findAll<ui::bag::BagIcon>(stage.get())) {
      if (icon->item() && icon->item()->Id == minorElixir) {
        tap(icon);
        chosen = true;
        return;
      }
    }
  };
  playThrough(steps);
}

TEST_F(GuideSteps, TheGoldSummonsLeadsThroughItsRevealToTheResult) {
  const std::vector<int> steps{120, 10, 11, 20};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, recruiter));
  playThrough(steps);
}

TEST_F(GuideSteps, TheSilverSummonsRevealTakesTheStepsOfItsOwn) {
  const std::vector<int> steps{119, 7, 65, 9};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, recruiter));
  playThrough(steps);
}

TEST_F(GuideSteps, TheBagsPanelLeadsToTheUseOfAnItemForSale) {
  const std::vector<int> steps{24, 113, 114, 115};
  startGuide(steps, [](sandbox::Character& character) {
    const auto item = character.player->ItemList.emplace_back(make<ItemDB>());
    item->Id = 7;
    item->Num = 3;
  });
  playThrough(steps);
}

TEST_F(GuideSteps, ALevelsSecondUltimateTakesAStepOfItsOwn) {
  // The second waits for an ultimate that can be cast: in the level's next wave.
  const std::vector<int> steps{14, 15, 19, 110, 21, 111, 22};
  // An index into steps, counted from 0: entry 6 is step 22. A step added or dropped before 22
  // moves this number too.
  firstAfterTheFirstWin = 6;
  startGuide(steps, bandStandsReady);
  // Each ultimate's step points at a hero whose ultimate can be cast, not at the one just spent.
  std::vector<bool> pointedAtReady;
  // Leaves every step but 110 and 111 alone, so the list below gets entries for the two ultimates
  // only.
  atStep = [&](const ui::guide::GuidePane& pane) {
    const int action = pane.row()->ActionId;
    if (action != 110 && action != 111) return;
    // The arrow's origin is turned into stage coordinates, to be compared with the icons' global
    // bounds.
    const Point at = pane.arrow()->localToGlobal({0, 0});
    // Becomes true if one icon is both under the arrow and armed. An armed hero elsewhere does not
    // count, nor does a spent one under the arrow.
    bool ready = false;
    for (const auto& icon : findAll<ui::combat::PlayerSpellIcon>(stage.get()))
      ready = ready || (icon->globalBounds().contains(at) && icon->isArmed());
    pointedAtReady.push_back(ready);
  };
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  playThrough(steps);
  // ElementsAre fixes the length as well as the values, so a missing entry for 110 or 111 fails
  // here just as an arrow at a spent hero does.
  EXPECT_THAT(pointedAtReady, testing::ElementsAre(true, true));
}

TEST_F(GuideSteps, TheKingWarsTierRewardsAreClosedByTheirButton) {
  // During the knockout, in January 2030, in the device's zone as the sandbox reckons it.
  using namespace std::chrono;
  constexpr std::int64_t zoneOffset = 2 * 3'600'000;
  runtime.clock().setUtcOffsetMillis(zoneOffset);
  // Noon on 24 January in local time, written with sys_days as if it were UTC; the next statement
  // corrects for the zone.
  const auto local = sys_days(year(2030) / January / 24) + hours(12);
  // Taking off the zone's 7,200,000 milliseconds turns local noon into 10:00 UTC for the wall
  // clock, and the offset set above brings it back to noon. Both are set before the guide starts.
  runtime.clock().setWallMillis(duration_cast<milliseconds>(local.time_since_epoch()).count() -
                                zoneOffset);
  const std::vector<int> steps{135};
  startVeteranGuide(steps);
  sandbox.game->act("kingwar.qualify", {});
  // The way to the bracket is taken unguided.
  for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
    if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
  }
  // Each window is awaited by its type on the stage and then given half a second more, so that the
  // next tap does not fall in the very moment the layer appears.
  waitUntil([&] { return !findAll<ui::pvp::EnterLayer>(stage.get()).empty(); });
  wait(0.5);
  tapPicture("images/kingcombat");
  waitUntil([&] { return !findAll<ui::kingwar::KingChampionPane>(stage.get()).empty(); });
  wait(0.5);
  tap(findAll<ui::kingwar::KingChampionPane>(stage.get()).front()->closeButton());
  wait(0.5);
  const auto war = findAll<ui::kingwar::KingCombatLayer>(stage.get());
  // Calling front on an empty list is undefined, so the test ends here if the layer is not on
  // stage.
  ASSERT_FALSE(war.empty());
  tap(war.front()->actionButton());
  waitUntil([&] { return !findAll<ui::kingwar::HegemonyLayer>(stage.get()).empty(); });
  wait(0.5);
  // Found by its label and tapped by the test; only then is step 135, the whole of this run,
  // played.
  tap("Tier rewards");
  playThrough(steps);
}

}  // namespace
}  // namespace pelor::test
