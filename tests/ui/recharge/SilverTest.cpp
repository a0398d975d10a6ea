/*
 * Checks the buying of silver, first as plain price arithmetic and then through the window. The
 * SilverPrices tests call static functions and need no player or stage. The Silver tests open the
 * window for a player made by fisher(), tap a button and look at the dialog, message or request
 * that follows. The VIP level and the buys already done decide which of these appears, and an
 * accepted buy is counted into the shown silver step by step.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ItemDB.h"
#include "tests/ui/recharge/RechargeFixture.h"
#include "ui/recharge/AddMoneyLayer.h"
#include "ui/recharge/MoneyTextPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/popups/ConfirmDialog.h"

namespace pelor::test {
namespace {

using ui::recharge::AddMoneyLayer;
using ui::recharge::MoneyTextPane;

class Silver : public testing::Test, public RechargeFixture {
 protected:
  Silver() {
    WindowTable::provide<AddMoneyLayer>(WindowIds::HALLWINDOW_ADDMONEY_LAYER);
    for (int level = 0; level <= 15; ++level) {
      // The daily limit grows by five per level and stays at 40 from level 7 on: level 1 allows
      // 10, level 2 allows 15 and level 6 allows 35.
      sheets.add(SheetVipLevelData{.Level = level, .BuyMoneyTime = level < 8 ? 5 + level * 5 : 40});
    }
    sheets.add(SheetRoleLevelData{.Level = 10, .BuyMoney = 1000});
    sheets.setText("Fishing_Gain_Money", "about {0}");
  }

  Ref<AddMoneyLayer> open(const Ref<Player>& record) {
    enter(record);
    windows()->open(WindowIds::HALLWINDOW_ADDMONEY_LAYER);
    settle();
    const auto found = findAll<AddMoneyLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  // The default gold covers even ten buys at the highest price, 200, so gold stops a test only
  // when it passes less. The 500 silver is the base of the counts checked later.
  static Ref<Player> fisher(int vip, int done, int gold = 1000) {
    auto ann = newPlayer();
    ann->VipLevel = vip;
    ann->BoughtMoneyTime = done;
    ann->Gold = gold;
    ann->Money = 500;
    return ann;
  }

  bool asks() const { return !findAll<ConfirmPopupPane>(stage.get()).empty(); }
};

TEST(SilverPrices, EscalateToTwentyAndTheGainGrowsToFourTimesItsBase) {
  const struct {
    // A buy costs 2 × (done + 1), at most 20. Ten buys add up ten such prices: from 0 done, 2 + 4
    // + ... + 20 = 110; from 5 done, 12 + 14 + 16 + 18 + 20 and five more at 20 make 180.
    int done, one, ten;
  } prices[] = {{0, 2, 110}, {5, 12, 180}, {10, 20, 200}, {30, 20, 200}};
  for (const auto& p : prices) {
    EXPECT_EQ(AddMoneyLayer::priceOf(p.done), p.one) << p.done;
    EXPECT_EQ(AddMoneyLayer::tenBuyPrice(p.done), p.ten) << p.done;
  }
  EXPECT_EQ(AddMoneyLayer::expectedSilver(1000, 0), 1000);
  EXPECT_EQ(AddMoneyLayer::expectedSilver(1000, 5), 1150);
  EXPECT_EQ(AddMoneyLayer::expectedSilver(1000, 10), 1300);
  // Four times the base of 1000 is the ceiling, however many buys are done.
  EXPECT_EQ(AddMoneyLayer::expectedSilver(1000, 500), 4000);
}

TEST(SilverPrices, CountsFromTheServerFarOutOfRangeWrapInsteadOfOverflowing) {
  constexpr int lowest = std::numeric_limits<std::int32_t>::min();
  constexpr int highest = std::numeric_limits<std::int32_t>::max();
  // 2 × (lowest + 1) is −4294967294, which is 2 in 32-bit arithmetic.
  EXPECT_EQ(AddMoneyLayer::priceOf(lowest), 2);
  // The tenth buy falls exactly on the highest count, so nothing wraps and all ten cost 20.
  EXPECT_EQ(AddMoneyLayer::tenBuyPrice(highest - 9), 200);
  // The count wraps to the lowest after the first buy: 20, then 2, 4, ... 18.
  EXPECT_EQ(AddMoneyLayer::tenBuyPrice(highest), 110);
  EXPECT_EQ(AddMoneyLayer::expectedSilver(1000, highest), 4000);
}

TEST_F(Silver, ShowsTheBuysLeftAndNeverFewerThanNone) {
  open(fisher(1, 3));
  EXPECT_TRUE(shows("7/10"));
  EXPECT_TRUE(shows("about 1060"));
}

TEST_F(Silver, AnEndedLimitedVipLevelShowsNoBuysLeftRatherThanANegativeCount) {
  // Level 0 allows 5 buys and 9 are done, so the difference of −4 is shown as 0.
  open(fisher(0, 9));
  EXPECT_TRUE(shows("0/5"));
}

TEST_F(Silver, TenBuysWantVipSixAndEnoughBuysLeft) {
  // Level 5 allows 30 buys and none is done, so only the level stands in the way.
  open(fisher(5, 0));
  tap(findText("Fishing_Count"));
  EXPECT_TRUE(asks());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Silver, WithTooFewBuysLeftTenBuysSayHowManyAreMissing) {
  sheets.setText("Fishing_Count", "x{0}");
  // Level 6 allows 35 buys; 32 done leave 3, too few for ten.
  open(fisher(6, 32));
  tap(findText("x10"));
  EXPECT_TRUE(shows(Common::Substitute(Lang::Fishing_Count_Not_Enough(), 10)));
}

TEST_F(Silver, NoBuysLeftOffersTheNextVipLevelOrSaysTheDayIsOver) {
  sheets.setText("Fishing_Count", "x{0}");
  // All 15 buys of level 2 are used, but level 3 would allow 20, so a dialog opens instead of a
  // plain message.
  open(fisher(2, 15));
  tap(findText("x1"));
  EXPECT_TRUE(asks());
}

TEST_F(Silver, AtTheTopVipLevelNoBuysLeftEndTheDay) {
  sheets.setText("Fishing_Count", "x{0}");
  // Level 15 is the last in the sheet and its 40 buys are used, so there is no higher level to
  // offer.
  open(fisher(15, 40));
  tap(findText("x1"));
  EXPECT_TRUE(shows(Lang::Fishing_Over()));
}

TEST_F(Silver, AVoucherPaysWithoutAGoldPrompt) {
  sheets.setText("Fishing_Count", "x{0}");
  // With no gold at all, only the single voucher can pay for the buy.
  auto poor = fisher(1, 0, 0);
  poor->ItemList = {
      record<ItemDB>([](auto& item) { item.Id = AddMoneyLayer::AddMoneyId, item.Num = 1; })};
  open(poor);
  tap(findText("x1"));
  EXPECT_FALSE(asks());
  EXPECT_EQ(server.take<request::BuyMoney>().way, 0);
}

TEST_F(Silver, TenAmountsAreCountedOneByOneAfterTheCatch) {
  sheets.setText("Fishing_Count", "x{0}");
  const auto layer = open(fisher(6, 0));
  tap(findText("x10"));
  EXPECT_FALSE(layer->tenBuys()->isEnabled());
  // The amounts add up to 550, which takes the shown silver from 500 to 1050.
  server.take<request::BuyMoney>().reply(0, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  advance(0.05);
  EXPECT_EQ(findAll<MoneyTextPane>(layer).size(), 1u);
  EXPECT_EQ(layer->shownSilver(), 500);
  // At 1.22 seconds only the first amount, 10, is counted; 0.05 seconds later the second, 20, has
  // followed, giving 530. The button stays disabled from the tap and is free again once all ten
  // are in.
  advance(1.17);
  EXPECT_EQ(layer->shownSilver(), 510);
  advance(0.05);
  EXPECT_EQ(layer->shownSilver(), 530);
  advance(1);
  EXPECT_EQ(layer->shownSilver(), 1050);
  EXPECT_TRUE(layer->tenBuys()->isEnabled());
  EXPECT_TRUE(findAll<MoneyTextPane>(layer).empty());
}

TEST_F(Silver, ARefusedBuyOnlyEnablesTheButtons) {
  sheets.setText("Fishing_Count", "x{0}");
  const auto layer = open(fisher(1, 0));
  tap(findText("x1"));
  server.take<request::BuyMoney>().reply(-1, {});
  settle();
  EXPECT_TRUE(layer->oneBuy()->isEnabled());
  EXPECT_EQ(layer->shownSilver(), 500);
}

}  // namespace
}  // namespace pelor::test
