/*
 * Tests a prize wheel: what a spin costs and brings, what the slots hold, the jackpot with its
 * pool and winners, the ranking, and a newcomer's first spin. The fixture enters the wheel as a
 * veteran and records voucher and gold pushes; spin() sends one spin, returns its answer as text
 * and leaves its prize in prized. The slots that the tests expect depend on how many spins came
 * before, so an extra spin in a test changes the answers after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "game/records/TurntableWinnerDB.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A veteran, whose client records the bag and the gold pushes.
class TurntableTest : public testing::Test, public SandboxClient {
 protected:
  TurntableTest() {
    visit->serverId = World::veteranServer;
    visit->character = world.create(World::veteranServer, "ann", "Ann", 0);
    serveTurntable(*visit);
    enterTurntable(*visit);
    // Item prizes come through the same push, so other items are passed over; otherwise a Talent
    // Stone won would stand among the costs.
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      if (item->Id == Enums::TurntableItemId) {
        pushes.push_back(fmt::format("voucher {}", item->Num.value()));
      }
    });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    flush();
    // Drops what entering the wheel pushed, so a test starts from an empty list.
    pushes.clear();
  }

  /// The result, the slot and whether the jackpot was won.
  std::string spin() {
    std::string answer = "none";
    rpc->BuyTurntableItem().callback(
        owner,
        [&](int result, int index, const Ref<ResourceInfoDB>& prize, int won, int, int free) {
          answer = fmt::format("{} {} {} {}", result, index, won, free);
          // Emptied before the check for a missing prize, so an answer without one does not leave
          // the last spin's prize behind.
          prized.clear();
          if (!prize) return;
          for (const auto& each : prize->res)
            prized.push_back(
                fmt::format("{}:{} {}", each->Type.value(), each->Arg.value(), each->Num.value()));
        });
    flush();
    return answer;
  }

  Player& player() { return *visit->character->player; }

  std::vector<std::string> pushes;
  /// The last spin's prize, as type:argument count.
  std::vector<std::string> prized;
};

TEST_F(TurntableTest, TheFreeSpinComesFirstThenAVoucherThenGold) {
  // Enough for one spin at 100 gold and not for a second.
  player().Gold = 150;
  visit->addItem(Enums::TurntableItemId, 1);
  flush();
  pushes.clear();
  EXPECT_EQ(spin(), "0 3 0 0");
  EXPECT_EQ(spin(), "0 0 0 0");
  // Covers both spins so far, as nothing was cleared between them: the first took neither voucher
  // nor gold, the second took the voucher and left the gold alone.
  EXPECT_THAT(pushes, ElementsAre("voucher 0"));
  pushes.clear();
  EXPECT_EQ(spin(), "0 5 0 0");
  EXPECT_THAT(pushes, ElementsAre("gold 50"));
  // 50 gold is less than the price of 100, and the free spin and the voucher are gone.
  EXPECT_EQ(spin(), "-1 0 0 0");
}

// Each spin brings 1000 silver beside its slot's prize, as the client's toast after a spin says,
// and the prize that it answers with holds that silver too, as the pop-up lists what came.
TEST_F(TurntableTest, EverySpinBringsTheSilverThatTheToastTellsBesideItsPrize) {
  player().Gold = 1000;
  const int silver = player().Money;
  EXPECT_EQ(spin(), "0 3 0 0") << "a slot of a Talent Stone";
  EXPECT_EQ(player().Money.value(), silver + 1000);
  // Written as type:argument count: one of item 14, then the 1000 silver on a line of its own.
  EXPECT_THAT(prized, ElementsAre("7:14 1", "1:0 1000"));
  EXPECT_EQ(spin(), "0 0 0 0") << "a slot of 5000 silver";
  EXPECT_EQ(player().Money.value(), silver + 1000 + 5000 + 1000);
  // Here the slot's prize is silver as well, so 5000 and 1000 come as one line and not as two.
  EXPECT_THAT(prized, ElementsAre("1:0 6000"));
}

// The wheel pictures a slot by the first prize of its bundle, and lists the rest only in the tip
// of a tap on it: a slot pictured as one Elixir held 1000 silver too, which no face showed.
TEST_F(TurntableTest, EverySlotOfTheWheelHoldsThePrizeThatItsFaceShowsAlone) {
  RecordList<ResourceInfoDB> slots;
  // The constructor's entry was told before this handler was there, so the test enters again to
  // hear the slots.
  rpc->handle_UpdateTurntableInfo(
      owner, [&](int, int, int, int, int, const std::string&, const std::string&,
                 const RecordList<ResourceInfoDB>& told, const RecordList<TurntableRankRewardDB>&,
                 int, int) { slots = told; });
  enterTurntable(*visit);
  flush();
  ASSERT_EQ(slots.size(), 8U);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Stops at a missing slot, as the next line reads through the reference.
    ASSERT_TRUE(slots[i]) << "slot " << i;
    EXPECT_EQ(slots[i]->res.size(), 1U) << "slot " << i;
  }
}

TEST_F(TurntableTest, AJackpotEmptiesThePoolIntoTheWinnersGold) {
  player().Gold = 10'000;
  // The free spin, which still adds to the pool.
  spin();
  int pool = 0;
  rpc->RequestTurntableInfo().callback(
      owner, [&](int, int, int, int poolScore, int) { pool = poolScore; });
  flush();
  EXPECT_EQ(pool, 40);

  RecordList<TurntableWinnerDB> winners;
  int result = -9;
  // Asks again on each call and overwrites both variables, so the test can compare the list before
  // and after the win.
  const auto askWinners = [&] {
    rpc->RequestTurntableWinner().callback(owner,
                                           [&](int res, const RecordList<TurntableWinnerDB>& list) {
                                             result = res;
                                             winners = list;
                                           });
    flush();
  };
  askWinners();
  // 1 answers that nobody has won yet; with a winner in the list the result is 0.
  EXPECT_EQ(result, 1);
  EXPECT_THAT(winners, IsEmpty());

  // Makes the next spin win, so that the test does not depend on chance.
  visit->character->wheel.jackpotNext = true;
  const int gold = player().Gold;
  EXPECT_EQ(spin().substr(0, 1), "0");
  askWinners();
  EXPECT_EQ(result, 0);
  ASSERT_EQ(winners.size(), 1U);
  // The winning spin adds its own 40 to the 40 in the pool before the pool is paid out.
  EXPECT_EQ(winners[0]->WinGold, 80);
  EXPECT_EQ(visit->character->wheel.pool, 0);
  // The prize that the pop-up lists names the jackpot on a line of its own.
  EXPECT_THAT(prized, ElementsAre("1:0 6000", "2:0 80"));
  // From 10,000 gold: 10,000 - 100 + 80 = 9,980. The free spin is used and no voucher is held, so
  // this spin costs gold.
  EXPECT_EQ(player().Gold.value(), gold - 100 + 80) << "paid with gold, the jackpot given once";
}

TEST_F(TurntableTest, TheRankingLeavesPlacesVacantAndPlacesThePlayerByScore) {
  std::vector<int> places;
  int own = 0;
  const auto ask = [&] {
    places.clear();
    rpc->RequestTurntableRanks().callback(owner,
                                          [&](int, const RecordList<TurntablePlayerRankDB>& list) {
                                            for (const auto& entry : list) {
                                              places.push_back(entry->Rank);
                                              if (entry->Id == player().entityId) own = entry->Rank;
                                            }
                                          });
    flush();
  };
  ask();
  // Places 4 and 9 are the vacant ones.
  EXPECT_THAT(places, ElementsAre(1, 2, 3, 5, 6, 7, 8, 10, 11, 12));
  // Without a score the player is on no line, so the callback never sets the place.
  EXPECT_EQ(own, 0);
  visit->character->wheel.score = 45;
  ask();
  EXPECT_EQ(own, 7);
}

// Builds a client of its own, as the fixture above would put the character on the veteran server.
TEST(TurntableNewServerTest, ANewcomerOfTheNewServerHearsTheWheelAndSpinsFree) {
  SandboxClient client;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "bea", "Bea", 1);
  serveTurntable(*client.visit);
  int heardEnd = 0;
  client.rpc->handle_UpdateTurntableInfo(
      client.owner, [&](int, int end, int, int, int, const std::string&, const std::string&,
                        const RecordList<ResourceInfoDB>&, const RecordList<TurntableRankRewardDB>&,
                        int, int) { heardEnd = end; });
  enterTurntable(*client.visit);
  client.flush();
  // The wheel that a newcomer is told of ends a day after entry: 86400 seconds.
  EXPECT_EQ(heardEnd, client.world.now() + 86400);
  int result = -9;
  client.rpc->BuyTurntableItem().callback(
      client.owner, [&](int res, int, const Ref<ResourceInfoDB>&, int, int, int) { result = res; });
  client.flush();
  // The test gave no voucher and no gold, so the spin has to be the free one.
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace pelor::sandbox
