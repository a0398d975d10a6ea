#include <vector>

#include <gtest/gtest.h>

#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "tests/support/journey/GuideSteps.h"
#include "tests/support/journey/TownWalk.h"

namespace pelor::test {
namespace {

constexpr int mapOfTheRealm = 13;
constexpr int caravanMaster = 17;
constexpr int stoneSage = 21;

/// The level from which every feature of the town is open.
constexpr int everyFeatureLevel = 20;

void openEveryFeature(sandbox::Character& character) {
  character.player->Level = everyFeatureLevel;
}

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
  const std::vector<int> steps{80, 133, 134, 135, 79, 82};
  startGuide(steps);
  playThrough(steps);
}

TEST_F(GuideSteps, TheCaravanMasterLeadsToTheExpeditionsShop) {
  const std::vector<int> steps{92, 83};
  startGuide(steps);
  ASSERT_TRUE(visitNpc(*this, caravanMaster));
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

}  // namespace
}  // namespace pelor::test
