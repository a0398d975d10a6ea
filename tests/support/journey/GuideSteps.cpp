/*
 * Runs a guide made of the test's own rows by swapping the help sheet and setting the player's
 * step back to the end of the opening. The swap lasts as long as the fixture or until the next
 * start. Afterwards the inherited follow loop taps through the steps, and progress is read from
 * the player's step number and from the actions noted in seen.
 */
#include "tests/support/journey/GuideSteps.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/World.h"

namespace pelor::test {

using testing::ElementsAreArray;

GuideSteps::GuideSteps() {
  // GuidedJourney's constructor has run by now and switched this on; here it is switched off
  // again.
  sandbox.game->world.introducesNewcomers = false;
}

void GuideSteps::goOn() {
  if (between) between();
  GuidedJourney::goOn();
}

void GuideSteps::onStep(const ui::guide::GuidePane& pane) {
  if (atStep) atStep(pane);
}

void GuideSteps::startGuide(const std::vector<int>& actions,
                            const std::function<void(sandbox::Character&)>& prepare) {
  enterAsNewcomer();
  // The same newcomer, who has done none of these steps yet, once the game data is in.
  quit();
  // Done while the client is gone, so that it reads the changed records when it logs in again.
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

void GuideSteps::startVeteranGuide(const std::vector<int>& actions) {
  enterAsVeteran();
  waitUntil([&] { return inTown(); });
  wait(1);
  // Swapped only once the veteran is in town, and before the step is set back, so that the step
  // number is met by the new rows.
  sheet_.emplace(rowsFor(actions));
  player()->NewbieGuideStep = openingSteps;
}

std::vector<SheetHelpData> GuideSteps::rowsFor(const std::vector<int>& actions) const {
  std::vector<SheetHelpData> rows;
  for (int done = 1; done <= openingSteps; ++done) rows.push_back({.ID = done, .ActionId = done});
  for (std::size_t i = 0; i < actions.size(); ++i) {
    // With six opening steps, actions {40, 41} become rows 7 and 8. SucceedingId holds the next
    // action, not the next row's ID: row 7 gets 41, and the last row gets 0.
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

void GuideSteps::bandStandsReady(sandbox::Character& character) {
  auto& lineUps = character.player->CombatConfig;
  lineUps.resize(Enums::CombatConfigType_Level + 1);
  lineUps[Enums::CombatConfigType_Level] = make<CombatConfigDB>();
  for (const auto& hero : character.roles)
    lineUps[Enums::CombatConfigType_Level]->EnabledRoles.push_back(hero->RoleId);
}

void GuideSteps::openMenu() {
  tapPicture("hall/menu2");
  wait(0.5);
}

void GuideSteps::playThrough(const std::vector<int>& steps) {
  constexpr int longestTicks = 3000;
  const int all = static_cast<int>(steps.size());
  // At 0.1 seconds a tick this gives up after 300 seconds of virtual time, and the check below
  // then fails with the texts on screen.
  for (int tick = 0; tick < longestTicks && stepsDone() < all; ++tick) {
    follow();
    wait(0.1);
  }
  EXPECT_EQ(stepsDone(), all) << join(visibleTexts(), " | ");
  // Compares the whole list in order. Since follow notes an action once for each time in a row,
  // steps that repeat an action back to back would not match.
  EXPECT_THAT(seen, ElementsAreArray(steps));
}

int GuideSteps::stepsDone() const {
  return player()->NewbieGuideStep - openingSteps;
}

}  // namespace pelor::test
