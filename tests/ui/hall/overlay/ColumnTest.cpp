#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "game/data/GameEvent.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/Player.h"
#include "game/services/Analyze.h"
#include "game/services/Setting.h"
#include "tests/support/ui/TestUi.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/HallScrollUI.h"

namespace pelor::test {
namespace {

using Ids = WindowIds;
using testing::ElementsAre;
using ui::hall::HallScrollUI;

class ColumnTest : public testing::Test, public TestUi {
 protected:
  ColumnTest() { enter(); }
  ~ColumnTest() override { Setting::reset(); }

  Ref<HallScrollUI> show() {
    column = screen->add<HallScrollUI>();
    settle();
    return column;
  }
  void openBlackMarket() {
    auto market = make<BlackMarketDB>();
    market->Time = now() + 60;
    server.push().UpdateBlackMarket(market);
  }
  void listTimedEvent() {
    server.push().UpdateBannerActivitysInfo(now() - 10, now() + 9999, "T", "C");
  }
  /// Where each button stands.
  std::vector<Point> places() const {
    std::vector<Point> found;
    const auto container = refCast<Sprite>(column->childAt(0));
    for (const auto& child : container->children()) found.push_back(child->position());
    return found;
  }

  Ref<HallScrollUI> column;
};

TEST_F(ColumnTest, TheBlackMarketIsTheThirdButtonOrTheLast) {
  openBlackMarket();
  show();
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WINDOW_MARKET_LAYER));
  Setting::noticeTitle = "News";
  listTimedEvent();  // rebuilds
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE,
                                          Ids::WINDOW_MARKET_LAYER, Ids::WINDOW_WONDERFUL));
  EXPECT_THAT(places(), ElementsAre(Point{0, 0}, Point{0, 70}, Point{0, 140}, Point{75, 0}));
}

TEST_F(ColumnTest, ALateBlackMarketIsInsertedThird) {
  Setting::noticeTitle = "News";
  show();
  openBlackMarket();
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE,
                                          Ids::WINDOW_MARKET_LAYER));
  server.push().UpdateBlackMarket(nullptr);
  listTimedEvent();
  server.push().UpdateLoginRewardInfo(now() + 999, 0, 0);
  data()->announce(GameEvent::ACTIVITY_UPDATE);
  EXPECT_THAT(column->btns(),
              ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE, Ids::WINDOW_WONDERFUL,
                          Ids::WINDOW_SEVENLOGINREWARD_LAYER));
  openBlackMarket();
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE,
                                          Ids::WINDOW_MARKET_LAYER, Ids::WINDOW_WONDERFUL,
                                          Ids::WINDOW_SEVENLOGINREWARD_LAYER));
  EXPECT_EQ(places().back(), (Point{75, 70}));

  // The countdown goes when its time is up, and stays away on a rebuild while the server still
  // holds the market.
  advance(61);
  const auto withoutMarket = ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE,
                                         Ids::WINDOW_WONDERFUL, Ids::WINDOW_SEVENLOGINREWARD_LAYER);
  EXPECT_THAT(column->btns(), withoutMarket);
  data()->announce(GameEvent::ACTIVITY_UPDATE);
  EXPECT_THAT(column->btns(), withoutMarket);
  EXPECT_EQ(places().size(), 4u);
}

// The server's notice comes by its own request, and the black market by a push, either before or
// after the column is built, as a reconnection or a slow link decides: each takes the place that it
// has when it comes first, so the buttons do not move from one visit to the next. A late notice was
// shown only at the next rebuild, a place further on.
TEST_F(ColumnTest, WhatComesAfterTheBuildTakesThePlaceThatItHasWhenItComesFirst) {
  auto shop = make<GoldShopDB>();
  shop->StartTime = now() - 5;
  shop->EndTime = now() + 9999;
  server.push().UpdateGoldShopInfo(shop);
  server.push().UpdateLoginRewardInfo(now() + 9999, 0, 0);
  listTimedEvent();
  const auto notice = [&](bool comes) {
    Setting::noticeTitle = comes ? "News" : "";
    data()->announce(GameEvent::UPDATE_NOTICE);
  };
  const auto market = [&](bool comes) {
    if (comes) return openBlackMarket();
    server.push().UpdateBlackMarket(nullptr);
  };
  const struct {
    int id;
    std::function<void(bool)> arrive;
  } arrivals[] = {{Ids::WIDNOW_NOTICE, notice}, {Ids::WINDOW_MARKET_LAYER, market}};
  for (const auto& each : arrivals) each.arrive(true);
  settle();
  show();
  const std::vector<int> together = column->btns();
  ASSERT_THAT(together, ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE,
                                    Ids::WINDOW_MARKET_LAYER, Ids::WINDOW_WONDERFUL,
                                    Ids::WINDOW_SEVENLOGINREWARD_LAYER, Ids::WINDOW_GLODSHOP));
  const std::vector<Point> placed = places();
  column->dispose();

  for (const auto& [late, arrive] : arrivals) {
    SCOPED_TRACE(late);
    arrive(false);
    settle();
    show();
    ASSERT_THAT(column->btns(), testing::Not(testing::Contains(late)));
    arrive(true);
    settle();
    EXPECT_EQ(column->btns(), together);
    EXPECT_EQ(places(), placed);
    column->dispose();
  }
}

// A 7-day login that starts while the town is shown joins the column at its end, behind the gold
// shop, and no button that the player sees moves for it.
TEST_F(ColumnTest, ASevenDayLoginThatStartsLaterIsAppended) {
  auto shop = make<GoldShopDB>();
  shop->StartTime = now() - 5;
  shop->EndTime = now() + 9999;
  server.push().UpdateGoldShopInfo(shop);
  Setting::noticeTitle = "News";
  settle();
  show();
  const std::vector<Point> before = places();
  server.push().UpdateLoginRewardInfo(now() + 999, 0, 0);
  settle();
  EXPECT_THAT(column->btns(),
              ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WIDNOW_NOTICE, Ids::WINDOW_GLODSHOP,
                          Ids::WINDOW_SEVENLOGINREWARD_LAYER));
  const std::vector<Point> after = places();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
}

TEST_F(ColumnTest, TheGoldShopShowsUpToItsEnd) {
  auto shop = make<GoldShopDB>();
  shop->StartTime = now() - 5;
  shop->EndTime = now() + 20;
  server.push().UpdateGoldShopInfo(shop);
  show();
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WINDOW_GLODSHOP));
  advance(19.9);
  data()->announce(GameEvent::ACTIVITY_UPDATE);
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WINDOW_GLODSHOP));
  advance(1.2);
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER));
}

TEST_F(ColumnTest, TheGoldShopMayEndAtTheLastSecondThereIs) {
  auto shop = make<GoldShopDB>();
  shop->StartTime = INT32_MIN;
  shop->EndTime = INT32_MAX;
  server.push().UpdateGoldShopInfo(shop);
  show();
  EXPECT_THAT(column->btns(), ElementsAre(Ids::WINDOW_LOGINREWARD_LAYER, Ids::WINDOW_GLODSHOP));
}

TEST_F(ColumnTest, TheGrowthFundNeedsALargeServerOrAnEdition) {
  sheets.add(SheetGrowthFundRewardData{.ID = 1, .RewardLevel = 5});
  sheets.add(SheetWelfareRewardData{.ID = 7});
  Setting::serverId = 10;
  EXPECT_FALSE(HallScrollUI::showsGrowthFund());
  Global::analyze.set(make<Analyze>("en"));
  EXPECT_TRUE(HallScrollUI::showsGrowthFund());
  player()->GrowthFundProgress = {1};
  EXPECT_TRUE(HallScrollUI::showsGrowthFund());
  player()->WelfareProgress = {7};
  EXPECT_FALSE(HallScrollUI::showsGrowthFund());
  Setting::serverId = 45;
  Global::analyze.set(make<Analyze>("fr"));
  player()->WelfareProgress = {};
  EXPECT_TRUE(HallScrollUI::showsGrowthFund());
}

// A button's caption lies on a dark band of its own: between and around its letters the town
// under the column hardly shows, so that a sign painted there (the harbour's SALT & SPICE under
// Gold Shop) does not run into the caption's words.
TEST_F(ColumnTest, ACaptionStandsOnItsOwnBandWhateverLiesUnderIt) {
  const auto ground = screen->add<Quad>({.touchable = false}, 140, 140, kWhite);
  const auto button = screen->add<ui::hall::ActivityButton>({.x = 30, .y = 30});
  button->init(Ids::WINDOW_GLODSHOP, 904);
  settle();
  const Bitmap overWhite = stage.picture();
  ground->setColor(kBlack);
  settle();
  const Bitmap overBlack = stage.picture();
  const Rect shown = button->globalBounds();
  ASSERT_GT(shown.height, 40);
  const double scale = overWhite.width() / stage->width();
  // The band's middle: the medallion's foot, clear of the band's rounded ends and its edges.
  int looked = 0;
  int seeThrough = 0;
  for (int y = static_cast<int>((shown.bottom() - 11) * scale);
       y < static_cast<int>((shown.bottom() - 4) * scale); ++y) {
    for (int x = static_cast<int>((shown.x + 10) * scale);
         x < static_cast<int>((shown.right() - 10) * scale); ++x) {
      ++looked;
      const Rgba light = overWhite.pixel(x, y);
      const Rgba dark = overBlack.pixel(x, y);
      const int most = std::max({std::abs(light.red - dark.red), std::abs(light.green - dark.green),
                                 std::abs(light.blue - dark.blue)});
      if (most > 100) ++seeThrough;
    }
  }
  EXPECT_GT(looked, 200);
  EXPECT_EQ(seeThrough, 0) << "of " << looked << " within " << shown.x << "," << shown.y << " "
                           << shown.width << "x" << shown.height;
}

// A caption as wide as its band, as the black market's, keeps its first and last letters on the
// band: within the band's rows, the town shows nowhere between the caption's ends, but for the
// soft edge of a corner (a pixel that is more band than town).
TEST_F(ColumnTest, ACaptionsEndLettersStandOnItsBand) {
  const auto ground = screen->add<Quad>({.touchable = false}, 140, 140, kWhite);
  for (const int icon : {333, 904, 101, 103, 105, 31}) {
    const auto button = screen->add<ui::hall::ActivityButton>({.x = 30, .y = 30});
    button->init(Ids::WINDOW_GLODSHOP, icon);
    ground->setColor(kWhite);
    settle();
    const Bitmap overWhite = stage.picture();
    ground->setColor(kBlack);
    settle();
    const Bitmap overBlack = stage.picture();
    const Rect shown = button->globalBounds();
    const double scale = overWhite.width() / stage->width();
    const auto difference = [&](int x, int y) {
      const Rgba light = overWhite.pixel(x, y);
      const Rgba dark = overBlack.pixel(x, y);
      return std::max({std::abs(light.red - dark.red), std::abs(light.green - dark.green),
                       std::abs(light.blue - dark.blue)});
    };
    // The band's rows, a pixel in from its top and bottom edges.
    const int top = static_cast<int>((shown.bottom() - 14) * scale) + 1;
    const int bottom = static_cast<int>((shown.bottom() - 1) * scale) - 1;
    const int left = static_cast<int>(shown.x * scale);
    const int right = static_cast<int>(shown.right() * scale);
    // The caption's pale letters, which the town never shows through.
    int first = right;
    int last = left;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const Rgba ink = overWhite.pixel(x, y);
        if (difference(x, y) < 20 && ink.red > 220 && ink.green > 200 && ink.blue > 120) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    ASSERT_LT(first, last) << "hall/" << icon << " shows no caption";
    int seeThrough = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = first; x <= last; ++x) seeThrough += difference(x, y) > 155 ? 1 : 0;
    }
    EXPECT_EQ(seeThrough, 0) << "hall/" << icon << ": the town shows between " << first << " and "
                             << last << ", rows " << top << " to " << bottom;
    button->removeFromParent();
  }
}

}  // namespace
}  // namespace pelor::test
