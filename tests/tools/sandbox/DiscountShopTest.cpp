/*
 * Drives the discount shop as a client does: a purchase goes out through rpc, flush brings back
 * the answer, and the tests compare that answer with the player's record. The fixture places its
 * one event straight into the character's timedShops, and the end of the event is reached by
 * shifting the world's clock, not by waiting.
 */
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

constexpr int rate = 85;
constexpr int itemId = 22;

/// A player with gold in a discount event of one open tier, one offer of 199 gold.
class DiscountShopTest : public testing::Test, public SandboxClient {
 protected:
  DiscountShopTest() {
    sheets.add(SheetItemData{.ID = itemId});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveDiscountShop(*visit);
    player().Gold = 1000;
    const auto offer = make<GoldShopItemDB>();
    offer->ItemId = itemId;
    offer->ItemNum = 2;
    offer->ItemPrice = 199;
    const auto tier = make<DiscountShopInfoDB>();
    tier->Discount = rate;
    tier->RechargeDays = 0;
    tier->Items.push_back(offer);
    const auto event = make<DiscountShopDB>();
    event->StartTime = world.now() - 3600;
    event->EndTime = world.now() + 10;
    event->ShopInfo.push_back(tier);
    visit->character->timedShops.discountShop = event;
  }

  int buy() {
    // Stays 99 when no answer arrives, so silence cannot pass for the success code 0.
    int answer = 99;
    rpc->BuyDiscountShopGoods(0, itemId, rate).callback(owner, [&](int result) {
      answer = result;
    });
    flush();
    return answer;
  }
  void clear() { player().DiscountShopItemList.clear(); }
  // Shifts add up: later(10) followed by later(1) stands 11 seconds on, one past the event's end.
  void later(int seconds) { world.clockOffsetMillis += seconds * 1000; }

  test::TestSheets sheets;
};

TEST_F(DiscountShopTest, TheEndsOwnSecondStillSellsAndTheNextDoesNot) {
  later(10);
  EXPECT_EQ(buy(), 0);
  // 199 * 85 / 100 is 169.15, and 170 is paid: the discounted price rounds up.
  EXPECT_EQ(player().Gold, 1000 - 170);
  // Without this the next refusal could come from the offer being bought already instead of from
  // the end time.
  clear();
  later(1);
  EXPECT_NE(buy(), 0);
  EXPECT_EQ(player().Gold, 1000 - 170);
}

// A purchase says what it brought, as the other shops do; the offer bought again, refused, says
// nothing.
TEST_F(DiscountShopTest, APurchaseSaysWhatItBroughtAndARefusedOneSaysNothingOfIt) {
  std::vector<std::pair<int, int>> gained;
  rpc->handle_PushItemPrompt(owner, [&](const RecordList<IntInt>& items) {
    for (const auto& item : items) gained.emplace_back(item->iVal1.value(), item->iVal2.value());
  });
  EXPECT_EQ(buy(), 0);
  EXPECT_NE(buy(), 0) << "bought already";
  EXPECT_THAT(gained, testing::ElementsAre(std::pair{itemId, 2}));
}

}  // namespace
}  // namespace pelor::sandbox
