#include <algorithm>
#include <chrono>
#include <functional>

#include <gmock/gmock.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Lang.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TimedEvents.h"
#include "ui/discountshop/DiscountListButtonCell.h"
#include "ui/discountshop/DiscountShopLayer.h"
#include "ui/discountshop/DiscountShopListLayer.h"
#include "ui/goldshop/GoldBuyContent.h"
#include "ui/goldshop/GoldShopCell.h"
#include "ui/goldshop/GoldShopGood.h"
#include "ui/recharge/VipRewardCell.h"
#include "ui/recharge/VipRewardLayer.h"
#include "ui/recharge/WeekMonthGiftLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowsPane.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"
#include "ui/wonderful/WonderfulParticular.h"

namespace pelor::test {
namespace {

using namespace ui::wonderful;

/// A timed quest of the sheet that the server opens for the week.
constexpr int weeksQuest = 501;

/// A newcomer in a world that moves by itself, which meets what its calendar runs from the town,
/// on the journey's clock: Monday 15 January 2024, noon (UTC).
class Calendar : public testing::Test, public Journey {
 protected:
  Calendar() { sandbox.game->world.movesByItself = true; }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  bool hallShows(std::string_view picture) const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                              &GameImageButton::url) > 0;
  }

  void openList() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
    wait(0.5);
  }

  /// Taps the row of the first entry of the list that passes `test`, and waits for its detail.
  void openDetailWhere(const std::function<bool(const Ref<Object>&)>& test) {
    const auto list = shown<WonderfulLayer>()->list();
    const ListCollection& entries = list->dataProvider();
    for (int index = 0; index < entries.length(); ++index) {
      const Ref<Object> entry(entries.itemAt(index).object());
      if (!test(entry)) continue;
      list->scrollToDisplayIndex(index);
      wait(0.5);
      for (const auto& row : findAll<WonderfulCell>(list)) {
        if (Ref<Object>(row->data().object()) == entry) tap(Ref<DisplayObject>(row));
      }
      break;
    }
    waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
    wait(0.5);
  }

  /// The client reckons the server's time from its entry: after a jump of the server's clock, it
  /// enters again.
  void enterAgain() {
    quit();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
    wait(1);
  }

  void closeWindow() {
    const auto panes = findAll<WindowsPane>(stage.get());
    ASSERT_FALSE(panes.empty());
    const auto way = WayOut::find(*panes.back());
    ASSERT_TRUE(way);
    tap(way);
    wait(0.5);
  }
};

TEST_F(Calendar, TheWeeksEventsAndTheFestivalOfBargainsAreMetFromTheTown) {
  enterAsNewcomer();
  wait(1);
  EXPECT_FALSE(hallShows("hall/904")) << "the sale comes on Friday";

  // The week's quests that the server opens: one, and the steps of its group.
  openList();
  openDetailWhere([](const Ref<Object>& entry) {
    const auto quest = refCast<DailyQuestDB>(entry);
    return quest && quest->id == weeksQuest;
  });
  tap(shown<WonderfulPane>()->particular());
  waitUntil([&] { return shown<WonderfulParticular>() != nullptr; });
  wait(0.5);
  EXPECT_FALSE(shown<WonderfulParticular>()->items().empty());
  tap(shown<WonderfulParticular>()->windowClose());
  waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
  tap(shown<WonderfulPane>()->windowClose());
  waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
  wait(0.5);

  // The festival: its hub, whose first tier is open at once, and that tier's shop.
  openDetailWhere([](const Ref<Object>& entry) {
    const auto event = refCast<WonderfulGuideDB>(entry);
    return event && event->type == Config::DiscountShop;
  });
  const auto detail = shown<WonderfulPane>()->item();
  ASSERT_TRUE(detail && detail->goTo());
  tap(Ref<DisplayObject>(detail->goTo()));
  waitUntil([&] { return shown<ui::discountshop::DiscountShopListLayer>() != nullptr; });
  wait(0.5);
  const auto hub = shown<ui::discountshop::DiscountShopListLayer>();
  const auto tiers = hub->tiers();
  // As many tiers as the hub has room for: each card within the window.
  ASSERT_EQ(tiers.size(), 2U);
  for (const auto& tier : tiers) EXPECT_LE(tier->x() + tier->width(), hub->width());
  EXPECT_EQ(tiers[0]->state()->text(), "Open");
  EXPECT_EQ(tiers[1]->state()->text(), "0/2");
  tap(Ref<DisplayObject>(tiers[0]->button()));
  waitUntil([&] { return shown<ui::discountshop::DiscountShopLayer>() != nullptr; });
}

// Each gift is listed under the words of its window's title, which it opens.
TEST_F(Calendar, TheWeeksAndTheMonthsGiftsAndTheVipEventAreMetFromTheTown) {
  enterAsNewcomer();
  wait(0.5);
  for (const auto& [row, ladder] :
       {std::pair{"Weekly gift", "0/100"}, std::pair{"Monthly gift", "0/500"}}) {
    SCOPED_TRACE(row);
    tapPicture("hall/911");
    tapTimedEventRow(*this, row);
    waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
    wait(0.5);
    tap(Ref<DisplayObject>(shown<WonderfulPane>()->item()->goTo()));
    waitUntil([&] { return shown<ui::recharge::WeekMonthGiftLayer>() != nullptr; });
    wait(0.5);
    EXPECT_EQ(shown<ui::recharge::WeekMonthGiftLayer>()->progress()->text(),
              Lang::TotalChargeGold() + ladder);
    // Back along the way: the detail, the list, and the town.
    for (int window = 0; window < 4 && (shown<ui::recharge::WeekMonthGiftLayer>() ||
                                        shown<WonderfulPane>() || shown<WonderfulLayer>());
         ++window)
      closeWindow();
    ASSERT_FALSE(shown<WonderfulLayer>());
  }

  tapPicture("hall/911");
  tapTimedEventRow(*this, "VIP purchase rewards");
  waitUntil([&] { return shown<ui::recharge::VipRewardLayer>() != nullptr; });
  wait(0.5);
  EXPECT_EQ(findAll<ui::recharge::VipRewardCell>(stage.get()).size(), 3U);
}

TEST_F(Calendar, FridaysGoldShopSaleComesToTheHallAndGoesWithTheWeek) {
  enterAsNewcomer();
  sandbox.game->visit().addGold(100);
  wait(0.5);
  const int gold = player()->Gold;
  // From Monday noon to Friday's midnight.
  sandbox.game->advance(std::chrono::hours(84));
  enterAgain();
  waitUntil([&] { return hallShows("hall/904"); });
  tapPicture("hall/904");
  waitUntil([&] { return !findAll<ui::goldshop::GoldShopCell>(stage.get()).empty(); });
  wait(0.5);
  tap(Ref<DisplayObject>(findAll<ui::goldshop::GoldShopCell>(stage.get()).front()));
  waitUntil([&] {
    const auto popUp = shown<ui::goldshop::GoldBuyContent>();
    return popUp && popUp->chooser();
  });
  wait(0.3);
  tap(Ref<DisplayObject>(shown<ui::goldshop::GoldBuyContent>()->buyButton()));
  waitUntil([&] { return shown<ui::goldshop::GoldBuyContent>() == nullptr; });
  // An Elixir at what the market's sale of those days asks a piece.
  waitUntil([&] { return player()->Gold == gold - 16; });
  closeWindow();

  // Monday's midnight ends it.
  sandbox.game->advance(std::chrono::hours(72));
  enterAgain();
  EXPECT_FALSE(hallShows("hall/904"));
}

}  // namespace
}  // namespace pelor::test
