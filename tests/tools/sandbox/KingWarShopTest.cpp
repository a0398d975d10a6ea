#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarShopItemDB.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

/// The sample world's texts, loaded before the world is made.
struct SampleTexts {
  test::TestRuntime runtime;
  test::TestContent content;
};

/// A player on the server's clock set to a day and hour of January 2030 (UTC, which is also the
/// time zone of the test's clock).
class KingWarShopTest : public testing::Test, public SampleTexts, public SandboxClient {
 protected:
  KingWarShopTest() {
    serveKingWarShop(*visit);
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
  }

  void at(int day, int hour) {
    using namespace std::chrono;
    const auto time = sys_days(year(2030) / January / day) + hours(hour);
    world.clockOffsetMillis = 0;
    world.clockOffsetMillis =
        duration_cast<milliseconds>(time.time_since_epoch()).count() - world.nowMillis();
  }
};

// The Royal Shop's closed notice is all that a player is told of it out of its days, so it says
// when it opens and closes, as the sales period that the shop tells runs; and its goods fill whole
// columns of its two rows, in both its currencies, where its two goods stood in one column.
TEST_F(KingWarShopTest, TheShopSaysWhenItOpensAndFillsColumnsOfTwoInBothCurrencies) {
  using namespace std::chrono;
  at(10, 12);
  std::optional<std::pair<int, int>> period;
  RecordList<KingsWarShopItemDB> shelf;
  rpc->handle_UpdateKingsWarShopInfo(owner, [&](int start, int end, const auto& goods) {
    period.emplace(start, end);
    shelf = goods;
  });
  enterKingWar(*visit);
  flush();
  ASSERT_TRUE(period);
  const auto said = [](int instant) {
    const sys_seconds time{seconds(instant)};
    const year_month_day date{floor<days>(time)};
    const hh_mm_ss clock{time - floor<days>(time)};
    return fmt::format("{}th at {:02}:{:02}", static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count());
  };
  const std::string notice = Lang::KingCombatShopNotOpen();
  EXPECT_THAT(notice, testing::HasSubstr("opens on the " + said(period->first)));
  EXPECT_THAT(notice, testing::HasSubstr("closes on the " + said(period->second)));

  // The window's 744 units take four columns of 186; three left a quarter of it empty.
  constexpr std::size_t perColumn = 2;
  EXPECT_GE(shelf.size(), 4 * perColumn);
  EXPECT_EQ(shelf.size() % perColumn, 0u);
  std::set<int> currencies;
  for (const auto& goods : shelf) currencies.insert(goods->Type.value());
  EXPECT_EQ(currencies, (std::set<int>{0, 1}));
}

// A purchase in the Royal Shop says what it brought, as the other shops do; a refused one says
// nothing of it.
TEST_F(KingWarShopTest, APurchaseSaysWhatItBroughtAndARefusedOneSaysNothingOfIt) {
  at(25, 12);
  std::vector<std::string> gained;
  rpc->handle_PushItemPrompt(owner, [&](const RecordList<IntInt>& items) {
    for (const auto& item : items)
      gained.push_back(fmt::format("{} ×{}", item->iVal1.value(), item->iVal2.value()));
  });
  const auto buy = [&](int index, int itemId, int pieces) {
    int code = -100;
    rpc->KingWarBuyShopItem(index, itemId, pieces).callback(owner, [&](int result) {
      code = result;
    });
    flush();
    return code;
  };
  player().Gold = 100;
  player().KingsWarScore = 0;
  EXPECT_EQ(buy(0, 17, 3), 0) << "three at 20 gold";
  EXPECT_THAT(gained, testing::ElementsAre("17 ×3"));
  EXPECT_NE(buy(0, 17, 3), 0) << "40 gold is too little";
  EXPECT_NE(buy(1, 80, 1), 0) << "no score";
  EXPECT_THAT(gained, testing::ElementsAre("17 ×3"));
}

}  // namespace
}  // namespace pelor::sandbox
