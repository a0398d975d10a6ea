/*
 * Tests the box gacha window against a server whose answers are written by hand, checking that
 * boxes, price line, preview and player record agree. A test logs a player in, pushes an
 * announcement, opens the window, then taps and answers the requests. Flips are kept in
 * `BoxGachaItemsIndex` as pairs of prize and box position, and the length of that list picks the
 * next price. The announcement has to come before the opening, because the preview keeps the
 * prizes of that moment. Time moves as the tests advance it, so they can stop in the middle of a
 * flip.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "game/data/common/Random.h"
#include "game/model/common/RecordLists.h"
#include "game/records/BoxGachaItemsDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/boxgacha/BoxShowCell.h"
#include "ui/boxgacha/GambleBoxCell.h"
#include "ui/boxgacha/GambleBoxGaCha.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::boxgacha::BoxShowCell;
using ui::boxgacha::GambleBoxCell;
using ui::boxgacha::GambleBoxGaCha;

/// Prizes of the potion, counted 1 to `count`, so that each shows which it is.
RecordList<BoxGachaItemsDB> prizes(int count) {
  RecordList<BoxGachaItemsDB> list;
  for (int i = 0; i < count; ++i) {
    const auto prize = make<BoxGachaItemsDB>();
    // The amount is the index plus one, so prize 4 holds an item whose `Num` is 5. Tests that look
    // at `Num` rely on this offset.
    prize->Item.push_back(ResourceDB::create(7, i + 1, 1));
    list.push_back(prize);
  }
  return list;
}

class BoxGacha : public testing::Test, public TestUi {
 protected:
  // Windows are opened by id, so the class has to be registered before `open()` asks for it.
  BoxGacha() { WindowTable::provide<GambleBoxGaCha>(WindowIds::WINDOW_BOXGACHA); }

  void open(const Ref<Player>& who = newPlayer(), int prizeCount = 15) {
    enter(who);
    // The event began a minute ago and ends in an hour. A refresh costs 30 gold, and the first
    // three flips cost 10, 20 and 50.
    server.push().UpdateBoxGachaInfo(now() - 60, now() + 3600, prizes(prizeCount), 30,
                                     {10, 20, 50});
    windows()->open(WindowIds::WINDOW_BOXGACHA);
    settle();
  }

  // Looked up anew at each call, so it stays right after the window has been closed and opened
  // again.
  Ref<GambleBoxGaCha> window() const { return findAll<GambleBoxGaCha>(frame).at(0); }
  Ref<GambleBoxCell> box(int position) const { return window()->boxes().at(position); }
  // A hidden line reads as empty whatever text it still holds, so a test can tell "no price" from
  // a price by the string alone.
  std::string costLine() const {
    return window()->costLine()->visible() ? window()->costLine()->text() : "";
  }
  std::set<int> markedRows() const {
    std::set<int> marked;
    // Rows with a negative index stand for no prize and are passed over.
    for (const auto& row : findAll<BoxShowCell>(window()->preview())) {
      if (row->index() >= 0 && row->isTaken()) marked.insert(row->index());
    }
    return marked;
  }
  /// Flips the box, the server answering with that prize.
  void flip(int position, int prize) {
    // Taps, checks which box the request names, and answers with result 0, which accepts the flip.
    // The reply must come before the clock moves, since the box turns to its prize only once the
    // answer is in.
    tap(box(position));
    auto sent = server.take<request::GambleBoxGacha>();
    EXPECT_EQ(sent.pos, position);
    sent.reply(0, prize);
    // Past the middle of the flip, where the prize shows.
    advance(0.6);
  }

  /// The names of the clips that play on the display, in order.
  static std::vector<std::string> clipsOn(const Ref<DisplayObject>& on) {
    std::vector<std::string> names;
    for (const auto& clip : findAll<MovieClip>(on)) names.push_back(clip->symName());
    return names;
  }

  static Ref<Player> withGold(int gold) {
    auto ann = newPlayer();
    ann->Gold = gold;
    return ann;
  }
};

TEST_F(BoxGacha, AFlipIsPricedByTheFlipsSoFarAndAnsweredOnTheBoxAndThePreview) {
  open(withGold(100));
  EXPECT_EQ(costLine(), "Next box: 10 gold");
  // -1 is what a box reports while it lies face down.
  EXPECT_EQ(box(7)->shownPrize(), -1);

  // A second tap on a box in flight sends nothing; another box may still be asked for.
  tap(box(7));

  tap(box(7));
  tap(box(3));
  // Requests are taken in the order they were sent, so the first is for box 7 and the second for
  // box 3.
  auto seven = server.take<request::GambleBoxGacha>();
  auto three = server.take<request::GambleBoxGacha>();
  EXPECT_EQ(seven.pos, 7);
  EXPECT_EQ(three.pos, 3);
  EXPECT_THAT(server.requests(), IsEmpty());
  seven.reply(0, 4);
  // A negative result refuses the flip. Box 3 stays face down, and the 0 sent along with it must
  // not be taken for prize 0.
  three.reply(-1, 0);
  advance(1);
  EXPECT_EQ(box(7)->shownPrize(), 4);
  EXPECT_EQ(box(3)->shownPrize(), -1);
  EXPECT_EQ(markedRows(), std::set<int>{4});
  // Two flips were asked for but one was accepted. The record therefore holds one entry, and entry
  // 1 of the costs {10, 20, 50} is 20.
  EXPECT_EQ(costLine(), "Next box: 20 gold");
  ASSERT_EQ(player()->BoxGachaItemsIndex.size(), 1u);
  EXPECT_EQ(player()->BoxGachaItemsIndex[0]->iVal2, 7);

  // A flipped box flips no more; its prize opens the tooltip.
  tap(box(7)->icon());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(findAll<MonsterTooltip>(stage.get()).empty());
  tap(window()->costLine());
  settle();

  // The second accepted flip moves the price to entry 2, which is 50. The third runs past the end
  // of the list, and the price line hides.
  flip(0, 0);
  EXPECT_EQ(costLine(), "Next box: 50 gold");
  flip(1, 1);
  EXPECT_EQ(costLine(), "");
  // Past the cost list the flip costs nothing and is sent without a look at the gold.
  player()->Gold = 0;
  flip(2, 2);
  EXPECT_EQ(box(2)->shownPrize(), 2);
}

TEST_F(BoxGacha, TooLittleGoldOffersARechargeAndSendsNothingButTheExactCostIsEnough) {
  // One gold short of the first price of 10. Together with the later 10 it pins the comparison on
  // both sides: 9 is turned down and 10 is sent.
  open(withGold(9));
  tap(box(0));
  EXPECT_TRUE(shows("You do not have enough gold. Would you like to get more?"));
  EXPECT_THAT(server.requests(), IsEmpty());
  tap("Cancel");
  player()->Gold = 10;
  tap(box(0));
  EXPECT_EQ(server.take<request::GambleBoxGacha>().pos, 0);
}

TEST_F(BoxGacha, FlipsOfAnEarlierLoginShowAtOnceAndPrizesOutOfRangeShowTheOpenBoxAlone) {
  auto ann = withGold(100);
  // The pairs are prize first, then box: prize 2 on box 5 and prize 40 on box 6. With 15 prizes
  // announced, 40 has nothing to show.
  ann->BoxGachaItemsIndex = {makeIntInt(2, 5), makeIntInt(40, 6)};
  open(ann);
  EXPECT_EQ(box(5)->shownPrize(), 2);
  ASSERT_TRUE(box(5)->icon());
  EXPECT_EQ(box(6)->shownPrize(), 40);
  EXPECT_FALSE(box(6)->icon());
  EXPECT_EQ(markedRows(), std::set<int>{2});
  // Both pairs count as flips, the one out of range too, so the price is entry 2 of the costs.
  EXPECT_EQ(costLine(), "Next box: 50 gold");

  // Once the event is cleared, no box asks for a flip.
  server.push().ClearBoxGachaInfo();
  tap(box(0));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(BoxGacha, ARefreshShowsThePrizesLeftOnceEachThenTurnsTheBoardFaceDown) {
  // The prizes left are dealt at random. The seed makes a run repeatable, and the checks below
  // hold for any order of dealing.
  Common::seedRandom(7);
  open(withGold(500));
  // Boxes 0 to 4 take prizes 10 to 14, which leaves prizes 0 to 9 for the ten boxes still closed.
  for (int position = 0; position < 5; ++position) flip(position, position + 10);
  tap(window()->refreshButton());
  EXPECT_TRUE(shows("Close every box again for 30 gold?"));
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(0);
  settle();
  EXPECT_TRUE(window()->isShowingAll());
  // The record is emptied as soon as the refresh is accepted, while the board goes on showing
  // prizes for `showAllSeconds`.
  EXPECT_THAT(player()->BoxGachaItemsIndex, IsEmpty());
  EXPECT_THAT(markedRows(), IsEmpty());
  // A multiset keeps duplicates, so a prize dealt twice would make the comparison fail.
  std::multiset<int> shown;
  for (int position = 5; position < 15; ++position) shown.insert(box(position)->shownPrize());
  EXPECT_EQ(shown, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int position = 0; position < 5; ++position)
    EXPECT_EQ(box(position)->shownPrize(), position + 10);

  // The board that shows everything takes taps for the tooltips only.
  tap(box(8));
  tap(box(8)->icon());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(findAll<MonsterTooltip>(stage.get()).empty());
  tap(window()->costLine());

  advance(GambleBoxGaCha::showAllSeconds);
  EXPECT_FALSE(window()->isShowingAll());
  for (const auto& each : window()->boxes()) EXPECT_EQ(each->shownPrize(), -1);
  // With the record empty, the price starts again from the first entry.
  EXPECT_EQ(costLine(), "Next box: 10 gold");
  tap(box(8));
  EXPECT_EQ(server.take<request::GambleBoxGacha>().pos, 8);
}

TEST_F(BoxGacha, WithFewerPrizesThanBoxesARefreshLeavesTheRestFaceDown) {
  open(withGold(500), 4);
  tap(window()->refreshButton());
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(0);
  settle();
  std::multiset<int> shown;
  for (const auto& each : window()->boxes()) shown.insert(each->shownPrize());
  // Four prizes for fifteen boxes: 15 - 4 = 11 boxes keep -1, and the other four show an index
  // from 0 to 3.
  EXPECT_EQ(shown.count(-1), 11u);
  EXPECT_EQ(shown.count(0) + shown.count(1) + shown.count(2) + shown.count(3), 4u);

  // A refused refresh changes nothing.
  advance(GambleBoxGaCha::showAllSeconds);
  flip(0, 1);
  tap(window()->refreshButton());
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(-1);
  settle();
  // The one entry is the flip made just before, still there after the refusal.
  EXPECT_EQ(player()->BoxGachaItemsIndex.size(), 1u);
  EXPECT_FALSE(window()->isShowingAll());
}

TEST_F(BoxGacha, TheBestPrizesSparkleOnTheirBoxesAndThePreviewsFirstRowsSparkleWhateverTheyHold) {
  // `open()` would push its own list, so the steps are done by hand here, with the changed prizes
  // in place before the window opens.
  enter(withGold(100));
  // Prize 0 is of the lowest quality, prize 6 of the highest and prize 9 of the next.
  auto list = prizes(15);
  list[6]->Item = {ResourceDB::create(7, 1, 5)};
  list[9]->Item = {ResourceDB::create(7, 1, 23)};
  server.push().UpdateBoxGachaInfo(now() - 60, now() + 3600, list, 30, {10, 20, 50});
  windows()->open(WindowIds::WINDOW_BOXGACHA);
  settle();
  flip(2, 6);
  flip(3, 0);
  flip(4, 9);
  // `flip()` stops 0.6 seconds after the answer. The further second lets the last box finish
  // turning.
  advance(1);
  EXPECT_EQ(clipsOn(box(2)), std::vector<std::string>{"effect_5"});
  EXPECT_THAT(clipsOn(box(3)), IsEmpty());
  EXPECT_EQ(clipsOn(box(4)), std::vector<std::string>{"effect_4"});

  // Each redraw of the preview, one for each flip, leaves one sparkle on a row.
  std::map<int, std::vector<std::string>> rows;
  for (const auto& row : findAll<BoxShowCell>(window()->preview())) {
    if (row->index() >= 0) rows[row->index()] = clipsOn(row);
  }
  // `operator[]` adds an empty entry for a missing key, so without this check a row 6 that was
  // absent would pass as one without a sparkle.
  ASSERT_TRUE(rows.contains(6));
  for (const int index : {0, 1}) EXPECT_EQ(rows[index], std::vector<std::string>{"effect_5"});
  for (const int index : {2, 3}) EXPECT_EQ(rows[index], std::vector<std::string>{"effect_4"});
  EXPECT_THAT(rows[6], IsEmpty());
  EXPECT_THAT(rows[9], IsEmpty());
}

// A box is never left bare: the board turned face down by a refresh or a clear while a box turns
// still shows on that box what its flip won.
TEST_F(BoxGacha, ARefreshOrAClearDuringAFlipLeavesTheBoxShowingItsPrize) {
  open(withGold(500));
  // Stops a tenth of a second after the answer, with the box still turning. A failed `ASSERT_TRUE`
  // leaves only this lambda, not the test.
  const auto flipping = [&](int position, int prize) {
    tap(box(position));
    server.take<request::GambleBoxGacha>().reply(0, prize);
    advance(0.1);
    ASSERT_TRUE(box(position)->isFlipping());
  };
  const auto showsItsPrize = [&](int position, int prize) {
    EXPECT_FALSE(box(position)->isFlipping());
    EXPECT_EQ(box(position)->shownPrize(), prize);
    // A box without children would be bare, showing neither a prize nor its back.
    EXPECT_GT(box(position)->numChildren(), 0);
  };

  flipping(7, 4);
  tap(window()->refreshButton());
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(0);
  advance(1);
  showsItsPrize(7, 4);
  EXPECT_TRUE(box(7)->icon());
  advance(GambleBoxGaCha::showAllSeconds);
  // Face down now, but still with something to draw.
  showsItsPrize(7, -1);

  // After a clear the prize list is gone: the box shows itself open.
  flipping(8, 5);
  server.push().ClearBoxGachaInfo();
  advance(1);
  showsItsPrize(8, 5);
  EXPECT_FALSE(box(8)->icon());
}

TEST_F(BoxGacha, ClosingTheWindowDuringAFlipDropsItAndAFlipAnsweredAfterwardsStillCounts) {
  open(withGold(500));
  tap(box(1));
  server.take<request::GambleBoxGacha>().reply(0, 2);
  advance(0.1);
  ASSERT_TRUE(box(1)->isFlipping());
  // This request is left open on purpose, so that its answer comes when the window has gone.
  tap(box(5));
  auto late = server.take<request::GambleBoxGacha>();
  windows()->closeWindow();
  settle();
  // The pending redraws of the flip go with the window.
  advance(1);
  late.reply(0, 3);
  settle();
  // The first flip was recorded although its animation was cut off, and the late one although no
  // window was there to show it.
  ASSERT_EQ(player()->BoxGachaItemsIndex.size(), 2u);

  windows()->open(WindowIds::WINDOW_BOXGACHA);
  settle();
  EXPECT_EQ(box(1)->shownPrize(), 2);
  EXPECT_EQ(box(5)->shownPrize(), 3);
  EXPECT_EQ(markedRows(), (std::set<int>{2, 3}));
  EXPECT_EQ(costLine(), "Next box: 50 gold");
}

TEST_F(BoxGacha, ARefreshShortOfGoldOffersARechargeAndACancelledOneSendsNothing) {
  // One gold below the price of 30. The question about closing the boxes comes first, and the
  // offer to recharge is expected only after "OK".
  open(withGold(29));
  tap(window()->refreshButton());
  tap("Cancel");
  EXPECT_THAT(server.requests(), IsEmpty());
  tap(window()->refreshButton());
  tap("OK");
  EXPECT_TRUE(shows("You do not have enough gold. Would you like to get more?"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(BoxGacha, ANewAnnouncementReachesTheBoxesAndTheCostButNotThePreviewOfTheOpening) {
  open(withGold(500));
  auto later = prizes(15);
  later[4]->Item = {ResourceDB::create(7, 99, 1)};
  server.push().UpdateBoxGachaInfo(now() - 60, now() + 3600, later, 30, {5, 6});
  flip(7, 4);
  EXPECT_EQ(refCast<ResourceDB>(box(7)->icon()->itemIcon()->data())->Num, 99);
  // One flip has been made, so the price is entry 1 of the new costs {5, 6}.
  EXPECT_EQ(costLine(), "Next box: 6 gold");
  int previewed = 0;
  for (const auto& row : findAll<BoxShowCell>(window()->preview())) {
    if (row->index() == 4) previewed = refCast<ResourceDB>(row->icon()->itemIcon()->data())->Num;
  }
  // Prize 4 of the first announcement has the amount 4 + 1 = 5. The 0 it starts from makes a
  // missing row fail as well.
  EXPECT_EQ(previewed, 5);
}

TEST_F(BoxGacha, APrizeAbsentFromTheAnnouncementKeepsItsPlaceAsAnEmptyOne) {
  enter();
  auto list = prizes(3);
  // Boxes refer to prizes by index. Dropping the absent one would move prize 2 to place 1, so an
  // empty record has to hold the place.
  list[1] = nullptr;
  server.push().UpdateBoxGachaInfo(0, now() + 60, list, 30, {});
  const auto& stored = data()->boxgacha_items;
  ASSERT_EQ(stored.size(), 3u);
  ASSERT_TRUE(stored[1]);
  EXPECT_THAT(stored[1]->Item, IsEmpty());
  EXPECT_EQ(stored[2]->Item.at(0)->Num, 3);
}

}  // namespace
}  // namespace pelor::test
