/*
 * Runs the gamble board's draw from start to finish on the test clock. Won stones become runners
 * that circle sixteen boxes and land in boxes of their own, and decoys fill the boxes that remain.
 * The tests watch the state of the board, its boxes and runners, and a count of how often it
 * reports being filled. One test drives a single runner by hand, without a board.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "game/records/LifeDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/life/LifeEffectInfo.h"
#include "ui/toolkit/life/LifeGambleBoard.h"
#include "ui/toolkit/life/LifeGamebleBox.h"

namespace pelor::test {
namespace {

constexpr int stoneSeed = 100;
constexpr int clearFang = 301;
constexpr int brightFang = 401;
constexpr int radiantFang = 501;
constexpr int primalFang = 601;
constexpr int noSuchStone = 99999;

// The constructor enters the game before a test builds its first board.
class GambleBoard : public testing::Test, public TestUi {
 protected:
  GambleBoard() { enter(); }

  // Boards of one test share the fill count, so it adds up from one board to the next. The board
  // settles before it is handed out, ready for run.
  Ref<LifeGambleBoard> boardOf(LifeGambleBoard::Decoys decoys) {
    const auto board = screen->add<LifeGambleBoard>({}, decoys);
    board->filled = {screen, [this] { ++fills; }};
    settle();
    return board;
  }

  static RecordList<LifeDB> stones(const std::vector<int>& ids) {
    RecordList<LifeDB> made;
    for (const int id : ids) made.push_back(LifeDB::create(id));
    return made;
  }

  /// How many boxes show each quality, and how many hold a won stone.
  static std::map<int, int> qualities(const LifeGambleBoard& board, int& won) {
    std::map<int, int> counts;
    // Reset here, so a caller may reuse its variable.
    won = 0;
    for (const auto& box : board.boxes()) {
      // A won stone goes into won alone, so the map holds just the decoys. An empty box counts in
      // neither.
      if (box->isGet()) {
        ++won;
        continue;
      }
      if (box->lifeDB()) ++counts[box->lifeDB()->qualityLevel()];
    }
    return counts;
  }

  int fills = 0;
};

TEST_F(GambleBoard, DecoysFillTheRestByTheTableOfTheBoard) {
  struct Case {
    LifeGambleBoard::Decoys decoys;
    int wonId;
    std::map<int, int> decoyQualities;
  };
  // One of the sixteen boxes holds the won stone, so each row's decoys add up to 15: 1 + 5 + 5 + 4
  // in the first. A won stone uses up a place of its own quality, which is why the second row has
  // no 4.
  const Case cases[] = {
      {LifeGambleBoard::MoneyDecoys, stoneSeed, {{4, 1}, {3, 5}, {2, 5}, {1, 4}}},
      {LifeGambleBoard::MoneyDecoys, brightFang, {{3, 5}, {2, 5}, {1, 5}}},
      {LifeGambleBoard::GoldDecoys, radiantFang, {{4, 2}, {3, 5}, {2, 5}, {1, 3}}},
      // A quality beyond the table takes nothing from it: the boxes fill from the top down.
      {LifeGambleBoard::GoldDecoys, primalFang, {{5, 1}, {4, 2}, {3, 5}, {2, 5}, {1, 2}}},
  };
  for (const auto& [decoys, wonId, expected] : cases) {
    SCOPED_TRACE(wonId);
    const auto board = boardOf(decoys);
    board->run(stones({wonId}));
    advance(10);
    EXPECT_EQ(board->state(), LifeGambleBoard::Finished);
    int won = 0;
    EXPECT_EQ(qualities(*board, won), expected);
    EXPECT_EQ(won, 1);
    board->dispose();
  }
  // One fill for each of the four boards.
  EXPECT_EQ(fills, 4);
}

TEST_F(GambleBoard, TenRunnersLeaveInTurnForBoxesOfTheirOwnAndLandTogether) {
  const auto board = boardOf(LifeGambleBoard::GoldDecoys);
  board->run(stones(std::vector<int>(10, clearFang)));
  std::set<int> targets;
  for (std::size_t k = 0; k < board->runners().size(); ++k) {
    const auto& runner = board->runners()[k];
    // Runner k starts k boxes along, which spaces the runners out.
    EXPECT_EQ(runner->position(), static_cast<double>(k));
    // 48 is three laps of 16 boxes, so a runner bound for box 5 ends at 53, and 53 % 16 is 5
    // again.
    EXPECT_EQ(runner->end(), 48.0 + runner->index);
    targets.insert(runner->index);
  }
  // A set drops duplicates, so ten entries mean that no two runners share a box.
  EXPECT_EQ(targets.size(), 10u);
  // Just before the landing nothing may be marked as won, not even for the runner that left first.
  advance(5.5);
  EXPECT_EQ(fills, 0);
  EXPECT_TRUE(std::ranges::none_of(board->boxes(), &LifeGamebleBox::isGet));
  advance(3);
  // Ten landings report a single fill.
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(std::ranges::count_if(board->boxes(), &LifeGamebleBox::isGet), 10);
  for (const auto& runner : board->runners())
    EXPECT_TRUE(board->boxes()[static_cast<std::size_t>(runner->index)]->isGet());

  // The end clip plays on the won boxes.
  for (int step = 0; step < 200 && board->state() != LifeGambleBoard::Finished; ++step)
    advance(0.05);
  const auto& ending = board->runners().front()->targetMc;
  ASSERT_TRUE(ending);
  // The board has finished by now, yet the clip must still move, so its frame has to differ half a
  // second later.
  const int frame = ending->currentFrameIndex();
  advance(0.5);
  EXPECT_NE(ending->currentFrameIndex(), frame);

  // The next run starts from empty boxes.
  advance(5);
  ASSERT_EQ(board->state(), LifeGambleBoard::Finished);
  board->clear();
  EXPECT_TRUE(std::ranges::none_of(board->boxes(),
                                   [](const auto& box) { return box->lifeDB() != nullptr; }));
}

TEST_F(GambleBoard, StonesBeyondTheBoxesOrWithoutARowStillEndInAFill) {
  const auto board = boardOf(LifeGambleBoard::MoneyDecoys);
  board->run(stones(std::vector<int>(17, clearFang)));
  // Sixteen boxes take sixteen runners; the seventeenth stone gets none.
  EXPECT_EQ(board->runners().size(), 16u);
  advance(10);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(std::ranges::count_if(board->boxes(), &LifeGamebleBox::isGet), 16);

  board->clear();
  board->run(stones({noSuchStone}));
  // An id without a row makes no runner, but the fill is still reported, so a caller waiting for
  // it goes on.
  EXPECT_TRUE(board->runners().empty());
  advance(0.1);
  EXPECT_EQ(fills, 2);
}

TEST_F(GambleBoard, ARunnerSlowsIntoItsBoxAfterAboutSixSeconds) {
  LifeEffectInfo runner;
  // 39 is two laps of 16 and 7 more, so the runner stops at box 7.
  runner.updateIndex(0, 39);
  double seconds = 0;
  // The limit of 20 s makes a runner that never stops fail the check below instead of hanging the
  // test.
  while (runner.moveState == LifeEffectInfo::Running && seconds < 20) {
    runner.advance(1.0 / 60);
    seconds += 1.0 / 60;
  }
  EXPECT_NEAR(seconds, 5.8, 0.2);
  EXPECT_EQ(runner.currentdIndex(), 39 % 16);
}

}  // namespace
}  // namespace pelor::test
