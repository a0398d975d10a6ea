/*
 * Checks the price, free state, message and wait that the summon options work out from the player
 * record and the current promotion. A test sets player fields or pushes a promotion and then
 * builds fresh options to read, with no window open. The player is shared by the whole test, so a
 * field set early still counts for later options unless it is set again.
 */
#include <gmock/gmock.h>

#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"

namespace pelor::test {
namespace {

using ui::gamble::GamebleDate;
using ui::gamble::GamebleInfo;

class GambleOptions : public testing::Test, public TestUi {
 protected:
  GambleOptions() { enter(); }

  static Ref<GamebleInfo> option(int arg) {
    // Options 0 and 1 fall under type 1, 2 and 3 under type 2, and 4 under type 3.
    const int type = arg <= 1 ? 1 : arg <= 3 ? 2 : 3;
    return make<GamebleInfo>(type, arg);
  }

  void promotion(int start, int end) {
    server.push().UpdateGamblePro(start, end, "", "", {ResourceDB::create(1, 100)}, 200, 2000, 0,
                                  10, nullptr);
  }
};

TEST_F(GambleOptions, TheSilverSingleDrawCountsItsFreeDrawsAndWaits) {
  struct Case {
    int freeTimes;
    int wait;
    bool isFree;
    const char* message;
  };
  // A wait of -1 has already ended. Free draws left and an ended wait are both needed: 0 left is
  // not free, nor are 2 left with 65 seconds to go, shown as 01:05.
  for (const Case& c :
       {Case{3, -1, true, "Free today: 3/5"}, Case{0, -1, false, "No free summons left today"},
        Case{2, 65, false, "Free in 01:05"}}) {
    player()->GambleFreeTimes = c.freeTimes;
    player()->GambleFreeMoneyCDTime = now() + c.wait;
    EXPECT_EQ(option(0)->isFree(), c.isFree) << c.message;
    EXPECT_EQ(option(0)->msgLale(), c.message);
  }
}

TEST_F(GambleOptions, TheGoldSingleDrawIsFreeWhileACommonDrawIsHeldAndTheTypeWhileTheTenIs) {
  player()->GambleFreeGoldCDTime = now() + 600;
  EXPECT_FALSE(option(2)->isFree());
  EXPECT_EQ(option(2)->msgLale(), "Free in 10:00");
  player()->GambleFreeGoldCommonTimes = 3;
  EXPECT_TRUE(option(2)->isFree());
  EXPECT_EQ(option(2)->msgLale(), "Free this time");

  player()->GambleFreeGoldCommonTimes = 0;
  // The type is free through its ten-draw, while its label still tells the single draw's 600
  // second wait.
  player()->GambleFreeGoldTimes = 1;
  const auto gold = make<GamebleDate>(2);
  EXPECT_TRUE(gold->isFree());
  EXPECT_EQ(gold->msgLable(), "Free in 10:00");
  EXPECT_EQ(gold->price(), 288);
}

TEST_F(GambleOptions, APromotionPricesTheGoldDrawsBetweenItsEndsOnly) {
  promotion(now() - 500, now() + 500);
  EXPECT_EQ(option(2)->price(), 200);
  EXPECT_EQ(option(3)->price(), 2000);
  EXPECT_EQ(option(0)->price(), 10000);
  EXPECT_EQ(option(4)->price(), 400);
  // A start or an end equal to the present second lies outside the promotion, so the usual 2590
  // returns.
  promotion(now(), now() + 500);
  EXPECT_EQ(option(3)->price(), 2590);
  promotion(now() - 500, now());
  EXPECT_EQ(option(3)->price(), 2590);
}

TEST_F(GambleOptions, TheOptionsWithoutFreeDrawsHaveFixedFigures) {
  player()->GambleFreeTimes = 5;
  EXPECT_EQ(option(1)->price(), 90000);
  EXPECT_FALSE(option(1)->isFree());
  EXPECT_EQ(option(1)->eResourceType(), 1);
  EXPECT_EQ(option(4)->cdTime(), -1);
  EXPECT_FALSE(option(4)->isFree());
  EXPECT_EQ(option(4)->buttonLable(), "Royal summons");
  // An option number that its type does not know reads as zero and empty texts, whereas an unknown
  // type ends in an Error.
  const auto unknown = make<GamebleInfo>(2, 9);
  EXPECT_EQ(unknown->price(), 0);
  EXPECT_EQ(unknown->buttonLable(), "");
  EXPECT_EQ(unknown->msgLale(), "");
  EXPECT_FALSE(unknown->isFree());
  EXPECT_THAT(make<GamebleDate>(1)->infoList().size(), 2u);
  EXPECT_THAT(make<GamebleDate>(3)->infoList().size(), 1u);
  EXPECT_THROW(make<GamebleDate>(7)->typeicon(), Error);
}

TEST_F(GambleOptions, APlayerWhoHoldsThePriceExactlyCanPay) {
  player()->Gold = 288;
  // The argument decides whether a shortage is also told to the player; the plain call stays
  // silent.
  EXPECT_TRUE(option(2)->enougheResource(true));
  player()->Gold = 287;
  EXPECT_FALSE(option(2)->enougheResource());
  settle();
  EXPECT_FALSE(shows("Not enough gold."));
  EXPECT_FALSE(option(2)->enougheResource(true));
  settle();
  EXPECT_TRUE(shows("Not enough gold."));
}

}  // namespace
}  // namespace pelor::test
