/*
 * Tours the recharge screens: goods, privilege pages, first purchase gift, larger rewards, the
 * fishing for silver and the hall's button. The RechargeTour constructor registers the layers and
 * adds the sheet rows that they read. A test calls enterWith() to choose how far the player's
 * purchases have gone, adds an offer if it needs one, and shows its screen. Settings are shared
 * beyond the fixture, so the destructor resets what the constructor set.
 */
#include "assets/storage/provider/Settings.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/recharge/AddMoneyLayer.h"
#include "ui/recharge/FirstRechargeLayer.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/RechargeReward.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/recharge/VipChargePane.h"
#include "ui/recharge/VipHallButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::recharge;

/// The recharge screens of a player at VIP level 3, who has bought nothing yet. The privilege pages
/// list the sample world's perks.
class RechargeTour : public Tour {
 protected:
  // Sets up sheets and windows but enters no player: that waits for enterWith(), as the tests need
  // different players.
  RechargeTour() {
    Settings::setInReview(false);
    WindowTable::provide<VIPLayer>(WindowIds::WINDOW_VIP_LAYER);
    WindowTable::provide<FirstRechargeLayer>(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
    WindowTable::provide<AddMoneyLayer>(WindowIds::HALLWINDOW_ADDMONEY_LAYER);
    // Sixteen rows, from level 0 to 15. Level 3 gets a RechargeAmount of 900 and a BuyMoneyTime of
    // 11; level 9 gets 8100 and 29.
    for (int vip = 0; vip <= 15; ++vip) {
      sheets.add(SheetVipLevelData{
          .Level = vip, .RechargeAmount = vip * vip * 100, .BuyMoneyTime = 2 + vip * 3});
    }
    sheets.add(SheetRoleLevelData{.Level = 10, .BuyMoney = 7500});
    // The reward rows and the offer name hero 106 and the items below by id, so those ids must
    // keep rows here.
    sheets.add(SheetRoleData{.ID = 106, .Name = "Skerry", .Shape = 106, .StarLevel = 3});
    sheets.add<SheetItemData>({{.ID = 5, .Name = "Wandering Soul", .Quality = 4, .Icon = 5},
                               {.ID = 14, .Name = "Talent Stone", .Quality = 3, .Icon = 14},
                               {.ID = 22, .Name = "Elixir", .Quality = 3, .Icon = 22},
                               {.ID = 23, .Name = "Grand Elixir", .Quality = 4, .Icon = 23}});
    // Rows that share an ID form one reward: four rows for 50000, three for 600 and four for 601.
    // The rows that name a hero or an item carry a RewardId, and the plain sums leave it out.
    sheets.add<SheetRewardData>({{.ID = 50000, .rewardType = 3, .RewardId = 106, .RewardNum = 1},
                                 {.ID = 50000, .rewardType = 2, .RewardNum = 200},
                                 {.ID = 50000, .rewardType = 1, .RewardNum = 50000},
                                 {.ID = 50000, .rewardType = 7, .RewardId = 22, .RewardNum = 10},
                                 {.ID = 600, .rewardType = 1, .RewardNum = 80000},
                                 {.ID = 600, .rewardType = 7, .RewardId = 14, .RewardNum = 20},
                                 {.ID = 600, .rewardType = 7, .RewardId = 23, .RewardNum = 5},
                                 {.ID = 601, .rewardType = 2, .RewardNum = 500},
                                 {.ID = 601, .rewardType = 7, .RewardId = 5, .RewardNum = 10},
                                 {.ID = 601, .rewardType = 7, .RewardId = 14, .RewardNum = 50},
                                 {.ID = 601, .rewardType = 7, .RewardId = 23, .RewardNum = 10}});
  }
  // Without the reset, the review setting would pass on to tests that run later in the same
  // process.
  ~RechargeTour() override { Settings::reset(); }

  // The tests pass three values for firstRecharge: 0 where the first purchase banner shows, 1
  // where the gift window is opened, and -1 once the gift is behind the player. At the default
  // level 3, the VipExp of 1180 lies between the sheet's 900 for that level and 1600 for the next.
  // BoughtMoneyTime is 4, under the 11 of level 3.
  void enterWith(int firstRecharge = 0, int totalRecharge = 0, int vip = 3) {
    const auto ann = newPlayer();
    ann->VipLevel = vip;
    ann->VipExp = 1180;
    ann->Gold = 640;
    ann->Money = 42'000;
    ann->BoughtMoneyTime = 4;
    ann->FirstRecharge = firstRecharge;
    ann->TotalRecharge = totalRecharge;
    enter(ann);
  }

  // Pushes one offer that began ten seconds ago and lasts a day. Call it after enterWith() and
  // before the window opens, so that the first picture has it.
  void pushOffer() {
    const auto offers = make<PushRechargeDB>();
    offers->StartTime = now() - 10;
    offers->EndTime = now() + 86400;
    const auto offer = make<PushRechargeInfoDB>();
    offer->GoodsId = 5;
    offer->MaxGold = -1;
    offer->LimitTimes = 1;
    // The third argument is the id: hero 106 and item 23, both with rows from the constructor.
    offer->Resourse = {ResourceDB::create(3, 1, 106), ResourceDB::create(7, 5, 23),
                       ResourceDB::create(1, 30000)};
    offers->Info = {offer};
    server.push().UpdatePushRechargeInfo(offers);
  }
};

TEST_P(RechargeTour, GoodsWithTheFirstPurchaseBannerAndAnOffer) {
  enterWith();
  pushOffer();
  windows()->open(WindowIds::WINDOW_VIP_LAYER);
  advance(1);
  picture("recharge-goods-offer");
}

TEST_P(RechargeTour, GoodsAfterTheGiftWhileAPurchaseIsUnderWay) {
  enterWith(-1);
  windows()->open(WindowIds::WINDOW_VIP_LAYER);
  advance(1);
  picture("recharge-goods");
  const auto road = findAll<VIPLayer>(stage.get()).back()->road();
  // The purchase is staged on the road itself, so the picture needs no shop to answer.
  road->purchaseAnim(1);
  road->updateCzdesc(5);
  advance(0.5);
  picture("recharge-waiting");
}

TEST_P(RechargeTour, PrivilegePages) {
  enterWith(-1);
  // The 2 opens the window on its privilege pages; the goods tests leave it out.
  windows()->open(WindowIds::WINDOW_VIP_LAYER, 2);
  advance(1.5);
  picture("recharge-privileges");
}

// The ninth page, whose last line names the investment fund's offer for VIP 9.
TEST_P(RechargeTour, PrivilegePageOfTheFundsVipLevel) {
  // The level is raised to 9 because the page shown follows the player's own.
  enterWith(-1, 0, 9);
  windows()->open(WindowIds::WINDOW_VIP_LAYER, 2);
  advance(1.5);
  picture("recharge-privileges-vip9");
}

TEST_P(RechargeTour, FirstPurchaseGift) {
  enterWith(1);
  windows()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
  advance(1);
  picture("recharge-first-gift");
}

TEST_P(RechargeTour, RewardsOfTheBiggerPurchases) {
  // The total is the figure this pop-up is tested with, and it must be on the record before the
  // pop-up is made.
  enterWith(-1, 1999);
  windows()->popUp(make<RechargeReward>());
  advance(1);
  picture("recharge-state-rewards");
}

TEST_P(RechargeTour, FishingForSilver) {
  enterWith(-1);
  windows()->open(WindowIds::HALLWINDOW_ADDMONEY_LAYER);
  advance(1);
  picture("recharge-fishing");
  // The button is found by its text, so a change in the label's wording, or in its × sign, needs
  // the same change here.
  tap(findText("Cast 1×"));
  // The list has one sum for the one cast. The catch is pictured after the reply, since the sum
  // comes from the server.
  server.take<request::BuyMoney>().reply(0, {8100});
  advance(0.6);
  picture("recharge-fishing-catch");
}

TEST_P(RechargeTour, HallButtons) {
  enterWith(1);
  // The button is placed straight on the screen, with no window around it, once the player has
  // entered.
  screen->add<VipHallButton>({.x = 300, .y = 150});
  advance(0.5);
  picture("recharge-hall-button");
}

}  // namespace

// Both runs build the sheets anew, as the fixture is constructed for each.
INSTANTIATE_TEST_SUITE_P(Screens, RechargeTour, testing::Values(450, 600));

}  // namespace pelor::test
