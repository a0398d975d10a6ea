#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int elixir = 22;

/// A character at a gold shop sale of five Elixirs at 30 gold a piece, whose client records the
/// gold, the bag and the prompts of items gained that it hears.
class GoldShopTest : public testing::Test, public SandboxClient {
 protected:
  GoldShopTest() {
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveGoldShop(*visit);
    const std::vector<GoldShopSlot> slots{{.itemId = elixir, .stock = 5, .price = 30}};
    startGoldShopSale(*visit, world.now() - 60, world.now() + 3600, slots);
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { heard.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      heard.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_PushItemPrompt(owner, [this](const RecordList<IntInt>& items) {
      for (const auto& item : items)
        heard.push_back(fmt::format("gained {} ×{}", item->iVal1.value(), item->iVal2.value()));
    });
    player().Gold = 1000;
    flush();
    heard.clear();
  }

  int buy(int pieces, int itemId = elixir) {
    int code = -100;
    rpc->BuyGoldShopItem(0, itemId, pieces).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  std::vector<std::string> heard;
};

TEST_F(GoldShopTest, APurchaseSaysWhatItBroughtAndARefusedOneSaysNothingOfIt) {
  EXPECT_EQ(buy(3), 0);
  EXPECT_THAT(heard, ElementsAre("gold 910", "bag 22 3", "gained 22 ×3"));
  heard.clear();
  // Two are left of the stock; another item than the slot's is not sold from it.
  EXPECT_NE(buy(3), 0);
  EXPECT_NE(buy(1, elixir + 1), 0);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(buy(2), 0);
  EXPECT_THAT(heard, ElementsAre("gold 850", "bag 22 5", "gained 22 ×2"));
}

}  // namespace
}  // namespace pelor::sandbox
