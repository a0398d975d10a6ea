#include <algorithm>
#include <chrono>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/controls/list/ListCollection.h"
#include "engine/render/Geometry.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/protocol/Requests.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/tradinggacha/BuyItemContent.h"
#include "ui/tradinggacha/TandingGachaRankCell.h"
#include "ui/tradinggacha/TradingGachaCell.h"
#include "ui/tradinggacha/TradingGachaGuildRankCell.h"
#include "ui/tradinggacha/TradingGachaLayer.h"
#include "ui/tradinggacha/TradingGachaPane.h"
#include "ui/tradinggacha/TradingGachaRankLayer.h"
#include "ui/tradinggacha/TradingGachaRulePane.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulLayer.h"

namespace pelor::test {
namespace {

using namespace ui::tradinggacha;
using server::request::BuyTradingGachaShopGoods;
using server::request::RequestTradingGachaGuildRankInfo;
using server::request::RequestTradingGachaPlayerRankInfo;

constexpr int talentStone = 14;
/// What the fair's first offer trades for.
constexpr int starCrystal = 97;

class TradingGachaJourney : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
  /// The hall's event button, then the trading gacha's row, which leads to the hub.
  void openHub() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return shown<ui::wonderful::WonderfulLayer>() != nullptr; });
    wait(0.5);
    const auto list = shown<ui::wonderful::WonderfulLayer>()->list();
    const ListCollection& entries = list->dataProvider();
    for (int index = 0; index < entries.length(); ++index) {
      const auto entry = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
      if (!entry || entry->type != Config::TradingGachaActivity) continue;
      list->scrollToDisplayIndex(index);
      wait(0.5);
      for (const auto& row : findAll<ui::wonderful::WonderfulCell>(list)) {
        if (Ref<Object>(row->data().object()) == Ref<Object>(entry)) tap(Ref<DisplayObject>(row));
      }
    }
    waitUntil([&] { return shown<TradingGachaPane>() != nullptr; });
    wait(0.5);
  }
  Ref<TradingGachaCell> cell(int index) const {
    for (const auto& cell : findAll<TradingGachaCell>(stage.get())) {
      if (cell->index() == index) return cell;
    }
    return nullptr;
  }
  Ref<BuyItemContent> openOffer(int index) {
    tap(Ref<DisplayObject>(cell(index)));
    waitUntil([&] {
      const auto popUp = shown<BuyItemContent>();
      return popUp && popUp->chooser();
    });
    wait(0.3);
    return shown<BuyItemContent>();
  }
  int held(int id) const {
    for (const auto& item : player()->ItemList) {
      if (item && item->Id == id) return item->Num;
    }
    return 0;
  }
};

TEST_F(TradingGachaJourney, TheHubLeadsToTheExchangeWhereAnOfferIsBoughtOnceAndToTheBoards) {
  // The fair of the week's run of events, as a player meets it.
  sandbox.game->act("events.run");
  enterAsVeteran();
  openHub();
  const auto hub = shown<TradingGachaPane>();
  EXPECT_EQ(hub->title()->text(), "Traders' Fair");
  ASSERT_TRUE(hub->rankButton());

  // The rules break their lines where the fair's words do, and their close button stands clear
  // of the hub's.
  tap(Ref<DisplayObject>(hub->rulesButton()));
  waitUntil([&] { return shown<TradingGachaRulePane>() != nullptr; });
  wait(0.5);
  const auto rules = shown<TradingGachaRulePane>();
  EXPECT_EQ(rules->body()->text(),
            "Trade the stones and elixirs you can spare for rarer goods.\nEvery unit you trade "
            "scores ten points for you and for your guild; the best traders and guilds of the "
            "fair win a prize, which comes by mail when the fair ends.");
  const Rect own = rules->closeButton()->globalBounds();
  const Rect hubs = hub->windowClose()->globalBounds();
  EXPECT_TRUE(own.bottom() <= hubs.y || hubs.bottom() <= own.y || own.right() <= hubs.x ||
              hubs.right() <= own.x)
      << "the rules' close button lies over the hub's";
  tap(Ref<DisplayObject>(rules->closeButton()));
  waitUntil([&] { return shown<TradingGachaRulePane>() == nullptr; });

  ASSERT_TRUE(hub->exchangeButton());
  tap(Ref<DisplayObject>(hub->exchangeButton()));
  waitUntil([&] { return shown<TradingGachaLayer>() != nullptr; });
  wait(0.5);
  const auto exchange = shown<TradingGachaLayer>();
  ASSERT_EQ(exchange->holdings().size(), 2u);
  EXPECT_EQ(exchange->holdings()[0]->data()->countNum(), 5);

  // A unit, asked for twice quickly, is bought once: three Talent Stones of the five held.
  ASSERT_TRUE(cell(0));
  auto popUp = openOffer(0);
  popUp->chooser()->setCurrent(1);
  // The second tap comes before the reply.
  const Ref<GameButton> buy = popUp->buyButton();
  stage.tap(buy);
  stage.tap(buy);
  waitUntil([&] { return shown<BuyItemContent>() == nullptr; });
  wait(0.5);
  EXPECT_EQ(heard<BuyTradingGachaShopGoods>(), 1);
  EXPECT_EQ(held(talentStone), 2);
  EXPECT_EQ(exchange->holdings()[0]->data()->countNum(), 2);
  EXPECT_EQ(cell(0)->offered()->data()->countNum(), 1);
  // The trade says what it brought.
  waitFor(fmt::format("You gain {} ×1", ItemDB::Item(starCrystal, 1)->name()));
  // A number below 1 sends nothing.
  popUp = openOffer(0);
  popUp->chooser()->setCurrent(0);
  tap(Ref<DisplayObject>(popUp->buyButton()));
  wait(0.5);
  EXPECT_EQ(heard<BuyTradingGachaShopGoods>(), 1);
  stage.tap(Point{5, 5});
  wait(0.5);

  // The second offer takes five Elixirs a unit: two take ten, of the five held.
  popUp = openOffer(1);
  popUp->chooser()->setCurrent(2);
  tap(Ref<DisplayObject>(popUp->buyButton()));
  waitFor("Elixir");
  EXPECT_EQ(heard<BuyTradingGachaShopGoods>(), 1);
  stage.tap(Point{5, 5});
  wait(0.5);

  ASSERT_TRUE(exchange->windowClose());
  tap(Ref<DisplayObject>(exchange->windowClose()));
  waitUntil([&] { return shown<TradingGachaPane>() != nullptr; });
  wait(0.5);
  tap(Ref<DisplayObject>(shown<TradingGachaPane>()->rankButton()));
  waitUntil([&] { return shown<TradingGachaRankLayer>() != nullptr; });
  waitUntil([&] { return !findAll<TandingGachaRankCell>(stage.get()).empty(); });
  wait(0.5);
  const auto ranks = shown<TradingGachaRankLayer>();
  EXPECT_EQ(heard<RequestTradingGachaPlayerRankInfo>(), 1);
  EXPECT_EQ(ranks->myScore()->text(), "10");
  EXPECT_GT(ranks->ownBadge()->rank(), 0);
  // The fair ranks the guilds too: the player's guild stands on their board with its points.
  tap(findAll<GameTabBar>(ranks.get()).at(0)->tabs().at(1));
  waitUntil([&] { return !findAll<TradingGachaGuildRankCell>(stage.get()).empty(); });
  wait(0.5);
  EXPECT_EQ(ranks->selectedTab(), TradingGachaRankLayer::Guilds);
  EXPECT_EQ(heard<RequestTradingGachaGuildRankInfo>(), 1);
  EXPECT_FALSE(shows(Lang::TradingGahca_Msg1()));
  // Its own score is the guild's, as the guild's own row reads it.
  const auto guildRows = findAll<TradingGachaGuildRankCell>(stage.get());
  const auto ownRow = std::ranges::find_if(
      guildRows, [](const auto& row) { return row->name()->color() == AssetsPack::LABEL_GREEN; });
  ASSERT_NE(ownRow, guildRows.end());
  EXPECT_EQ(ranks->myScore()->text(), std::to_string((*ownRow)->item()->score.value()));
  EXPECT_GT(ranks->ownBadge()->rank(), 0);

  ASSERT_TRUE(ranks->windowClose());
  tap(Ref<DisplayObject>(ranks->windowClose()));
  waitUntil([&] { return shown<TradingGachaPane>() != nullptr; });
  wait(0.5);
  ASSERT_TRUE(shown<TradingGachaPane>()->windowClose());
  tap(Ref<DisplayObject>(shown<TradingGachaPane>()->windowClose()));
  waitUntil([&] { return shown<ui::wonderful::WonderfulLayer>() != nullptr; });
}

// The calendar's week of events holds the fair: a newcomer and the veteran meet it in the events
// list with no operator's run, also on the Thursday, when the fair that each is told at its first
// entry has long gone from the list, and trade at it.
TEST_F(TradingGachaJourney, TheWeeksFairIsMetFromTheTownByNewcomerAndVeteranAlike) {
  sandbox.game->world.movesByItself = true;
  const auto meetTheFair = [&] {
    openHub();
    const auto hub = shown<TradingGachaPane>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->title()->text(), "Traders' Fair");
    ASSERT_TRUE(hub->exchangeButton());
    tap(Ref<DisplayObject>(hub->exchangeButton()));
    waitUntil([&] { return shown<TradingGachaLayer>() != nullptr; });
    wait(0.5);
    EXPECT_TRUE(cell(0) && cell(1)) << "the fair's two offers";
    EXPECT_FALSE(shows(Lang::Shop_Close()));
    tap(Ref<DisplayObject>(shown<TradingGachaLayer>()->windowClose()));
    waitUntil([&] { return shown<TradingGachaPane>() != nullptr; });
    wait(0.5);
    tap(Ref<DisplayObject>(shown<TradingGachaPane>()->windowClose()));
    waitUntil([&] { return shown<ui::wonderful::WonderfulLayer>() != nullptr; });
  };
  for (const bool veteran : {false, true}) {
    SCOPED_TRACE(veteran ? "the veteran" : "a newcomer");
    if (veteran) {
      quit();
      enterAsVeteran();
    } else {
      enterAsNewcomer();
    }
    meetTheFair();
    // From Monday noon to Thursday noon of the journey's week.
    sandbox.game->advance(std::chrono::hours(72));
    quit();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
    meetTheFair();
  }
}

TEST_F(TradingGachaJourney, ATradeThatTheFairRefusesSaysWhy) {
  enterAsVeteran();
  openHub();
  tap(Ref<DisplayObject>(shown<TradingGachaPane>()->exchangeButton()));
  waitUntil([&] { return shown<TradingGachaLayer>() != nullptr; });
  wait(0.5);
  // The stalls close a day after the fair, while the exchange stays open: the client still offers
  // the trade, and the server's refusal carries its words.
  sandbox.game->advance(std::chrono::hours(27));
  const auto popUp = openOffer(0);
  tap(Ref<DisplayObject>(popUp->buyButton()));
  waitFor("The Traders' Fair has closed its stalls.");
  EXPECT_EQ(heard<BuyTradingGachaShopGoods>(), 1);
  EXPECT_EQ(held(talentStone), 5);
  EXPECT_TRUE(shown<BuyItemContent>()) << "a refused trade leaves its pop-up open";
}

}  // namespace
}  // namespace pelor::test
