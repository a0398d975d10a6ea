/*
 * Plays the prize wheel, its ranking and its winners against a scripted server, and saves a
 * picture of each. The fixture's constructor registers the window, enters and pushes the event's
 * data; a test may then change the player before it calls open(). From there each step has the
 * same shape: open or tap something, advance the clock so that the request goes out, take the
 * request and reply, and advance again so that the answer is drawn. A reply can't come before the
 * step that causes its request.
 */
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "game/records/TurntableWinnerDB.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/turntable/TurnTablePlayersPane.h"
#include "ui/turntable/TurnTableRankCell.h"
#include "ui/turntable/TurntableLayer.h"

namespace pelor::test {
namespace {

using ui::turntable::TurntableLayer;
using ui::turntable::TurnTablePlayersPane;
using ui::turntable::TurnTableRankCell;

// Wraps one resource into a row. arg is the item's id and is given below for type 7 alone; the
// other types leave it at 0.
Ref<ResourceInfoDB> bundle(int type, int count, int arg = 0) {
  return record<ResourceInfoDB>(
      [&](auto& row) { row.res = {ResourceDB::create(type, count, arg)}; });
}

// A span of places with the score that it asks for: band(2, 3, 60) stands for places 2 and 3 from
// 60 points. The three rewards are the same in each band.
Ref<TurntableRankRewardDB> band(int minRank, int maxRank, int minScore) {
  return record<TurntableRankRewardDB>([&](auto& row) {
    row.minRank = minRank;
    row.maxRank = maxRank;
    row.minScore = minScore;
    row.rewards = {ResourceDB::create(2, 500), ResourceDB::create(7, 2, 273),
                   ResourceDB::create(1, 20000)};
  });
}

/// The prize wheel in the middle of its event, and its rankings.
class TurntableTour : public Tour {
 protected:
  TurntableTour() {
    WindowTable::provide<TurntableLayer>(WindowIds::WINDOW_TURNTABLE);
    enter();
    player()->Gold = 2480;
    // The event began an hour ago and its first end is 5025 seconds away, which is 1 hour, 23
    // minutes and 45 seconds. The bands 1, 2 to 3 and 4 to 10 follow each other without a gap.
    server.push().UpdateTurntableInfo(
        now() - 3600, now() + 5025, now() + 90000, 100, 0, "", "",
        {bundle(1, 5000), bundle(2, 20), bundle(7, 2, 22), bundle(7, 1, 273), bundle(4, 20),
         bundle(7, 3, 17), bundle(2, 50), bundle(7, 1, 14)},
        {band(1, 1, 100), band(2, 3, 60), band(4, 10, 10)}, 1, 5000);
  }

  Ref<TurntableLayer> open() {
    windows()->open(WindowIds::WINDOW_TURNTABLE);
    advance(1.5);
    // The wheel asks for its state when it opens, so the request is taken only after the window
    // has had time to send it.
    server.take<request::RequestTurntableInfo>().reply(0, 6, 23, 2600, 5000);
    advance(0.5);
    return findAll<TurntableLayer>(frame).at(0);
  }

  Ref<TurnTablePlayersPane> openRanks(const TurntableLayer& wheel) {
    tap(wheel.rankButton());
    advance(1);
    // Opening the ranking asks for the wheel's state again, so this request is answered before the
    // one for the ranks.
    server.take<request::RequestTurntableInfo>().reply(0, 6, 23, 2600, 5000);
    RecordList<TurntablePlayerRankDB> ranked;
    const char* names[] = {"Edda", "Corwin", "Mira", "Tobin", "Alys"};
    // Makes six rows with a gap at place 4 and the player at 6. The names go round by place % 5,
    // so places 2 and 7 are both "Mira", under the Ids 102 and 107. The scores fall from 115 to 25
    // and meet their bands: place 3 has 85, where its band asks for 60.
    for (int place = 1; place <= 7; ++place) {
      if (place == 4) continue;
      ranked.push_back(record<TurntablePlayerRankDB>([&](auto& row) {
        row.Id = place == 6 ? playerId : EntityId(100 + place);
        row.Name = place == 6 ? "Ann" : names[place % 5];
        row.Score = 130 - place * 15;
        row.Rank = place;
      }));
    }
    server.take<request::RequestTurntableRanks>().reply(0, ranked);
    advance(1);
    return findAll<TurnTablePlayersPane>(stage.get()).at(0);
  }
};

TEST_P(TurntableTour, PrizeWheel) {
  open();
  picture("prize-wheel");
}

// With no free spin and too little gold, the gold price reads red, as the shops' prices do.
TEST_P(TurntableTour, PrizeWheelShortOfGold) {
  // Replaces the 2480 gold from the constructor. Both values are set before open(), so the wheel
  // shows them from the start.
  player()->Gold = 20;
  data()->turntableisFree = 0;
  open();
  picture("prize-wheel-short");
}

TEST_P(TurntableTour, PrizeWheelTurning) {
  const auto wheel = open();
  tap(wheel->spinButton());
  // 5 is the prize's position counted from 0: bundle(7, 3, 17) is the sixth of the eight that the
  // constructor pushed. Change the two together.
  server.take<request::BuyTurntableItem>().reply(0, 5, bundle(7, 3, 17), 0, 40, 0);
  advance(3);
  picture("prize-wheel-turning");
}

TEST_P(TurntableTour, PrizeWheelRanking) {
  const auto wheel = open();
  const auto pane = openRanks(*wheel);
  // The ranking covers nearly the whole wheel: one close is in sight, the ranking's.
  EXPECT_FALSE(wheel->closeButtonVisible());
  EXPECT_TRUE(wheel->hasWayOut());
  // Each place's caption stands over its rewards, clear of their frames, and they within its row.
  const auto cells = findAll<TurnTableRankCell>(pane.get());
  // With no cells the loop would check nothing and the test would still pass.
  ASSERT_FALSE(cells.empty());
  for (const auto& cell : cells) {
    const Rect row = cell->globalBounds();
    const Rect caption = cell->rewardsCaption()->globalBounds();
    for (const auto& icon : cell->rewards()) {
      const Rect reward = icon->globalBounds();
      // y grows downwards, so the caption's bottom may touch the reward's top but not go below it.
      // The rank is printed to tell which row failed.
      EXPECT_LE(caption.bottom(), reward.y) << cell->badge()->rank();
      EXPECT_LE(reward.bottom(), row.bottom()) << cell->badge()->rank();
    }
  }
  picture("prize-wheel-ranking");
}

TEST_P(TurntableTour, PrizeWheelWinners) {
  // The reference from open() stays alive until the end of this statement, which is as long as
  // openRanks() needs the wheel.
  const auto pane = openRanks(*open());
  tap(pane->tabs()->tabs().at(1));
  advance(0.5);
  server.take<request::RequestTurntableWinner>().reply(0,
                                                       {record<TurntableWinnerDB>([&](auto& row) {
                                                          row.Id = EntityId(105);
                                                          row.Name = "Mira";
                                                          row.WinGold = 4960;
                                                          // Two hours ago; the second winner's 90000 seconds
                                                          // are 1 day and 1 hour, so the list shows one time
                                                          // within a day and one beyond it.
                                                          row.WinTime = now() - 7200;
                                                        }),
                                                        record<TurntableWinnerDB>([&](auto& row) {
                                                          row.Id = playerId;
                                                          row.Name = "Ann";
                                                          row.WinGold = 1200;
                                                          row.WinTime = now() - 90000;
                                                        })});
  advance(1);
  picture("prize-wheel-winners");
}

}  // namespace

// A fixture derived from Tour needs an instantiation of its own, or its tests would not run.
INSTANTIATE_TEST_SUITE_P(Screens, TurntableTour, testing::Values(450, 600));

}  // namespace pelor::test
