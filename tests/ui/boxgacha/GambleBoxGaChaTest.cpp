#include <set>

#include <gmock/gmock.h>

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
    prize->Item.push_back(ResourceDB::create(7, i + 1, 1));
    list.push_back(prize);
  }
  return list;
}

class BoxGacha : public testing::Test, public TestUi {
 protected:
  BoxGacha() { WindowTable::provide<GambleBoxGaCha>(WindowIds::WINDOW_BOXGACHA); }

  void open(const Ref<Player>& who = newPlayer(), int prizeCount = 15) {
    enter(who);
    server.push().UpdateBoxGachaInfo(now() - 60, now() + 3600, prizes(prizeCount), 30,
                                     {10, 20, 50});
    windows()->open(WindowIds::WINDOW_BOXGACHA);
    settle();
  }

  Ref<GambleBoxGaCha> window() const { return findAll<GambleBoxGaCha>(frame).at(0); }
  Ref<GambleBoxCell> box(int position) const { return window()->boxes().at(position); }
  std::string costLine() const {
    return window()->costLine()->visible() ? window()->costLine()->text() : "";
  }
  std::set<int> markedRows() const {
    std::set<int> marked;
    for (const auto& row : findAll<BoxShowCell>(window()->preview())) {
      if (row->index() >= 0 && row->isTaken()) marked.insert(row->index());
    }
    return marked;
  }
  /// Flips the box, the server answering with that prize.
  void flip(int position, int prize) {
    tap(box(position));
    auto sent = server.take<request::GambleBoxGacha>();
    EXPECT_EQ(sent.pos, position);
    sent.reply(0, prize);
    // Past the middle of the flip, where the prize shows.
    advance(0.6);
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
  EXPECT_EQ(box(7)->shownPrize(), -1);

  // A second tap on a box in flight sends nothing; another box may still be asked for.
  tap(box(7));

  tap(box(7));
  tap(box(3));
  auto seven = server.take<request::GambleBoxGacha>();
  auto three = server.take<request::GambleBoxGacha>();
  EXPECT_EQ(seven.pos, 7);
  EXPECT_EQ(three.pos, 3);
  EXPECT_THAT(server.requests(), IsEmpty());
  seven.reply(0, 4);
  three.reply(-1, 0);
  advance(1);
  EXPECT_EQ(box(7)->shownPrize(), 4);
  EXPECT_EQ(box(3)->shownPrize(), -1);
  EXPECT_EQ(markedRows(), std::set<int>{4});
  EXPECT_EQ(costLine(), "Next box: 20 gold");
  ASSERT_EQ(player()->BoxGachaItemsIndex.size(), 1u);
  EXPECT_EQ(player()->BoxGachaItemsIndex[0]->iVal2, 7);

  // A flipped box flips no more; its prize opens the tooltip.
  tap(box(7)->icon());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(findAll<MonsterTooltip>(stage.get()).empty());
  tap(window()->costLine());
  settle();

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
  ann->BoxGachaItemsIndex = {makeIntInt(2, 5), makeIntInt(40, 6)};
  open(ann);
  EXPECT_EQ(box(5)->shownPrize(), 2);
  ASSERT_TRUE(box(5)->icon());
  EXPECT_EQ(box(6)->shownPrize(), 40);
  EXPECT_FALSE(box(6)->icon());
  EXPECT_EQ(markedRows(), std::set<int>{2});
  EXPECT_EQ(costLine(), "Next box: 50 gold");

  // Once the event is cleared, no box asks for a flip.
  server.push().ClearBoxGachaInfo();
  tap(box(0));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(BoxGacha, ARefreshShowsThePrizesLeftOnceEachThenTurnsTheBoardFaceDown) {
  Common::seedRandom(7);
  open(withGold(500));
  for (int position = 0; position < 5; ++position) flip(position, position + 10);
  tap(window()->refreshButton());
  EXPECT_TRUE(shows("Close every box again for 30 gold?"));
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(0);
  settle();
  EXPECT_TRUE(window()->isShowingAll());
  EXPECT_THAT(player()->BoxGachaItemsIndex, IsEmpty());
  EXPECT_THAT(markedRows(), IsEmpty());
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
  EXPECT_EQ(shown.count(-1), 11u);
  EXPECT_EQ(shown.count(0) + shown.count(1) + shown.count(2) + shown.count(3), 4u);

  // A refused refresh changes nothing.
  advance(GambleBoxGaCha::showAllSeconds);
  flip(0, 1);
  tap(window()->refreshButton());
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(-1);
  settle();
  EXPECT_EQ(player()->BoxGachaItemsIndex.size(), 1u);
  EXPECT_FALSE(window()->isShowingAll());
}

TEST_F(BoxGacha, APrizeAbsentFromTheAnnouncementKeepsItsPlaceAsAnEmptyOne) {
  enter();
  auto list = prizes(3);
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
