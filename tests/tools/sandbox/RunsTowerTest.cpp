/*
 * Checks the tower's climb, the sweep of a floor passed before, and the ranking. Two counters
 * matter throughout: runs().tower.passed is the progress of the current climb, while
 * ClimbLevelTotalSerial is the best level reached, which sweeping and ranking depend on. Steps
 * within a test build on each other.
 */
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "game/data/Enums.h"
#include "game/records/ClimbLevelRankDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/tools/sandbox/RunsTest.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

TEST_F(RunsTest, TheTowerIsClimbedLevelByLevelAndItsFloorRewardComesWithItsLastLevel) {
  const Entry first = tower(won, {101, 7000, 10});
  ASSERT_EQ(first.code, 0);
  EXPECT_EQ(first.enemies, "901:10000:0 901:10000:0");
  EXPECT_EQ(first.drops, "") << "no reward before the floor's last level";
  EXPECT_EQ(runs().tower.passed, 1);
  EXPECT_EQ(player().ClimbLevelTotalSerial, 1);

  // Level 2 is next, so its reward is announced although the fight is lost; the gold comes only
  // with the win below. The report names one slime of two, and the other counts as fallen.
  EXPECT_EQ(tower(lost, {}, {slime, 5000, 0}).drops, "2:0x30");
  EXPECT_EQ(tower(0).enemies, "901:5000:0 901:0:0") << "the second slime has fallen";
  // The lost fight reported no heroes, so the state from the first win still stands: heroes left
  // out keep theirs, unlike enemies.
  EXPECT_EQ(tower(0).heroes[0]->HpRate, 7000);

  EXPECT_EQ(tower(won).code, 0);
  EXPECT_EQ(player().Gold, 30) << "the floor's reward";
  int passed = -1;
  rpc->RequestClimbInfo().callback(owner, [&](int level, auto&&...) { passed = level; });
  flush();
  EXPECT_EQ(passed, 2);
  EXPECT_EQ(tower(won).code, refused) << "the top";
}

TEST_F(RunsTest, AFloorPassedBeforeIsSweptForATicketOrAGoldPieceALevel) {
  struct Case {
    const char* what;
    int best;
    int serial;
    int tickets;
    int gold;
    int code;
    int ticketsAfter;
    int goldAfter;
  };
  // One ticket pays for the whole floor, while gold is charged per level: 5 - 2 + 30 leaves 33.
  // One gold piece cannot cover two levels, and the refusal takes nothing.
  const Case cases[] = {
      {"a floor never passed", 1, 1, 1, 0, refused, 1, 0},
      {"not the next level", 2, 2, 1, 0, refused, 1, 0},
      {"for a ticket", 2, 1, 1, 0, 0, 0, 30},
      {"for two gold pieces", 2, 1, 0, 5, 0, 0, 33},
      {"with too little gold", 2, 1, 0, 1, refused, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one player, and a successful sweep leaves two levels passed, so the climb
    // has to start over each time.
    runs().tower = {};
    player().ClimbLevelTotalSerial = c.best;
    player().Gold = c.gold;
    // Adds only the difference from what the previous case left: 1 in the first case, 0 in the
    // second, whose ticket was not spent.
    visit->addItem(Enums::ITEMID_SWEEP, c.tickets - visit->countOf(Enums::ITEMID_SWEEP));
    // Money and wins carry over between cases, so they are checked as differences.
    const int money = player().Money;
    const int wins = visit->character->deeds.fightsWon;
    int code = -100;
    std::size_t levels = 0;
    std::string rewards;
    rpc->SweepClimbLevel(c.serial).callback(owner,
                                            [&](int result, const RecordList<SweepResource>& runs,
                                                const RecordList<ResourceDB>& floor) {
                                              code = result;
                                              levels = runs.size();
                                              rewards = rewardsOf(floor);
                                            });
    flush();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(visit->character->deeds.fightsWon - wins, c.code == 0 ? 2 : 0)
        << "each level swept is a won fight";
    EXPECT_EQ(visit->countOf(Enums::ITEMID_SWEEP), c.ticketsAfter);
    EXPECT_EQ(player().Gold, c.goldAfter);
    if (c.code != 0) continue;
    EXPECT_EQ(levels, 2u);
    EXPECT_EQ(rewards, "2:0x30") << "the floor's reward";
    EXPECT_EQ(player().Money, money + 2 * 520);
    EXPECT_EQ(runs().tower.passed, 2);
  }
}

TEST_F(RunsTest, ThePlayerIsRankedAmongTheTownsfolkOnceTheTowerIsBegun) {
  const auto rank = [this] {
    std::pair<int, std::size_t> got;
    rpc->RequestClimbRanks().callback(owner, [&](int own, const RecordList<ClimbLevelRankDB>& all) {
      got = {own, all.size()};
      // Starts at 1 to compare each entry with the one before; equal levels are allowed.
      for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(all[i - 1]->SerialId, all[i]->SerialId);
    });
    flush();
    return got;
  };
  EXPECT_EQ(rank(), std::make_pair(0, std::size_t{20})) << "no place before the first level";
  // Level 2 is the top, so coming 21st of 21 means that every one of the townsfolk stands there
  // too and that a tie puts the player last.
  player().ClimbLevelTotalSerial = 2;
  EXPECT_EQ(rank(), std::make_pair(21, std::size_t{21}))
      << "at the top of a tower of two levels, after the townsfolk who were there before";
}

}  // namespace
}  // namespace pelor::sandbox
