/*
 * Checks the goods list of the VIP window: which goods it offers, how each is described, and how
 * purchases move the overlay. Every test calls enter() first and most then open the window. Store
 * results are fed by code through the road's payCall, and pushes come from the test server,
 * followed by settle() before the screen is read. The overlay text is read from the window, while
 * pending orders are counted in data(), which outlives the window.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/RechargeDB.h"
#include "tests/ui/recharge/RechargeFixture.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/recharge/VipChargeCell.h"
#include "ui/recharge/VipChargePane.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::recharge::RechargeGoods;
using ui::recharge::VipChargeCell;
using ui::recharge::VipChargePane;
using ui::recharge::VIPLayer;

class GoodsPane : public testing::Test, public RechargeFixture {
 protected:
  GoodsPane() {
    // The descriptions are joined from these pieces, so the expected strings below depend on their
    // spaces: "+{0}" and " ({0}%)" give "+30 (10%)", while "+{0}" and " first" give "+300 first".
    sheets.setText("SomeGold", "{0} gold");
    sheets.setText("ExtraPresentSomeGold", "+{0}");
    sheets.setText("ExtraPresentSomeGold2", " ({0}%)");
    sheets.setText("ExtraPresentSomeGold3", " first");
    sheets.setText("RemainTime", "left ");
    sheets.setText("Day", "d");
  }

  // Requires enter() before it and a window that really opens, since the result of vipWindow() is
  // used without a null check.
  Ref<VipChargePane> openGoods() {
    windows()->open(WindowIds::WINDOW_VIP_LAYER);
    settle();
    return vipWindow()->goods();
  }

  /// The status line of the overlay, or "none".
  std::string overlay() const {
    // Both the window and its overlay may be absent, and either case reads as "none".
    const auto window = vipWindow();
    const auto shown = window ? window->road()->loadingSp() : nullptr;
    return shown ? shown->text() : "none";
  }

  // Looks through the cells on the stage and skips those that hold no item. Returns null when no
  // cell shows the goods.
  Ref<VipChargeCell> cellOf(int goodsId) const {
    for (const auto& cell : findAll<VipChargeCell>(stage.get())) {
      if (cell->item() && cell->item()->id == goodsId) return cell;
    }
    return nullptr;
  }
};

std::vector<int> ids(const ui::recharge::GoodsList& goods) {
  std::vector<int> found;
  for (const auto& row : goods) found.push_back(row->id);
  return found;
}

TEST_F(GoodsPane, ListsSevenGoodsAndKeepsTheRuAmountsToTheirChannel) {
  enter();
  const auto pane = openGoods();
  std::vector<int> listed;
  const auto& rows = pane->list()->dataProvider();
  for (int i = 0; i < rows.length(); ++i) listed.push_back(rows.at<RechargeGoods>(i)->id);
  // The order is that of the rows on screen and not of the ids. Goods 8 and 9 are absent until the
  // channel changes below.
  EXPECT_THAT(listed, ElementsAre(7, 2, 6, 5, 4, 3, 1));
  EXPECT_TRUE(shows("180 gold"));

  // The static list is asked again after the switch, without reopening the window, so it has to
  // follow the channel at the time of the call.
  environment.setChannelId("ru");
  std::vector<std::pair<int, std::string>> ru;
  for (const auto& goods : VipChargePane::BuyItemList())
    ru.emplace_back(goods->goldAmount, goods->price);
  EXPECT_THAT(
      ru, ElementsAre(std::pair{250, "2.99"}, std::pair{0, "4.99"}, std::pair{9800, "99.99"},
                      std::pair{4300, "49.99"}, std::pair{1750, "19.99"}, std::pair{850, "9.99"},
                      std::pair{400, "4.99"}, std::pair{1280, "19.99"}, std::pair{3200, "49.99"}));
  // The name is built from the channel's amount: 9800 put into "{0} gold".
  EXPECT_EQ(VipChargePane::goodsById(6)->name, "9800 gold");
  EXPECT_THAT(ids(VipChargePane::BuyItemList()), ElementsAre(7, 2, 6, 5, 4, 3, 1, 8, 9));
}

TEST_F(GoodsPane, DescribesTheMonthCardByItsDaysLeft) {
  enter();
  const auto card = VipChargePane::goodsById(2);
  const struct {
    int secondsLeft;
    // The count is the whole days left plus one: 86399 seconds hold no full day and read 1d, while
    // 86400 hold one and read 2d. At zero seconds the card has run out and the general description
    // takes over.
    std::string shown;
  } cases[] = {{1, "left 1d"}, {86399, "left 1d"}, {86400, "left 2d"}, {0, Lang::MonthCardDesc()}};
  for (const auto& c : cases) {
    player()->MonthCardTime = now() + c.secondsLeft;
    EXPECT_EQ(VipChargePane::createDesc(*card), c.shown) << c.secondsLeft;
  }
  player()->MonthCardTime = 0;
  EXPECT_TRUE(VipChargePane::isMonthCardExpired());
}

TEST_F(GoodsPane, FirstPurchaseBonusAndHotTagFollowThePurchaseRecords) {
  enter();
  openGoods();
  // No purchase of goods 1 has been pushed yet, so it offers the first-purchase bonus and counts
  // as hot.
  EXPECT_EQ(VipChargePane::createDesc(*VipChargePane::goodsById(1)), "+300 first");
  EXPECT_EQ(VipChargePane::createDesc(*VipChargePane::goodsById(3)), "+80 (13%)");
  EXPECT_EQ(VipChargePane::createDesc(*VipChargePane::goodsById(7)), Lang::Goods_NewDesc());
  EXPECT_TRUE(VipChargeCell::isHot(*VipChargePane::goodsById(1)));
  EXPECT_FALSE(VipChargeCell::isHot(*VipChargePane::goodsById(3)));
  EXPECT_TRUE(cellOf(7)->hasHotTag());

  // One recorded purchase of goods 1 is enough to replace "+300 first" with the ordinary "+30
  // (10%)" and to end its hot state. Goods 7 keeps its tag, as the record does not name it.
  server.push().UpdateRechargeRecordsInfo(
      {record<RechargeDB>([](auto& r) { r.GoodsId = 1, r.Times = 1; })});
  settle();
  EXPECT_EQ(VipChargePane::createDesc(*VipChargePane::goodsById(1)), "+30 (10%)");
  EXPECT_FALSE(VipChargeCell::isHot(*VipChargePane::goodsById(1)));
  EXPECT_TRUE(cellOf(7)->hasHotTag());
}

TEST_F(GoodsPane, StoreResultsMoveTheOverlayAndThePendingOrders) {
  enter();
  const auto pane = openGoods();
  // Brings the overlay to the stage where the order is being created. The type 5 goes both into
  // the shared data and to the road.
  const auto startPurchase = [&] {
    pane->road()->purchaseAnim(1);
    data()->setDescType(5);
    pane->road()->updateCzdesc(5);
  };

  startPurchase();
  EXPECT_EQ(overlay(), Lang::CreateOrder());
  pane->road()->payCall(9, "gold.1");
  EXPECT_EQ(overlay(), Lang::BuyIng());
  EXPECT_FALSE(data()->isCloseAnim());
  // The argument joins product and order id with "#". The product matches the one named by code 9
  // just before, so order-1 is kept as pending.
  pane->road()->payCall(8, "gold.1#order-1");
  EXPECT_EQ(overlay(), Lang::RechargeIng());
  EXPECT_EQ(data()->countOrders(), 1);
  // Code 10 carries the bare order id, without the product, and finishes that order.
  pane->road()->payCall(10, "order-1");
  EXPECT_EQ(overlay(), "none");
  EXPECT_TRUE(data()->isCloseAnim());

  // A completed purchase that names another product records nothing.
  startPurchase();
  pane->road()->payCall(8, "gold.9#order-2");
  EXPECT_EQ(data()->countOrders(), 0);
  EXPECT_EQ(overlay(), Lang::RechargeIng());
  pane->road()->payCall(3);
  EXPECT_EQ(overlay(), "none");

  // An order the store could not make leaves with its overlay two seconds later.
  startPurchase();
  pane->road()->payCall(5);
  EXPECT_EQ(overlay(), Lang::CreateOrderFailed());
  // The two steps lie on either side of the two-second delay: 1.9 seconds still show the failure,
  // 2.1 seconds no longer do.
  advance(1.9);
  EXPECT_EQ(overlay(), Lang::CreateOrderFailed());
  advance(0.2);
  EXPECT_EQ(overlay(), "none");

  // A store that is not ready forgets the order of this purchase and says so.
  startPurchase();
  pane->road()->payCall(4, "order-3");
  pane->road()->payCall(7);
  EXPECT_EQ(data()->countOrders(), 0);
  EXPECT_EQ(overlay(), "none");
  EXPECT_TRUE(shows(Lang::RechargeFaild()));
}

// Three seconds would be enough for the failure text to leave, as in the test above. Here order-1
// is still pending, and the overlay stays.
TEST_F(GoodsPane, AFailedOrderWaitsWhileAnotherIsPending) {
  enter();
  const auto pane = openGoods();
  pane->road()->purchaseAnim(1);
  pane->road()->payCall(1, "order-1");
  pane->road()->payCall(5);
  advance(3);
  EXPECT_EQ(overlay(), Lang::CreateOrderFailed());
}

TEST_F(GoodsPane, APendingPurchaseOutlivesTheWindowAndAnyMonthCardPushClearsTheOverlay) {
  enter();
  const auto pane = openGoods();
  pane->road()->purchaseAnim(1);
  pane->road()->payCall(9, "gold.4");
  // The test holds on to the pane, so its road can still be called after the window has gone.
  windows()->removePopUp(vipWindow(), true);
  settle();
  EXPECT_FALSE(vipWindow());

  // The result comes once the pane has gone, and still counts.
  pane->road()->payCall(8, "gold.4#order-7");
  EXPECT_EQ(data()->countOrders(), 1);

  openGoods();
  // The new window shows the overlay without a new purchase, because the pending state is kept
  // outside the window.
  EXPECT_EQ(overlay(), Lang::RechargeIng());
  // The purchase was for gold.4 and not for the month card, yet this push ends the overlay.
  server.push().UpdateMonthCardTime(now() + 3600);
  settle();
  EXPECT_EQ(overlay(), "none");
}

TEST_F(GoodsPane, TheConfirmedOrderEndsThePurchase) {
  enter();
  const auto pane = openGoods();
  pane->road()->purchaseAnim(1);
  pane->road()->payCall(1, "order-9");
  // The pushed id equals the one given with code 1, so the server's confirmation closes the
  // purchase and reports success without a further store result.
  server.push().rechargeOrderId("order-9", record<RechargeDB>([](auto& r) { r.GoodsId = 4; }));
  settle();
  EXPECT_TRUE(data()->isCloseAnim());
  EXPECT_EQ(overlay(), "none");
  EXPECT_THAT(host->takeShown(), testing::Contains(testing::HasSubstr(Lang::RechargeSuccess())));
}

}  // namespace
}  // namespace pelor::test
