#include <ostream>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/sheets/SheetKingWarRewardData.h"
#include "game/records/Player.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/KingWarTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

// Every fight of a bout is kept as it was fought: its replay names the pair, fields their own
// line-ups and is won by the side that the record names, and who won more fights goes on.
// A champion's rank reward is that war's: claimed once after its final, and again after the next.
TEST_F(KingWarTest, AChampionClaimsTheRewardOfItsRankOnceAWar) {
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  const auto claim = [&] {
    int code = -100;
    rpc->KingWarRequestRankReward().callback(owner,
                                             [&](int result, const auto&) { code = result; });
    flush();
    return code;
  };
  at(28, 23);
  EXPECT_EQ(claim(), 0);
  EXPECT_NE(claim(), 0) << "claimed already";
  at(28, 23, 0, 2);
  EXPECT_NE(claim(), 0) << "not of the next war's 32";
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  EXPECT_EQ(claim(), 0) << "the next war's";
}

// A band that lists a title with its prizes, as the champion's lists the title of the Vale, grants
// it with them.
TEST_F(KingWarTest, ARankThatListsATitleGrantsItWithItsPrizes) {
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  at(28, 23);
  const auto [stage, place] = ownRank(*visit);
  ASSERT_GT(place, 0);
  const test::ReplacedSheet rewards(std::vector<SheetKingWarRewardData>{
      {.Level = stage, .MaxRank = place, .MinRank = place, .Gold = 1, .DesignationId = 1}});
  int code = -100;
  rpc->KingWarRequestRankReward().callback(owner, [&](int result, const auto&) { code = result; });
  flush();
  EXPECT_EQ(code, 0);
  EXPECT_THAT(visit->player().Designations, testing::Contains(1));
}

// The rank pane lists the table of the stage that the server names with the rank: whichever stage
// that is, the table holds every prize of the war, from the champion's to the open band's.
TEST_F(KingWarTest, EveryStagesRewardTableListsThePrizesOfEveryRank) {
  std::vector<std::tuple<int, int, int, int, int>> first;
  for (const int stage : {32, 16, 8, 4, 2}) {
    SCOPED_TRACE(stage);
    std::vector<std::tuple<int, int, int, int, int>> bands;
    int next = 1;
    for (const auto row : SheetKingWarRewardData::findByLevel(stage)) {
      EXPECT_EQ(row->MinRank, next) << "no gap between bands";
      ASSERT_NE(next, 0) << "nothing after the open band";
      next = row->MaxRank == 0 ? 0 : row->MaxRank + 1;
      bands.emplace_back(row->MinRank, row->MaxRank, row->Gold, row->Money, row->KingMoney);
    }
    EXPECT_EQ(next, 0) << "the table ends with an open band";
    if (first.empty()) first = bands;
    EXPECT_EQ(bands, first) << "one war, one list of prizes";
  }
}

// A war's ranks are known once its final is fought, and claimed while the client offers the claim:
// that evening and after the war, until the next war's registration opens.
TEST_F(KingWarTest, AChampionClaimsItsRankFromTheFinalUntilTheNextRegistration) {
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  const auto claim = [&] {
    int code = -100;
    rpc->KingWarRequestRankReward().callback(owner,
                                             [&](int result, const auto&) { code = result; });
    flush();
    return code;
  };
  const auto waits = [&] {
    int flag = -1;
    rpc->KingWarRequestTeams().callback(owner,
                                        [&](int, int, const auto&, int reward) { flag = reward; });
    flush();
    return flag;
  };
  at(28, 19);
  EXPECT_EQ(waits(), 0);
  EXPECT_NE(claim(), 0) << "before the final";
  at(10, 12, 0, 2);
  EXPECT_EQ(waits(), 1) << "after the war, whose final is shown";
  EXPECT_EQ(claim(), 0);
  EXPECT_NE(claim(), 0) << "claimed already";
  // The next war's: not while the war after it registers.
  at(20, 12, 0, 2);
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  at(16, 12, 0, 3);
  EXPECT_EQ(waits(), 0);
  EXPECT_NE(claim(), 0);
}

}  // namespace
}  // namespace pelor::sandbox
