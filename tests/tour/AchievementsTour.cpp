/*
 * Each test enters the game with chosen achievement points and opened boxes, opens the
 * achievements window, taps its way to one state and takes a picture of it. Where a tap sends a
 * request, the test takes it from the fake server and replies itself, then advances the clock so
 * that the result is on screen before the picture.
 */
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/achievement/AchievementCell.h"
#include "ui/achievement/AchievementLayer.h"
#include "ui/achievement/BoxMc.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::achievement::AchievementLayer;

/// The achievements of the sample world, with a box to open, its tooltips and the ranking.
class AchievementsTour : public Tour {
 protected:
  AchievementsTour() {
    WindowTable::provide<AchievementLayer>(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
  }

  static Ref<IntInt> pair(int id, int progress) {
    return record<IntInt>([&](IntInt& pair) {
      pair.iVal1 = id;
      pair.iVal2 = progress;
    });
  }

  // The points and the box count go into the player record before enter, and the achievement rows
  // are pushed before the window opens, so it first shows with all its data in place.
  void openWith(int points, int boxesOpen) {
    const auto record = newPlayer();
    record->AchievementsPoint = points;
    record->AchievementsBoxId = boxesOpen;
    enter(record);
    server.push().UpdateAchievements({pair(101, 5), pair(102, 5), pair(103, 4), pair(104, 0),
                                      pair(105, 2), pair(201, 1), pair(301, 7), pair(401, 0),
                                      pair(402, 3), pair(501, 0)});
    windows()->open(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
    advance(1.5);
  }

  // Throws if the window is not open, so call it after openWith.
  Ref<AchievementLayer> layer() const { return findAll<AchievementLayer>(frame).at(0); }
};

TEST_P(AchievementsTour, FirstTab) {
  openWith(150, 0);
  picture("achievements-growth");
}

// The claim of a row that grants a designation: the pop-up names it under its line, over the
// rewards.
TEST_P(AchievementsTour, AClaimThatGrantsADesignation) {
  openWith(150, 0);
  tap(Lang::AchievementType3());
  advance(1);
  // Picks the first button of the first row found on the tab, so the picture depends on which row
  // comes first there.
  tap(findAll<GameImageButton>(findAll<ui::achievement::AchievementCell>(frame).at(0)).at(0));
  server.take<request::GetAchievementTaskReward>().reply(0);
  advance(1);
  picture("achievements-claimed-with-a-designation");
}

TEST_P(AchievementsTour, TrialsTab) {
  openWith(150, 0);
  tap("Trials");
  advance(1);
  picture("achievements-trials");
}

TEST_P(AchievementsTour, NextBoxes) {
  openWith(250, 1);
  tap(layer()->box());
  advance(1);
  picture("achievements-next-boxes");
}

TEST_P(AchievementsTour, BoxOpened) {
  openWith(150, 0);
  tap(layer()->box());
  server.take<request::OpenAchievementBox>().reply(0);
  // Its bonuses rise from the box, one line after another, each slowly enough to be read.
  advance(1.5);
  picture("achievements-box-opened");
}

TEST_P(AchievementsTour, Bonus) {
  openWith(700, 3);
  tap(Lang::AchievementPropAdd());
  advance(1);
  picture("achievements-bonus");
}

TEST_P(AchievementsTour, BonusBeforeTheFirstBox) {
  // More points than in the first tab's test, yet no box opened, so the bonus view is shown with
  // none gained.
  openWith(310, 0);
  tap(Lang::AchievementPropAdd());
  advance(1);
  picture("achievements-bonus-none");
}

TEST_P(AchievementsTour, Ranking) {
  openWith(150, 0);
  tap(Lang::Climb_Rank());
  settle();
  RecordList<ActivityRankDB> lines;
  const char* names[] = {"Rowan", "Ysolde", "Ann", "Corvin", "Maelis"};
  for (int i = 0; i < 5; ++i) {
    lines.push_back(record<ActivityRankDB>([&](ActivityRankDB& line) {
      line.Id = EntityId(0x0040'0000'0000'0010 + i);
      line.Name = names[i];
      line.Level = 60 - 7 * i;
      line.RoleId = i % 2;
      // Scores fall from 900 to 300 in steps of 150, so the lines are already in ranking order;
      // levels fall from 60 to 32 alongside.
      line.score = 900 - 150 * i;
    }));
  }
  server.take<request::RequestAchievementRank>().reply(0, lines);
  advance(1);
  picture("achievements-ranking");
}

// Runs every test above twice, once with 450 and once with 600.
INSTANTIATE_TEST_SUITE_P(Screens, AchievementsTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
