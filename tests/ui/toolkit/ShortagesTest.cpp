/*
 * Checks what a player meets who cannot pay: prices in red, dialogs that lead on to another
 * window, and discounts that open a shop or say that it is closed. The fixture enters with 499
 * money and 60 gold and registers one simple window under four ids, so a test asks which id is
 * open and not what the window holds. Server pushes and direct changes to the player record move
 * the state between steps.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DiscountLinks.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// The kinds of these windows get no close button from the frame.
class ClosableWindow : public GameWindows {
  void initialize() override { WayOut::mark(*add<GameButton>("Close")); }
};

class Shortages : public testing::Test, public TestUi {
 protected:
  Shortages() {
    const auto record = newPlayer();
    // One short of the 500 that the tests ask for, while 60 gold covers the 50 asked for stamina.
    record->Money = 499;
    record->Gold = 60;
    enter(record);
    for (const int id : {WindowIds::WINDOW_VIP_LAYER, WindowIds::HALLWINDOW_ADDMONEY_LAYER,
                         WindowIds::WINDOW_SHOPS, WindowIds::WINDOW_WONDERFUL}) {
      WindowTable::provide<ClosableWindow>(id);
    }
  }
};

TEST_F(Shortages, APriceIsRedUntilThePlayerCanPayIt) {
  const auto price = screen->add<ResIconLabel>(ResourceAmount{Enums::eResourceType_Money, 0, 500});
  const auto balance = screen->add<ResIconLabel>(ResourceAmount{Enums::eResourceType_Money});
  price->setCompareWithTotal(true);
  // The balance is given no amount of its own and shows the player's total: 120'000 appears as
  // 120K, while the price of 500 is written out.
  balance->addEventHandler();
  const auto label = findAll<GameLabel>(price).at(0);
  EXPECT_EQ(label->color(), AssetsPack::LABEL_RED);

  server.push().MoneyUpdated(120'000, 1);
  EXPECT_EQ(label->color(), AssetsPack::LABEL_WHITE);
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("500", "120K"));
}

TEST_F(Shortages, TooLittleSilverClosesThePopUpsAndLeadsToItsWindow) {
  // An amount equal to the balance is enough: 499 of 499 passes, and 500 does not.
  EXPECT_TRUE(Common::checkResource(Enums::eResourceType_Money, 499));
  // For this kind of resource the call throws instead of answering true or false.
  EXPECT_THROW(Common::checkResource(Enums::eResourceType_Exp, 1), Error);

  // This pop-up is open before the shortage arises, so the empty list afterwards shows that OK
  // closes more than its own dialog.
  const auto other = make<SpritePane>(10, 10);
  WayOut::keep(*other, KeptBy::Loading);
  windows()->popUp(other);
  EXPECT_FALSE(Common::checkResource(Enums::eResourceType_Money, 500));
  settle();
  tap("OK");
  EXPECT_THAT(PopUpManager::popUps(), testing::IsEmpty());
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::HALLWINDOW_ADDMONEY_LAYER));
}

TEST_F(Shortages, PowerIsBoughtWhileTheVipLevelAllowsAndThenTheNextLevelIsOffered) {
  environment.setUtcOffsetMillis(-10 * 3'600'000);
  Common::getMorePower();
  settle();
  EXPECT_TRUE(shows("for 50 gold"));
  tap("OK");
  server.take<request::BuyPower>().reply(0);
  EXPECT_TRUE(shows(Lang::GotSomePower()));

  // With one purchase on record, the offer to buy gives way to the next VIP level, which allows
  // two.
  player()->BoughtPowerTime = 1;
  Common::getMorePower();
  settle();
  EXPECT_TRUE(shows("At VIP 1 you can buy stamina 2 times"));
  tap("OK");
  EXPECT_EQ(findAll<GameWindows>(Global::propUpSp()).size(), 1U);
}

// A VIP level that the sheet lacks allows no purchase: from below the sheet the lowest level that
// allows one is offered, from above it there is none.
TEST_F(Shortages, AVipLevelWithoutARowBuysNoPowerAndOffersWhatTheSheetHas) {
  environment.setUtcOffsetMillis(-10 * 3'600'000);
  // The smallest int is the extreme below the sheet: subtracting one from it would overflow, and
  // counting up from it one by one would take over two thousand million steps.
  for (const auto& [level, shown] : std::vector<std::pair<int, std::string>>{
           {std::numeric_limits<int>::min(), "At VIP 0"}, {16, Lang::TodayPowerEmpty()}}) {
    player()->VipLevel = level;
    Common::getMorePower();
    settle();
    EXPECT_TRUE(shows(shown)) << level;
    PopUpManager::removeAll();
    settle();
  }
}

TEST_F(Shortages, ADiscountLeadsToItsShopAndBackOrSaysThatItIsClosed) {
  Common::actionWindowActionId(Enums::DiscountAction_Gem);
  EXPECT_TRUE(shows("The Gem Shop is not open yet."));

  Common::actionWindowActionId(Enums::DiscountAction_Money);
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_SHOPS));
  frame->window()->close();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL));

  // A shop open for a while counts as closed once its time has run out.
  const auto openFor = [&](int seconds) {
    server.push().ChangeShopState(record<MarketStateDB>([&](auto& m) {
      m.Type = Enums::ShopType_Mystical;
      m.MarketState = MarketStateDB::openForATime;
      m.MarketCloseTime = now() + seconds;
    }));
    settle();
  };
  // Open for one second and checked after three: no closed state is pushed, so the close time
  // alone makes the shop count as closed.
  openFor(1);
  advance(3);
  Common::actionWindowActionId(Enums::DiscountAction_Mystical);
  EXPECT_TRUE(shows("The Mystic Shop is not open yet."));
  EXPECT_FALSE(windows()->windowIsOpen(WindowIds::WINDOW_SHOPS));
  openFor(3600);
  Common::actionWindowActionId(Enums::DiscountAction_Mystical);
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_SHOPS));
}

}  // namespace

}  // namespace pelor::test
