/*
 * Tours two offers tied to recharging: the VIP recharge event and the week gift. The fixture
 * registers both layers, adds the one item that the rewards name, and enters a player at VIP level
 * 3. Each test pushes its offer first, opens the layer that shows it, takes a picture, and then
 * moves the layer to a second state. Offers are nested records filled in by lambdas, with rewards
 * that grow by a common scale.
 */
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/GiftItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "game/records/VipRechargeDB.h"
#include "game/records/VipRechargeLevelDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "tests/tour/Tour.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/VipRewardLayer.h"
#include "ui/recharge/WeekMonthGiftLayer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::recharge;

// Scales three rewards together: rewards(4) is 40000 of type 1, 40 of type 4 and four of item 22.
// A scale of 0 would make them all empty sums.
RecordList<ResourceDB> rewards(int scale) {
  return {ResourceDB::create(1, 10000 * scale), ResourceDB::create(4, 10 * scale),
          ResourceDB::create(7, scale, 22)};
}

/// The offers that a recharge unlocks, for a player at VIP level 3.
class RechargeOffersTour : public Tour {
 protected:
  RechargeOffersTour() {
    WindowTable::provide<VipRewardLayer>(WindowIds::WINDOW_VIPREWARDLAYER);
    WindowTable::provide<WeekMonthGiftLayer>(WindowIds::WINDOW_MONTH_GIFT_LAYER);
    // The rewards name item 22, so its row is added before a layer looks it up.
    sheets.add(SheetItemData{.ID = 22, .Name = "Elixir", .Quality = 3, .Icon = 22});
    const auto ann = newPlayer();
    ann->VipLevel = 3;
    ann->Gold = 640;
    enter(ann);
  }

  // Pushes three goods, each with a tier for VIP levels 0, 3 and 6. The player's level 3 thus has
  // a tier of its own, with one below and one above.
  void pushVipEvent() {
    RecordList<VipRechargeDB> goods;
    for (const int id : {10, 11, 12}) {
      goods.push_back(record<VipRechargeDB>([&](auto& made) {
        made.Id = id;
        for (const int level : {0, 3, 6}) {
          made.Info.push_back(record<VipRechargeLevelDB>([&](auto& tier) {
            tier.VipLevel = level;
            // The 1 added keeps level 0 from giving nothing; the scales are 1, 4 and 7.
            tier.Reward = rewards(level + 1);
          }));
        }
      }));
    }
    // The event ends in 5 h 12 min 34 s, since 754 seconds are 12 min 34 s. The goods go out
    // before the progress made on them.
    server.push().UpdateVipRechargeInfo(now() - 60, now() + 5 * 3600 + 754, goods);
    // Good 10 gets a progress of 1 and good 11 one of 0, while good 12 gets no push.
    server.push().UpdateVipRechargeProgress(
        record<IntInt>([](auto& p) { p.iVal1 = 10, p.iVal2 = 1; }));
    server.push().UpdateVipRechargeProgress(
        record<IntInt>([](auto& p) { p.iVal1 = 11, p.iVal2 = 0; }));
  }

  void pushWeekGift() {
    const auto offer = record<WeekMonthGiftDB>([this](auto& made) {
      made.start_time = now() - 60;
      made.end_time = now() + 86400;
      for (const int step : {1, 2, 3}) {
        made.resource.push_back(record<GiftInfoDB>([&](auto& tier) {
          // The targets for steps 1, 2 and 3 are 100, 300 and 500.
          tier.target_num = 100 * (2 * step - 1);
          tier.items.push_back(record<GiftItemDB>([&](auto& free) {
            free.target_num = tier.target_num;
            free.res = rewards(step);
          }));
          // The paid half costs 50 gold a step and gives four times the free half. At step 2 it
          // costs 100 and gives rewards(8), against rewards(2) for free. The free half sets no
          // cost.
          tier.items.push_back(record<GiftItemDB>([&](auto& sold) {
            sold.target_num = tier.target_num;
            sold.cost_gold = 50 * step;
            sold.res = rewards(step * 4);
          }));
        }));
      }
    });
    server.push().UpdateWeekMonthGiftInfo(0, offer);
    // At 120 the first target of 100 is met and the second, 300, is not.
    server.push().UpdateWeekMonthRechargeNum(0, 120);
  }
};

TEST_P(RechargeOffersTour, VipRechargeEvent) {
  pushVipEvent();
  windows()->open(WindowIds::WINDOW_VIPREWARDLAYER);
  advance(1);
  picture("recharge-vip-event");
  // The waiting state is staged by calls on the layer's road, with no tap on a good.
  findAll<VipRewardLayer>(stage.get()).back()->road()->purchaseAnim(1);
  findAll<VipRewardLayer>(stage.get()).back()->road()->updateCzdesc(5);
  advance(0.5);
  picture("recharge-vip-event-waiting");
}

TEST_P(RechargeOffersTour, WeekGift) {
  pushWeekGift();
  // The 0 is the same index that both pushes in pushWeekGift() carry.
  windows()->open(WindowIds::WINDOW_MONTH_GIFT_LAYER, 0);
  advance(1);
  picture("recharge-week-gift");
  tap(findAll<WeekMonthGiftLayer>(stage.get()).back()->rightArrow());
  advance(0.5);
  picture("recharge-week-gift-next");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, RechargeOffersTour, testing::Values(450, 600));

}  // namespace pelor::test
