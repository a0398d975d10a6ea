#include <gmock/gmock.h>

#include "engine/controls/list/ListCollection.h"
#include "engine/runtime/Http.h"
#include "engine/runtime/Json.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TimedEvents.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/recharge/VipRewardCell.h"
#include "ui/recharge/VipRewardLayer.h"
#include "ui/recharge/WeekMonthGiftLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulDesc.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;
using ui::recharge::VipRewardCell;
using ui::recharge::VipRewardLayer;
using ui::recharge::WeekMonthGiftLayer;

/// The offers that a recharge unlocks, reached from the timed events: the VIP recharge event, and
/// the week's and the month's gifts.
class RechargeOffers : public testing::Test, public Journey {
 protected:
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  template <class Window>
  bool isOpen() const {
    return !findAll<Window>(stage.get()).empty();
  }

  bool waiting() const { return isOpen<ui::recharge::RechargeLoading>(); }

  /// The list of timed events, and in it the row that reads so.
  void openEvent(const std::string& row) {
    wait(0.5);
    tapPicture("hall/911");
    tapTimedEventRow(*this, row);
  }

  Ref<VipRewardCell> cellOf(int goodsId) const {
    for (const auto& cell : findAll<VipRewardCell>(stage.get())) {
      if (cell->item() && cell->item()->Id == goodsId) return cell;
    }
    return nullptr;
  }

  void closeRewards() {
    waitUntil([&] { return isOpen<GetRewardPane>(); });
    wait(0.5);
    tap("OK");
    waitUntil([&] { return !isOpen<GetRewardPane>(); });
  }

  /// Pays at the page that the checkout opened, as the player's browser would.
  void payAtCheckout() {
    waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
    bool paid = false;
    const auto transfer =
        HttpTransfer::fetch({.url = runtime.application().openedAddresses.back()},
                            {client.get(), [&](const HttpResponse&) { paid = true; }});
    waitUntil([&] { return paid; });
  }
};

TEST_F(RechargeOffers, TheVipEventSellsItsGoodsAtTheCheckoutAndTheRewardIsClaimedOnce) {
  sandbox.game->act("recharge.vip");
  enterAsVeteran();
  // The first purchase's gift is long taken, so the event stays open over the credit.
  sandbox.game->visit().player().FirstRecharge = -1;
  openEvent("VIP purchase rewards");
  waitUntil([&] { return isOpen<VipRewardLayer>(); });
  wait(0.5);
  for (const auto& [goods, price] : {std::pair{10, "2.99"}, {11, "4.99"}, {12, "9.99"}}) {
    ASSERT_TRUE(cellOf(goods)) << goods;
    EXPECT_EQ(cellOf(goods)->button()->label(), Lang::Yuan() + price);
  }

  // The English edition pays on the web; the form names the goods with an empty name.
  tap(cellOf(10)->button());
  waitFor(Lang::CreateOrder());
  waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
  const Json form = Json::parse(sandbox.web.lastCheckoutForm()).value();
  EXPECT_EQ(form[0].toString(), "paypal");
  EXPECT_EQ(form[1].toInt(), sandbox.game->visit().serverId);
  EXPECT_FALSE(form[2].toString().empty());
  EXPECT_EQ(form[3].toInt(), 10);
  EXPECT_EQ(form[4].toString(), "");
  EXPECT_EQ(form[5].toString(), "");
  EXPECT_EQ(form[6].toString(), "USD");
  EXPECT_EQ(form[7].toString(), "en");
  EXPECT_THAT(runtime.application().openedAddresses.back(), testing::HasSubstr("/checkout"));
  EXPECT_TRUE(waiting());

  // The credit brings the event's progress, which takes the overlay away in the open event.
  payAtCheckout();
  waitUntil([&] { return cellOf(10)->button()->label() == Lang::Activity_GetReward1(); });
  EXPECT_FALSE(waiting());
  EXPECT_FALSE(shows(Lang::Gift_Bag2()));

  const auto claim = cellOf(10)->button();
  tap(claim);
  tap(claim);
  closeRewards();
  EXPECT_EQ(heard<request::GetVipRechargeReward>(), 1);
  EXPECT_EQ(cellOf(10)->button()->label(), Lang::Received());
  EXPECT_FALSE(cellOf(10)->button()->isEnabled());

  // A refused checkout says why, and leaves nothing over the goods.
  sandbox.web.setCheckoutReply("[5]");
  tap(cellOf(11)->button());
  waitFor(Lang::RechargeFaild() + "e:5");
  EXPECT_FALSE(waiting());
  EXPECT_EQ(cellOf(11)->button()->label(), Lang::Yuan() + "4.99");
}

TEST_F(RechargeOffers, TheWeekGiftGivesItsFreeGiftSellsTheOtherAndLeadsToTheRecharge) {
  sandbox.game->act("recharge.gifts");
  enterAsVeteran();
  sandbox.game->act("recharge.sum", {"0", "120"});
  openEvent("Weekly gift");
  waitUntil([&] { return isOpen<ui::wonderful::WonderfulPane>(); });
  wait(0.5);
  const auto item = findAll<ui::wonderful::WonderfulPane>(stage.get()).front()->item();
  EXPECT_THAT(item->description()->text(), testing::HasSubstr("100/300/500"));
  tap(item->goTo());
  waitUntil([&] { return isOpen<WeekMonthGiftLayer>(); });
  wait(0.5);
  const auto layer = findAll<WeekMonthGiftLayer>(stage.get()).front();
  EXPECT_EQ(layer->progress()->text(), Lang::TotalChargeGold() + "120/100");

  tap(layer->button(WeekMonthGiftLayer::Free));
  closeRewards();
  EXPECT_EQ(heard<request::GetWeekMonthGiftReward>(), 1);
  EXPECT_EQ(layer->button(WeekMonthGiftLayer::Free)->label(), Lang::Received());

  const int gold = player()->Gold;
  tap(layer->button(WeekMonthGiftLayer::Sold));
  waitFor(Common::Substitute(Lang::IfBuyGift(), 50));
  tap(Lang::OK());
  closeRewards();
  EXPECT_EQ(heard<request::GetWeekMonthGiftReward>(), 2);
  waitUntil([&] { return player()->Gold == gold - 50; });
  EXPECT_EQ(layer->button(WeekMonthGiftLayer::Sold)->label(), Lang::HaveBuy());

  // The next tier waits for more gold, which the recharge window offers over this one.
  tap(layer->rightArrow());
  const std::string more = Common::Substitute(Lang::TotalChargeActivie(), 300);
  EXPECT_EQ(layer->button(WeekMonthGiftLayer::Free)->label(), more);
  EXPECT_EQ(layer->button(WeekMonthGiftLayer::Sold)->label(), more);
  tap(layer->button(WeekMonthGiftLayer::Sold));
  waitFor(Lang::Arena_IfGotoCharge());
  tap(Lang::OK());
  waitUntil([&] { return isOpen<ui::recharge::VIPLayer>(); });
  EXPECT_TRUE(isOpen<WeekMonthGiftLayer>());
  EXPECT_EQ(heard<request::GetWeekMonthGiftReward>(), 2);
}

}  // namespace
}  // namespace pelor::test
