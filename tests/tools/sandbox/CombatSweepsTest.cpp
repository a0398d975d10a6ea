#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/CombatTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

TEST_F(CombatTest, SweepsNeedThreeStarsAndPayWithTicketsThenGold) {
  fight(1, won, 1);
  const auto sweep = [this](int times) {
    int code = -100;
    std::size_t runs = 0;
    rpc->SweepLevel(1, times).callback(owner, [&](int result, const RecordList<SweepResource>& list,
                                                  const RecordList<ResourceDB>&) {
      code = result;
      runs = list.size();
    });
    flush();
    return std::make_pair(code, runs);
  };
  player().VipLevel = 6;
  player().Gold = 100;
  player().Power = 60;
  EXPECT_EQ(sweep(1).first, refused) << "two stars only";

  fight(1, won, 0);
  visit->addItem(Enums::ITEMID_SWEEP, 4);
  player().Power = 59;
  EXPECT_EQ(sweep(10).first, refused) << "power for nine runs only";
  EXPECT_EQ(sweep(9), std::make_pair(0, std::size_t{9}));
  EXPECT_EQ(visit->countOf(Enums::ITEMID_SWEEP), 0);
  EXPECT_EQ(player().Gold, 95);
  EXPECT_EQ(player().Power, 5);
  EXPECT_EQ(visit->countOf(1005), 11);

  player().VipLevel = 0;
  player().Power = 60;
  EXPECT_EQ(sweep(1).first, refused) << "no ticket, and gold alone needs VIP level 1";
}

// The day's deeds (which the daily quests and the hunting group read), the achievements and the
// black market count a sweep's runs as they count fought wins.
TEST_F(CombatTest, ASweepsRunsAreWonFightsToAllThatCountThem) {
  test::TestRuntime runtime;
  constexpr int tenWins = 77;
  sheets.add<SheetAchievementData>({{.ID = tenWins, .TriggerType = feats::fightsWon, .Arg1 = 10}});
  enterAchievements(*visit);
  const auto& deeds = visit->character->deeds;
  const auto& feats = visit->character->achievements.progress;
  fight(1, won, 0);
  ASSERT_EQ(deeds.fightsWon, 1);
  ASSERT_EQ(feats.at(tenWins), 1);
  world.movesByItself = true;
  int markets = 0;
  rpc->handle_UpdateBlackMarket(owner, [&](const Ref<BlackMarketDB>&) { ++markets; });
  const auto sweep = [this](int times) {
    int code = -100;
    rpc->SweepLevel(1, times).callback(
        owner, [&](int result, const RecordList<SweepResource>&, const RecordList<ResourceDB>&) {
          code = result;
        });
    flush();
    return code;
  };
  player().VipLevel = 6;
  player().Power = 60;
  visit->addItem(Enums::ITEMID_SWEEP, 3);
  // Enough soul stones of a hero of the band to pay the cheapest offer.
  visit->addItem(3101, 20);
  ASSERT_EQ(sweep(2), 0);
  EXPECT_EQ(deeds.fightsWon, 3);
  EXPECT_EQ(feats.at(tenWins), 3);
  EXPECT_EQ(markets, 0);
  ASSERT_EQ(sweep(1), 0);
  EXPECT_EQ(markets, 1) << "the third won fight opens it";
  EXPECT_EQ(deeds.fightsWon, 4);

  player().Power = 0;
  EXPECT_NE(sweep(1), 0);
  EXPECT_EQ(deeds.fightsWon, 4) << "a refused sweep counts nothing";
  EXPECT_EQ(feats.at(tenWins), 4);
}

// In a world that moves by itself, every fifth won fight (a sweep's runs among them) opens the
// mystic or the gem shop for two hours and ten minutes from the win by the server's clock, moved as
// it may be, the one closed the longer first, while one of them is closed; a world that a test
// moves opens them only when told.
TEST_F(CombatTest, EveryFifthWonFightOpensTheMysticOrTheGemShopForAWhileInTurn) {
  test::TestRuntime runtime;
  std::vector<std::tuple<int, int, int>> opened;
  rpc->handle_ChangeShopState(owner, [&](const Ref<MarketStateDB>& market) {
    opened.emplace_back(market->Type, market->MarketState, market->MarketCloseTime);
  });
  const auto win = [&](int times) {
    for (int i = 0; i < times; ++i) {
      player().Power = 100;
      ASSERT_EQ(fight(1), 0);
    }
  };
  constexpr int forAWhile = MarketStateDB::openForATime;
  win(10);
  EXPECT_THAT(opened, testing::IsEmpty()) << "the world moves only as the test moves it";

  world.movesByItself = true;
  win(4);
  EXPECT_THAT(opened, testing::IsEmpty());
  // The operator moved the server's clock a day and a while on.
  world.advance((86400LL + 600) * 1000);
  win(1);
  const int first = world.now() + 7800;
  EXPECT_THAT(opened, testing::ElementsAre(std::tuple(Enums::ShopType_Mystical, forAWhile, first)));
  world.advance(60 * 1000);
  win(5);
  const int second = world.now() + 7800;
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_EQ(opened[1], std::tuple(Enums::ShopType_Gem, forAWhile, second));
  win(5);
  EXPECT_EQ(opened.size(), 2U) << "both are open";
  // Both have closed: the mystic shop, closed the longer, opens at the next win, as the wins were
  // counted meanwhile; then the five runs of a sweep open the gem shop.
  world.advance((7800LL + 1) * 1000);
  win(1);
  ASSERT_EQ(opened.size(), 3U);
  EXPECT_EQ(std::get<0>(opened[2]), Enums::ShopType_Mystical);
  player().VipLevel = 6;
  player().Power = 60;
  visit->addItem(Enums::ITEMID_SWEEP, 5);
  int code = -100;
  rpc->SweepLevel(1, 5).callback(owner, [&](int result, const RecordList<SweepResource>&,
                                            const RecordList<ResourceDB>&) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  ASSERT_EQ(opened.size(), 4U);
  EXPECT_EQ(std::get<0>(opened[3]), Enums::ShopType_Gem);
}

// The client shows the black market's notice after the shops', in the same slot: a market of the
// world's own that would open at the same win as a shop waits for the next win.
TEST_F(CombatTest, TheBlackMarketWaitsForTheWinAfterAShopThatOpenedByItself) {
  test::TestRuntime runtime;
  world.movesByItself = true;
  std::vector<int> shops;
  int markets = 0;
  rpc->handle_ChangeShopState(
      owner, [&](const Ref<MarketStateDB>& market) { shops.push_back(market->Type); });
  rpc->handle_UpdateBlackMarket(owner, [&](const Ref<BlackMarketDB>&) { ++markets; });
  player().VipLevel = 6;
  player().Power = 60;
  visit->addItem(Enums::ITEMID_SWEEP, 5);
  visit->addItem(3101, 20);
  fight(1, won, 0);
  int code = -100;
  rpc->SweepLevel(1, 4).callback(owner, [&](int result, const RecordList<SweepResource>&,
                                            const RecordList<ResourceDB>&) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  EXPECT_THAT(shops, testing::ElementsAre(Enums::ShopType_Mystical)) << "the fifth won fight";
  EXPECT_EQ(markets, 0) << "the fifth won fight opened a shop";
  player().Power = 100;
  ASSERT_EQ(fight(1), 0);
  EXPECT_EQ(markets, 1);
  EXPECT_EQ(shops.size(), 1U);
}

}  // namespace
}  // namespace pelor::sandbox
