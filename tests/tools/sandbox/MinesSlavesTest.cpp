#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "tests/tools/sandbox/MinesTest.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox {
namespace {

using namespace mining;

class MinesSlavesTest : public MinesTest {
 protected:
  /// The miner's mine `id` (102 by default), claimed now, with a townsperson's band serving it
  /// until each of `ends` (seconds from now): each band has served since an hour before its end.
  static Ref<MineralResDB> claimServedBy(Miner& miner, const std::vector<int>& ends, int id = 102) {
    EXPECT_EQ(miner.occupy(id, team(101)), 0);
    MineField& field = mineField(*miner.visit);
    const auto mine = mines::findMine(field, id);
    const auto folk = mines::findMine(field, 103)->OccupationPlayer->PlayerInfo;
    for (const int end : ends) {
      mine->SlavePlayer.push_back(
          mines::raidBy(folk, mines::townsfolkTeam(1, *mine), miner.world.now() + end));
    }
    mines::tell(*miner.visit, field, mine);
    miner.flush();
    return mine;
  }
};

// The claim yields its four hours; a band that served it for an hour adds a tenth of an hour's
// yield, one whose hour ran half past the claim's end half of that. The claim pays the same, and
// says the same, when the mines are followed through each end as when the clock is moved past
// them all at once.
TEST_F(MinesSlavesTest, SlavesAddWhatTheyServedOfAClaimHoweverTheClockMovesPastTheirEnds) {
  const struct {
    const char* name;
    std::vector<int> steps;
  } cases[] = {
      {"at once", {5 * hour}},
      {"one by one", {3 * hour / 2 + 1, 5 * hour / 2, hour / 2, hour / 2 - 1}},
  };
  for (const auto& moves : cases) {
    SCOPED_TRACE(moves.name);
    Miner miner;
    claimServedBy(miner, {3 * hour / 2, 9 * hour / 2});
    const int money = miner.player().Money;
    miner.prompts.clear();
    for (const int step : moves.steps) miner.advance(step);
    const int bonus = hourlySilver / 10 + hourlySilver / 20;
    EXPECT_EQ(miner.player().Money.value(), money + 4 * hourlySilver + bonus);
    // The word names the yield that the own mines show apart from what the slaves added.
    EXPECT_THAT(miner.prompts, testing::ElementsAre(
                                   fmt::format("9518 Copper Seam,{},{}", 4 * hourlySilver, bonus)));
    EXPECT_TRUE(miner.told.first.empty());
  }
}

// A band that rises free keeps for the occupier what it served till then, as does one whose hour
// is over; giving the claim up pays its full hours with both.
TEST_F(MinesSlavesTest, ASlaveGoneBeforeAClaimIsGivenUpStillAddsWhatItServed) {
  Miner miner;
  // The first band, in the list's front, rises after half an hour; the second serves out its hour.
  const auto mine = claimServedBy(miner, {3 * hour / 2, hour});
  miner.advance(hour);
  ASSERT_TRUE(townsfolkRevolt(*miner.visit));
  EXPECT_TRUE(mine->SlavePlayer.empty());
  miner.advance(hour + 10);
  const int money = miner.player().Money;
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelOccupyMineral(102); }), 0);
  EXPECT_EQ(miner.player().Money.value(),
            money + 2 * hourlySilver + hourlySilver / 20 + hourlySilver / 10);
}

// Halfway through its hour, a townsperson's band held at the player's mine rises once, and the
// log keeps the fight: a band weaker than the holder's serves out its hour, a stronger one goes
// free, and what it served till then is kept for the claim.
TEST_F(MinesSlavesTest, ATownspersonsBandHeldAtTheMineRisesOnceHalfwayThroughItsHour) {
  const struct {
    const char* name;
    int power;
    bool freed;
    int bonus;
  } cases[] = {
      {.name = "weaker", .power = 0, .freed = false, .bonus = hourlySilver / 10},
      {.name = "stronger", .power = 1'000'000'000, .freed = true, .bonus = hourlySilver / 20},
  };
  for (const auto& band : cases) {
    SCOPED_TRACE(band.name);
    Miner miner;
    const auto mine = claimServedBy(miner, {hour});
    const auto slave = mine->SlavePlayer.at(0);
    slave->CombatPower = band.power;
    const auto& log = miner.world.mineFields.at(World::newServer).log;
    miner.advance(hour / 2 - 1);
    EXPECT_TRUE(log.empty());
    miner.advance(1);
    ASSERT_EQ(log.size(), 1u) << "told unasked, as it rises";
    EXPECT_EQ(log[0]->AtkId, slave->PlayerInfo->Id);
    EXPECT_EQ(log[0]->DefName, "Ann");
    ASSERT_EQ(miner.told.first.size(), 1u);
    EXPECT_EQ(miner.told.first[0]->SlavePlayer.size(), band.freed ? 0u : 1u);
    const int money = miner.player().Money;
    miner.advance(4 * hour);
    EXPECT_EQ(log.size(), 1u) << "it rises once";
    EXPECT_EQ(miner.player().Money.value(), money + 4 * hourlySilver + band.bonus);
  }
}

// A slave's share is a tenth of an hour's yield for an hour served, to the nearest coin: at a mine
// of the gold area, whose yield is small, a slave's hour still adds to it. Cut down, a full hour
// at a mine of 9 gold an hour added nothing.
TEST_F(MinesSlavesTest, ASlavesShareOfAGoldMinesSmallYieldComesToTheNearestCoin) {
  const struct {
    int gold;
    std::vector<int> ends;
    int bonus;
  } cases[] = {
      {.gold = 9, .ends = {3 * hour / 2}, .bonus = 1},          // 0.9
      {.gold = 12, .ends = {hour, 17 * hour / 4}, .bonus = 2},  // 1.2 and 0.9
      {.gold = 9, .ends = {4 * hour + hour / 2}, .bonus = 0},   // 0.45
      {.gold = 12, .ends = {4 * hour + hour / 2}, .bonus = 1},  // 0.6
  };
  for (const auto& claim : cases) {
    SCOPED_TRACE(fmt::format("{} gold, slaves until {}", claim.gold, fmt::join(claim.ends, ",")));
    sheets.add(SheetMineralTypeData{.type = 2, .Name = "Silver Vein", .GoldValue = claim.gold});
    sheets.add(SheetMineralInfoData{.ID = 309, .MineralArea = 3, .MineralType = 2});
    Miner miner;
    claimServedBy(miner, claim.ends, 309);
    const int before = miner.player().Gold;
    miner.prompts.clear();
    miner.advance(5 * hour);
    EXPECT_EQ(miner.player().Gold.value(), before + 4 * claim.gold + claim.bonus);
    if (claim.bonus > 0) {
      EXPECT_THAT(miner.prompts, testing::ElementsAre(fmt::format("9519 Silver Vein,{},{}",
                                                                  4 * claim.gold, claim.bonus)));
    }
  }
}

}  // namespace
}  // namespace pelor::sandbox
