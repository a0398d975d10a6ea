#include <gmock/gmock.h>

#include "engine/display/text/TextField.h"
#include "game/data/Environment.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/records/Player.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/ShopListCell.h"
#include "ui/shop/ShopOpenPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::shop::ShopListCell;
using ui::shop::ShopListLayer;
using ui::shop::ShopOpenPane;

class ShopHub : public testing::Test, public ShopFixture {
 protected:
  Ref<ShopListLayer> open() {
    windows()->open(WindowIds::WINDOW_SHOPLIST);
    settle();
    return shown<ShopListLayer>();
  }
  void pushState(int type, int state, int closeTime = 0) {
    server.push().ChangeShopState(record<MarketStateDB>([&](auto& m) {
      m.Type = type;
      m.MarketState = state;
      m.MarketCloseTime = closeTime;
    }));
    settle();
  }
  static std::string lineOf(const Ref<ShopListCell>& card) {
    const auto label = refCast<GameLabel>(card->line());
    return label ? label->text() : "countdown";
  }
};

TEST_F(ShopHub, CardsShowTheirStateAndOfferTheOpeningFromTheirVipLevelOnly) {
  enterWith(1000, 0, 8);
  pushState(1, MarketStateDB::closed);  // the common shop has no price to open it for good
  const auto hub = open();
  ASSERT_EQ(hub->cards().size(), 3U);
  const auto& cards = hub->cards();
  EXPECT_EQ(cards[1]->picture()->url(), "shops/2_close");
  EXPECT_EQ(lineOf(cards[1]),
            "Opens for a while, now and then, after a fight; from a high VIP level, gold keeps it "
            "open for good.");
  ASSERT_TRUE(cards[1]->openButton());
  // The offer stands within the closed card and above its caption band, 140 of the card's 190
  // units down, which it would hide.
  const Rect offer = cards[1]->openButton()->globalBounds();
  const Rect card = cards[1]->picture()->globalBounds();
  EXPECT_GE(offer.y, card.y);
  EXPECT_LE(offer.bottom(), card.y + card.height * 140 / 190) << offer.y << " in " << card.y;
  EXPECT_FALSE(cards[2]->openButton());  // VIP 11
  EXPECT_FALSE(cards[0]->openButton());
  EXPECT_THAT(lineOf(cards[0]), testing::StartsWith("New goods:"));

  tap(cards[1]->openButton());
  tap("OK");
  tap(cards[1]->openButton());  // inert until the answer
  EXPECT_FALSE(shows("OK"));
  auto opening = server.take<request::OpenMarket>();
  EXPECT_EQ(opening.marketType, 2);
  EXPECT_THAT(server.requests(), IsEmpty());
  opening.reply(0);
  settle();
  EXPECT_EQ(cards[1]->picture()->url(), "shops/2");
  EXPECT_FALSE(cards[1]->openButton());
  // A default record changes for the card alone.
  EXPECT_EQ(data()->getShopStateByShopType(2)->MarketState, MarketStateDB::closed);

  tap(cards[1]->picture());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_SHOPS);
}

TEST_F(ShopHub, ATemporaryOpeningCountsDownAndAClosedCardOpensNothing) {
  enterWith(10, 0, 11);
  pushState(2, MarketStateDB::openForATime, now() + 2);
  const auto hub = open();
  EXPECT_TRUE(refCast<GameTimeCtl>(hub->cards()[1]->line()));
  EXPECT_LT(gapAfterCaption(hub->cards()[1]->line()), 7);
  // A closed card takes no tap, also at the VIP level whose button opens it for good.
  tap(hub->cards()[2]->picture());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_SHOPLIST);
  EXPECT_FALSE(shows("Keep the Gem Shop open for good, for 998 gold?"));

  // Too little gold is told before anything is sent.
  tap(hub->cards()[2]->openButton());
  tap("OK");
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The time left of a temporary opening stands in the middle of its card, as the other cards' lines
// do, and in their size; it stays there as its last hour begins and the hours go from it.
TEST_F(ShopHub, ATemporaryOpeningsTimeLeftStandsInTheMiddleOfItsCardAsTheOtherLines) {
  enterWith(0);
  pushState(5, MarketStateDB::openForATime, now() + 3602);
  const auto hub = open();
  const auto middle = [](const Ref<DisplayObject>& shown) {
    const Rect bounds = shown->globalBounds();
    return bounds.x + bounds.width / 2;
  };
  const auto inTheMiddle = [&] {
    for (const auto& card : hub->cards()) {
      ASSERT_TRUE(card->line());
      EXPECT_NEAR(middle(card->line()), card->localToGlobal({ShopListCell::Width / 2, 0}).x, 1)
          << "the line of shop " << card->type();
    }
  };
  inTheMiddle();
  EXPECT_TRUE(shows("01:00:0"));
  advance(3);
  EXPECT_TRUE(shows("59:5"));
  inTheMiddle();
  const auto countdown = refCast<GameTimeCtl>(hub->cards()[2]->line());
  ASSERT_TRUE(countdown);
  const int size = refCast<GameLabel>(hub->cards()[0]->line())->fontSize();
  for (const auto& field : findAll<TextField>(countdown))
    EXPECT_EQ(field->format().size, size) << field->text();
}

// The card and the notice count from the server's clock, which the operator may have moved far
// from the device's, and tell the same time: the notice counts whole hours down, so its words make
// them the least that is left, which the card's 02:09 then bears out rather than contradicts.
TEST_F(ShopHub, TheNoticeAndTheCardTellOneTimeLeftByTheServersClockMovedAsItMayBe) {
  enterWith(0);
  const double device = Environment::current().wallMillis();
  Common::setTimeOff(device, device + (86400.0 + 600) * 1000, device);
  const int opened = now();
  ASSERT_GT(opened, device / 1000 + 86400);
  const int closes = opened + 2 * 3600 + 10 * 60;
  pushState(2, MarketStateDB::openForATime, closes);
  advance(40);
  windows()->toopTip(make<ShopOpenPane>(record<MarketStateDB>([&](auto& m) {
    m.Type = 2;
    m.MarketState = MarketStateDB::openForATime;
    m.MarketCloseTime = closes;
  })));
  settle();
  EXPECT_TRUE(shows("the Mystic Shop stays open for at least 2h more."));
  tap(Lang::Go_After());
  open();
  EXPECT_TRUE(shows("Time left:"));
  EXPECT_TRUE(shows("02:09:1")) << "counted from the server's clock, to what it said";
}

TEST_F(ShopHub, ALimitedVipHighEnoughMayBuyTheOpening) {
  const auto record = newPlayer();
  record->Gold = 1000;
  record->LimtVipLevel = 8;
  record->VipLimtEndTime = now() + 3600;
  enter(record);
  const auto hub = open();
  ASSERT_TRUE(hub->cards()[1]->openButton());
  tap(hub->cards()[1]->openButton());
  tap("OK");
  EXPECT_EQ(server.take<request::OpenMarket>().marketType, 2);
}

TEST_F(ShopHub, TheNoticeGoesLaterOrNowClosingTheWindowAndEveryPopUp) {
  enterWith(0);
  const auto notice = [&](int type) {
    open();
    windows()->toopTip(make<ShopOpenPane>(record<MarketStateDB>([&](auto& m) {
      m.Type = type;
      m.MarketState = MarketStateDB::openForATime;
      m.MarketCloseTime = now() + 600;
    })));
    settle();
    EXPECT_EQ(findAll<ShopOpenPane>(stage.get()).size(), 1U);
  };
  notice(2);
  // A tap on the notice itself, beside its words and buttons, leaves it standing.
  tap(findAll<ShopOpenPane>(stage.get()).at(0)->localToGlobal({30, 30}));
  advance(1);
  EXPECT_EQ(findAll<ShopOpenPane>(stage.get()).size(), 1U);
  tap(Lang::Go_After());
  EXPECT_THAT(findAll<ShopOpenPane>(stage.get()), IsEmpty());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_SHOPLIST);

  // The shops without a keeper to walk to: the town comes back, and nothing is left over it.
  for (const int type : {1, 3, 4}) {
    notice(type);
    tap(Lang::Go_Now());
    EXPECT_THAT(findAll<ShopOpenPane>(stage.get()), IsEmpty());
    EXPECT_FALSE(windows()->windowIsOpen(WindowIds::WINDOW_SHOPLIST));
  }
}

TEST_F(ShopHub, TheNoticeTellsTheTimeLeftAsItWasWhenBuilt) {
  enterWith(0);
  // The units carry the blank that parts them in a longer time; alone, it goes.
  sheets.setText("Hour", "h ");
  sheets.setText("Minutes", "m");
  sheets.setText("Second", "s");
  EXPECT_EQ(ShopOpenPane::timeLeft(now() - 5), "0s");
  EXPECT_EQ(ShopOpenPane::timeLeft(now() + 7200), "2h");
  EXPECT_EQ(ShopOpenPane::timeLeft(now() + 3599), "59m");
  EXPECT_EQ(ShopOpenPane::timeLeft(now() + 42), "42s");
  EXPECT_EQ(ShopOpenPane::nameOf(6), "");
}

}  // namespace
}  // namespace pelor::test
