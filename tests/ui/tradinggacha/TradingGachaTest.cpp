/*
 * Checks a timed trading event through its hub, its exchange with the purchase pop-up, and its two
 * ranking boards. Small builders make the records for offers, costs, reward bands and units
 * bought; the fixture registers the windows and pushes an event made of them as the server would.
 * A test then opens a window, taps, takes the request that was sent, replies to it and compares
 * the player's data with what is drawn. A second fixture adds helpers for the boards. What was
 * bought is kept in the player's data as pairs of offer index and units, from which the rows work
 * out what is left.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/rewards/RankBandRewards.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/tradinggacha/BuyItemContent.h"
#include "ui/tradinggacha/TandingGachaRankCell.h"
#include "ui/tradinggacha/TradingGachaCell.h"
#include "ui/tradinggacha/TradingGachaGuildRankCell.h"
#include "ui/tradinggacha/TradingGachaLayer.h"
#include "ui/tradinggacha/TradingGachaPane.h"
#include "ui/tradinggacha/TradingGachaRankLayer.h"
#include "ui/tradinggacha/TradingGachaRulePane.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using ui::tradinggacha::BuyItemContent;
using ui::tradinggacha::TandingGachaRankCell;
using ui::tradinggacha::TradingGachaCell;
using ui::tradinggacha::TradingGachaGuildRankCell;
using ui::tradinggacha::TradingGachaLayer;
using ui::tradinggacha::TradingGachaPane;
using ui::tradinggacha::TradingGachaRankLayer;

constexpr int talentStone = 14;
constexpr int elixir = 22;
constexpr int starCrystal = 97;

// Used for what an offer costs as well as for what the bag holds.
Ref<ItemDB> need(int id, int count) {
  return record<ItemDB>([&](auto& item) {
    item.Id = id;
    item.Num = count;
  });
}

// The stock is the number of units that can be bought in all; each needed item's count is the
// price of one unit.
Ref<TradingGachaItemsDB> offer(int stock, RecordList<ItemDB> needs) {
  return record<TradingGachaItemsDB>([&](auto& row) {
    row.Item = ResourceDB::create(7, stock, starCrystal);
    row.NeedItems = std::move(needs);
  });
}

// A maxRank of 0 leaves the band open at its end: band(5, 0, 1) rewards rank 5 and every rank
// after it. The rewards' counts run 10, 11, 12 and so on, so they differ from one another.
Ref<RankRewardDB> band(int minRank, int maxRank, int rewards) {
  return record<RankRewardDB>([&](auto& row) {
    row.minRank = minRank;
    row.maxRank = maxRank;
    for (int i = 0; i < rewards; ++i) row.rewards.push_back(ResourceDB::create(2, 10 + i));
  });
}

// Tells how many units of the offer at this index were bought.
Ref<IntInt> pair(int index, int units) {
  return record<IntInt>([&](auto& row) {
    row.iVal1 = index;
    row.iVal2 = units;
  });
}

/// Stands in for the timed events, to which the hub returns.
class TimedEvents : public GameWindows {};

class TradingGacha : public testing::Test, public TestUi {
 protected:
  TradingGacha() {
    WindowTable::provide<TimedEvents>(WindowIds::WINDOW_WONDERFUL);
    WindowTable::provide<TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE);
    WindowTable::provide<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
    WindowTable::provide<TradingGachaRankLayer>(WindowIds::WINDOW_TRADINGGAHCARANK);
  }

  /// A player holding 5 Talent Stones and 5 Elixirs.
  void enterWithItems() {
    // The items are put into the bag before the player enters, so no bag update is needed for
    // them.
    auto ann = newPlayer();
    ann->ItemList = {need(talentStone, 5), need(elixir, 5)};
    enter(ann);
  }
  // Called with offers alone, it gives an event in which nothing was bought yet and neither board
  // is rewarded. It started 10 seconds ago and ends after endsIn seconds.
  void push(RecordList<TradingGachaItemsDB> offers, RecordList<IntInt> bought = {},
            RecordList<RankRewardDB> players = {}, RecordList<RankRewardDB> guilds = {},
            int endsIn = 3600) {
    const auto gacha = record<TradingGachaDB>([&](auto& row) {
      row.StartTime = now() - 10;
      row.EndTime = now() + endsIn;
      row.Title = "Fair";
      row.Des = "Trade what you can spare.";
      row.Items = std::move(offers);
      row.PlayerReward = std::move(players);
      row.GuildReward = std::move(guilds);
    });
    server.push().UpdateTradingGachaInfo(gacha, bought);
    settle();
  }
  // Looks through the whole stage, not only the frame, and returns null when no such window came
  // up.
  template <class T>
  Ref<T> open(int id) {
    windows()->open(id);
    settle();
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  // Matches the offer's index, so a test doesn't depend on the order in which the rows are found.
  Ref<TradingGachaCell> cell(int index) const {
    for (const auto& cell : findAll<TradingGachaCell>(frame)) {
      if (cell->index() == index) return cell;
    }
    return nullptr;
  }
  // Returns null when tapping the row opens no purchase, as for a sold-out offer. The second's
  // wait lets the pop-up arrive.
  Ref<BuyItemContent> openOffer(int index) {
    tap(cell(index));
    advance(1);
    const auto found = findAll<BuyItemContent>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  // The index is a place in the list of pairs, not an offer's index. The two agree in the purchase
  // test because its only pair is for offer 0.
  int units(int index) const { return data()->tradingGachaIsBuyInfo.at(index)->iVal2; }
};

TEST_F(TradingGacha, WithoutAnEventTheHubReadsOverAndTheOtherWindowsOfferNothing) {
  enter();
  const auto hub = open<TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE);
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->countdown()->text(), Lang::Halloween_npc_2());
  EXPECT_FALSE(hub->rankButton());
  // Without an event the hub's button gives a message in place of the exchange.
  tap(hub->exchangeButton());
  EXPECT_TRUE(shows(Lang::Shop_Close()));
  EXPECT_FALSE(windows()->windowIsOpen(WindowIds::WINDOW_TRADINGGACHA));

  // Opened directly, past the hub's refusal, the window must still come up, with no rows.
  const auto exchange = open<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
  ASSERT_TRUE(exchange);
  EXPECT_TRUE(findAll<TradingGachaCell>(exchange.get()).empty());
  ASSERT_TRUE(open<TradingGachaRankLayer>(WindowIds::WINDOW_TRADINGGAHCARANK));
  // The ranking window has no event to ask about, so it must not send a request either.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TradingGacha, TheHubShowsTheRankingButtonOnlyForAnEventThatRewardsABoard) {
  enter();
  push({offer(3, {})});
  EXPECT_FALSE(open<TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE)->rankButton());
  // Rewards for the guild board alone are enough to bring the button.
  push({offer(3, {})}, {}, {}, {band(1, 0, 1)});
  const auto hub = open<TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE);
  ASSERT_TRUE(hub->rankButton());
  tap(hub->exchangeButton());
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_TRADINGGACHA));
}

TEST_F(TradingGacha, TheHubsRulesTellTheEventAndItsCloseLeadsToTheTimedEventsHoweverReached) {
  enter();
  push({offer(3, {})});
  // The chain names the exchange as the place to return to. The hub's close must ignore it and
  // lead to the timed events.
  windows()->open(WindowIds::WINDOW_TRADINGGACHAPANE, {}, {{WindowIds::WINDOW_TRADINGGACHA}});
  settle();
  const auto hub = findAll<TradingGachaPane>(stage.get()).at(0);
  tap(hub->rulesButton());
  advance(1);
  EXPECT_TRUE(shows("Trade what you can spare."));
  // A tap beside the rules closes them.
  tap(Point{5, 5});
  advance(1);
  EXPECT_TRUE(findAll<ui::tradinggacha::TradingGachaRulePane>(stage.get()).empty());
  tap(hub->windowClose());
  advance(1);
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL));
  EXPECT_FALSE(windows()->windowIsOpen(WindowIds::WINDOW_TRADINGGACHA));
}

TEST_F(TradingGacha, OnceTheEventHasEndedTheExchangeRunsADayLonger) {
  enter();
  push({offer(3, {})}, {}, {}, {}, 2);
  const auto hub = open<TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE);
  // Passes the end by about a second.
  advance(3);
  EXPECT_EQ(hub->countdown()->text(), Lang::Halloween_npc_2());
  // A told event is never over for these windows: the exchange still opens, and counts on.
  tap(hub->exchangeButton());
  settle();
  const auto exchange = findAll<TradingGachaLayer>(stage.get());
  ASSERT_EQ(exchange.size(), 1u);
  // A day less that second leaves 23:59:59; the match stops before the last digit, so a few
  // seconds more don't matter.
  EXPECT_THAT(exchange[0]->countdown()->text(), testing::HasSubstr("23:59:5"));
  // Which the window says, beside a hub that counts to the end itself.
  EXPECT_EQ(exchange[0]->countdownNote()->text(), Lang::TradingGacha_TradesGoOn());
  EXPECT_TRUE(cell(0));
}

TEST_F(TradingGacha, RowsShowWhatIsLeftAndRefuseASoldOutOffer) {
  enterWithItems();
  // Offer 0 has 2 of 3 bought; offer 1 none of its 0; offer 2 more bought than its stock.
  push({offer(3, {need(talentStone, 2)}), offer(0, {}), offer(2, {})}, {pair(0, 2), pair(2, 5)});
  open<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
  // The icon counts what one unit brings, as every shop's does, and writes no count for one; the
  // units left are said in words. A stock of 3 in the corner beside a cost of 2 read as three
  // for 2.
  for (const int index : {0, 1, 2}) {
    EXPECT_EQ(cell(index)->offered()->data()->countNum(), 1) << index;
    EXPECT_TRUE(findAll<ImageNumbers>(cell(index)->offered()).empty()) << index;
  }
  EXPECT_EQ(cell(0)->unitsLeft()->text(), Lang::RemainItem() + "1");
  EXPECT_EQ(cell(1)->unitsLeft()->text(), Lang::RemainItem() + "0");
  // More bought than the stock shows none left, not a count below 0.
  EXPECT_EQ(cell(2)->unitsLeft()->text(), Lang::RemainItem() + "0");
  ASSERT_EQ(cell(0)->needed().size(), 1u);
  EXPECT_EQ(cell(0)->needed()[0]->data()->countNum(), 2);
  for (const int index : {1, 2}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(openOffer(index));
    EXPECT_TRUE(shows(Lang::Sale_Over()));
    // Lets the message pass away, so that the second round can't be satisfied by the message of
    // the first.
    advance(5);
  }
  const auto popUp = openOffer(0);
  ASSERT_TRUE(popUp && popUp->chooser());
  // The 5 Talent Stones would pay for two units at 2 each, but only one is left, and the stock
  // sets the limit.
  EXPECT_EQ(popUp->chooser()->max(), 1);
}

TEST_F(TradingGacha, BuySendsOnceForANumberInRangeThatTheItemsCoverAndCreditsTheOfferSent) {
  enterWithItems();
  // One unit of offer 1 takes a Talent Stone and 10 Elixirs: the Elixirs are short. Offer 2 is
  // short of both, and names the first.
  push({offer(3, {need(talentStone, 2)}), offer(5, {need(talentStone, 1), need(elixir, 10)}),
        offer(5, {need(elixir, 6), need(talentStone, 6)})});
  open<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);

  // Offer 1 lacks 5 Elixirs while its Talent Stone is covered. Offer 2 needs 6 of each against 5
  // held, and only the item listed first is named.
  for (const auto& [index, named, notNamed] :
       {std::tuple{1, "Elixir", "Talent Stone"}, {2, "Elixir", "Talent Stone"}}) {
    SCOPED_TRACE(index);
    const auto popUp = openOffer(index);
    ASSERT_TRUE(popUp && popUp->chooser());
    tap(popUp->buyButton());
    EXPECT_TRUE(shows(named + Lang::Not_Enough()));
    EXPECT_FALSE(shows(notNamed + Lang::Not_Enough()));
    // Closes the pop-up with a tap beside it and waits until the message is gone, so that the next
    // round starts afresh.
    tap(Point{5, 5});
    advance(5);
  }
  auto popUp = openOffer(0);

  ASSERT_TRUE(popUp && popUp->chooser());
  // Below, far below and above the range of an offer with 3 units.
  for (const int count : {0, -2, 4}) {
    popUp->chooser()->setCurrent(count);
    tap(popUp->buyButton());
  }
  // Three units take 6 Talent Stones of the 5 held.
  popUp->chooser()->setCurrent(3);
  tap(popUp->buyButton());
  EXPECT_TRUE(shows("Talent Stone" + Lang::Not_Enough()));
  // Covers all the failed attempts so far at once: the short items, the three numbers out of range
  // and the price too high.
  EXPECT_THAT(server.requests(), Not(Contains("BuyTradingGachaShopGoods")));

  // Two units take 4 of the 5 Talent Stones. The second tap comes before the reply and must not
  // send another request.
  popUp->chooser()->setCurrent(2);
  tap(popUp->buyButton());
  tap(popUp->buyButton());
  auto sent = server.take<request::BuyTradingGachaShopGoods>();
  EXPECT_EQ(sent.index, 0);
  EXPECT_EQ(sent.num, 2);
  EXPECT_THAT(server.requests(), Not(Contains("BuyTradingGachaShopGoods")));
  // A refusal changes nothing and keeps the pop-up.
  sent.reply(1);
  settle();
  EXPECT_TRUE(data()->tradingGachaIsBuyInfo.empty());
  ASSERT_EQ(findAll<BuyItemContent>(stage.get()).size(), 1u);

  // The number is still 2, and the refusal must have freed the button for another attempt.
  tap(popUp->buyButton());
  sent = server.take<request::BuyTradingGachaShopGoods>();
  // The pop-up closed by a tap beside it while the purchase is asked for: the reply still counts.
  // The server's words of what it brought, pushed with it, keep their 1.5 s wait.
  tap(Point{5, 5});
  advance(1);
  EXPECT_TRUE(findAll<BuyItemContent>(stage.get()).empty());
  // Empties the record of shown messages, so that the checks below see only what comes after.
  host->takeShown();
  // Pushed before the reply, as the server announces the gain along with its answer.
  server.push().PushItemPrompt({record<IntInt>([](auto& gained) {
    gained.iVal1 = starCrystal;
    gained.iVal2 = 2;
  })});
  sent.reply(0);
  const std::string gained =
      "toast ffffff You gain " + ItemDB::Item(starCrystal, 2)->name() + " ×2";
  // 1.4 seconds and then another 0.2 lie on either side of the wait of 1.5: the message must be
  // absent at the first look and present at the second.
  advance(1.4);
  EXPECT_THAT(host->takeShown(), Not(Contains(gained)));
  advance(0.2);
  EXPECT_THAT(host->takeShown(), Contains(gained));
  // The units are credited to offer 0, which was sent, although the pop-up that asked for them is
  // gone. One pair is made for the 2 units, and 1 of 3 is left.
  ASSERT_EQ(data()->tradingGachaIsBuyInfo.size(), 1u);
  EXPECT_EQ(data()->tradingGachaIsBuyInfo[0]->iVal1, 0);
  EXPECT_EQ(units(0), 2);
  EXPECT_EQ(cell(0)->unitsLeft()->text(), Lang::RemainItem() + "1");

  // A later purchase adds to the pair.
  popUp = openOffer(0);
  ASSERT_TRUE(popUp && popUp->chooser());
  // The number isn't touched and stands at 1, so the units go from 2 to 3. A second pair for the
  // same offer would leave the first at 2.
  tap(popUp->buyButton());
  server.take<request::BuyTradingGachaShopGoods>().reply(0);
  settle();
  EXPECT_EQ(units(0), 3);
  EXPECT_EQ(cell(0)->unitsLeft()->text(), Lang::RemainItem() + "0");
}

// The purchase shows what the number chosen costs of each needed item, as the other shops show
// the total; it showed the number alone.
TEST_F(TradingGacha, ThePurchaseShowsWhatTheNumberChosenCostsOfEachNeededItem) {
  enterWithItems();
  // Ten Elixirs against 5 held: not even one unit is covered, yet the costs must be shown for
  // whatever number is chosen.
  push({offer(5, {need(talentStone, 1), need(elixir, 10)})});
  open<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
  const auto popUp = openOffer(0);
  ASSERT_TRUE(popUp && popUp->chooser());
  // The cost icons, in the offer's order of its needed items.
  const auto costs = [&] {
    std::vector<int> shown;
    for (const auto& icon : findAll<TriggeredIcon>(popUp)) {
      if (const auto& item = icon->data()) shown.push_back(item->countNum());
    }
    return shown;
  };
  // The number starts at 1, so the price of a single unit shows first; three units make it 3 × 1
  // and 3 × 10.
  EXPECT_THAT(costs(), ElementsAre(1, 10));
  popUp->chooser()->setCurrent(3);
  EXPECT_THAT(costs(), ElementsAre(3, 30));
  // Each count is drawn, one included.
  for (const auto& icon : findAll<TriggeredIcon>(popUp))
    EXPECT_FALSE(findAll<ImageNumbers>(icon).empty());
}

TEST_F(TradingGacha, AnEventThatIsOverIsToldBeforeTheNumberIsChecked) {
  enterWithItems();
  push({offer(3, {need(talentStone, 1)})});
  open<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
  const auto popUp = openOffer(0);
  ASSERT_TRUE(popUp && popUp->chooser());
  // Removes the event directly from the data, with no push that would tell the open pop-up.
  data()->tradingGachaInfo = nullptr;
  // A number out of range would be refused as well. The message about the closed event shows which
  // check comes first.
  popUp->chooser()->setCurrent(0);
  tap(popUp->buyButton());
  EXPECT_TRUE(shows(Lang::Shop_Close()));
  EXPECT_THAT(server.requests(), Not(Contains("BuyTradingGachaShopGoods")));
}

TEST_F(TradingGacha, TheHoldingsShowEachNeededItemOnceAndFollowTheBag) {
  enterWithItems();
  push({offer(3, {need(talentStone, 2)}), offer(5, {need(talentStone, 1), need(elixir, 10)}),
        offer(5, {need(starCrystal, 1)})});
  const auto exchange = open<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
  // Talent Stones are needed by two offers but take one place: Talent Stone, Elixir and star
  // crystal make three, in the order in which the offers first name them.
  ASSERT_EQ(exchange->holdings().size(), 3u);
  EXPECT_EQ(exchange->holdings()[0]->data()->countNum(), 5);
  // An item that isn't in the bag still keeps its place, with a count of 0.
  EXPECT_EQ(exchange->holdings()[2]->data()->countNum(), 0);
  server.push().UpdateOneBagItem(need(talentStone, 1), 0);
  settle();
  EXPECT_EQ(exchange->holdings()[0]->data()->countNum(), 1);
  // Every count is drawn, 0 and 1 too: an icon without one reads as one held.
  for (const auto& held : exchange->holdings())
    EXPECT_FALSE(findAll<ImageNumbers>(held).empty()) << held->data()->countNum();
}

// Adds to the event fixture what both ranking boards need: opening the window, choosing a tab, and
// telling whether a reply is still awaited.
class TradingRanks : public TradingGacha {
 protected:
  Ref<TradingGachaRankLayer> openRanks() {
    return open<TradingGachaRankLayer>(WindowIds::WINDOW_TRADINGGAHCARANK);
  }
  // Goes through a real tap on the tab bar, so the checks that can refuse a tab are run as well.
  void select(TradingGachaRankLayer& layer, int tab) {
    tap(findAll<GameTabBar>(&layer).at(0)->tabs().at(static_cast<std::size_t>(tab)));
    settle();
  }
  // True while the loading overlay is on the stage, from the request until its reply.
  bool covered() const { return !findAll<LoadingServer>(stage.get()).empty(); }
  static Ref<ActivityRankDB> someone(std::uint64_t id, int score) {
    return record<ActivityRankDB>([&](auto& row) {
      row.Id = EntityId(id);
      row.Name = "P" + std::to_string(id);
      row.score = score;
    });
  }
};

TEST_F(TradingRanks, ItOpensOnARewardedBoardBehindTheOverlayAndRefusesTheOther) {
  enter();
  // Only guilds are rewarded, so the window has to start on the guild board although the other one
  // comes first among push's arguments.
  push({}, {}, {}, {band(1, 0, 1)});
  const auto layer = openRanks();
  // Guild rewards only: the guild board, asked for behind the overlay.
  EXPECT_EQ(layer->selectedTab(), TradingGachaRankLayer::Guilds);
  EXPECT_TRUE(covered());
  // The list is empty, and the last value is the player's own score. Without a row of one's own
  // the badge falls back to the picture for rank 0.
  server.take<request::RequestTradingGachaGuildRankInfo>().reply(0, {}, 7);
  settle();
  EXPECT_FALSE(covered());
  EXPECT_EQ(layer->myScore()->text(), "7");
  EXPECT_EQ(layer->ownBadge()->picture(), "images/rank_0");

  // The refused tab gives a message, leaves the selection alone and sends no request.
  select(*layer, TradingGachaRankLayer::Players);
  EXPECT_TRUE(shows(Lang::TradingGahca_Msg()));
  EXPECT_EQ(layer->selectedTab(), TradingGachaRankLayer::Guilds);
  EXPECT_TRUE(server.requests().empty());
  // The selected tab again asks nothing.
  select(*layer, TradingGachaRankLayer::Guilds);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TradingRanks, AFairWithoutGuildPrizesRefusesTheGuildBoard) {
  enter();
  // The reverse of the case before: only players are rewarded, so the guild tab is the one
  // refused.
  push({}, {}, {band(1, 0, 1)});
  const auto layer = openRanks();
  EXPECT_EQ(layer->selectedTab(), TradingGachaRankLayer::Players);
  server.take<request::RequestTradingGachaPlayerRankInfo>().reply(0, {}, 3);
  settle();

  select(*layer, TradingGachaRankLayer::Guilds);
  EXPECT_TRUE(shows(Lang::TradingGahca_Msg1()));
  EXPECT_EQ(layer->selectedTab(), TradingGachaRankLayer::Players);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(TradingRanks, RowsAreNumberedTheOwnOneFoundAndARefusalKeepsWhatShows) {
  enter();
  // The players' bands leave a gap at rank 4 on purpose. The bands with six rewards are longer
  // than a row draws, which shows how many icons each kind of row allows.
  push({}, {}, {band(1, 3, 6), band(5, 0, 1)}, {band(1, 0, 6)});
  const auto layer = openRanks();
  EXPECT_EQ(layer->selectedTab(), TradingGachaRankLayer::Players);
  EXPECT_TRUE(covered());
  const std::uint64_t own = player()->entityId.value();
  const auto longNamed = someone(10, 50);
  longNamed->Name = "Bartholomew the Unbearably Long-Winded";
  // The second entry came absent: it keeps its place, and the others theirs.
  server.take<request::RequestTradingGachaPlayerRankInfo>().reply(
      0, {someone(7, 90), nullptr, someone(9, 70), someone(own, 60), longNamed}, 60);
  settle();
  // The own entry is the fourth, counting the absent one. Numbering only the entries that came
  // would give 3.
  EXPECT_EQ(layer->ownBadge()->rank(), 4);
  // Captioned, above its digits.
  EXPECT_LT(findText(Lang::SpanRank_MyRank())->globalBounds().bottom(),
            layer->ownBadge()->globalBounds().y + 1);
  // Sorted by height on the screen, because the order in which cells are found need not be the
  // order from top to bottom.
  auto rows = findAll<TandingGachaRankCell>(layer->list().get());
  std::ranges::sort(rows, {}, [](const auto& row) { return row->y(); });
  // The absent entry gets no row, so five entries make four. The second row is therefore rank 3.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->badge()->picture(), "images/rank_1");
  // Six rewards are cut to four icons in a player's row; a guild's row, further down, has room for
  // five.
  EXPECT_EQ(rows[0]->rewards()->icons().size(), 4u);
  EXPECT_EQ(rows[1]->badge()->picture(), "images/rank_3");
  // Rank 4 falls between the bands; rank 5 is in the open-ended one.
  EXPECT_TRUE(rows[2]->rewards()->icons().empty());
  EXPECT_TRUE(rows[2]->badge()->digits());
  EXPECT_EQ(rows[2]->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_EQ(rows[3]->badge()->rank(), 5);
  EXPECT_EQ(rows[3]->rewards()->icons().size(), 1u);
  tap(rows[0]->rewards()->icons().at(0));
  EXPECT_EQ(findAll<MonsterTooltip>(stage.get()).size(), 1u);
  tap(frame);
  settle();
  // A long name is cut short of the rewards, and says so.
  EXPECT_THAT(rows[3]->name()->text(), testing::EndsWith("..."));
  // The name has to end where the rewards begin, or the two would overlap.
  EXPECT_LE(rows[3]->name()->x() + rows[3]->name()->width(), rows[3]->rewards()->x());

  // A player without a guild finds no place on the guild board, whatever its rows.
  select(*layer, TradingGachaRankLayer::Guilds);
  // The row carries no guild id. An id that was never set must not be taken for a match with a
  // player who has no guild.
  server.take<request::RequestTradingGachaGuildRankInfo>().reply(
      0, {record<GuildSpanRankDB>([](auto& row) { row.score = 5; })}, 0);
  settle();
  EXPECT_EQ(layer->ownBadge()->rank(), 0);
  const auto guilds = findAll<TradingGachaGuildRankCell>(layer->list().get());
  ASSERT_EQ(guilds.size(), 1u);
  EXPECT_EQ(guilds[0]->rewards()->icons().size(), 5u);

  select(*layer, TradingGachaRankLayer::Players);
  // The player board is asked for and refused. The overlay must go all the same, and the guild row
  // and its score stay as they were.
  server.take<request::RequestTradingGachaPlayerRankInfo>().reply(1, {}, 0);
  settle();
  EXPECT_FALSE(covered());
  EXPECT_EQ(findAll<TradingGachaGuildRankCell>(layer->list().get()).size(), 1u);
  EXPECT_EQ(layer->myScore()->text(), "0");
}

TEST_F(TradingRanks, OnTheGuildBoardThePlayersGuildIsFoundByItsGuildId) {
  auto ann = newPlayer();
  // Set before entering, and different from the player's entity id, so that the two ids can't be
  // mixed up unnoticed.
  ann->GuildId = EntityId(0x99);
  enter(ann);
  push({}, {}, {}, {band(1, 0, 2)});
  const auto layer = openRanks();
  const auto guild = [](std::uint64_t id, const char* name) {
    return record<GuildSpanRankDB>([&](auto& row) {
      row.guildId = EntityId(id);
      row.guildName = name;
    });
  };
  // A guild whose id is the player's own entity id is not the player's guild.
  server.take<request::RequestTradingGachaGuildRankInfo>().reply(
      0, {guild(player()->entityId.value(), "Not Ours"), guild(0x99, "Ours")}, 40);
  settle();
  // The first row bears the player's entity id, so a search by the wrong id would give rank 1.
  EXPECT_EQ(layer->ownBadge()->rank(), 2);
  auto rows = findAll<TradingGachaGuildRankCell>(layer->list().get());
  std::ranges::sort(rows, {}, [](const auto& row) { return row->y(); });
  ASSERT_EQ(rows.size(), 2u);
  // Only the player's own guild is marked green; the row with the entity id must stay white.
  EXPECT_EQ(rows[0]->name()->color(), AssetsPack::LABEL_WHITE);
  EXPECT_EQ(rows[1]->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_THAT(rows[1]->name()->text(), testing::EndsWith("Ours"));
}

// A guild name too long for its row keeps to one line within the row's name room: no word is
// broken onto a second line.
TEST_F(TradingRanks, ALongGuildNameKeepsToItsOneLine) {
  enter(newPlayer());
  push({}, {}, {}, {band(1, 0, 2)});
  const auto layer = openRanks();
  server.take<request::RequestTradingGachaGuildRankInfo>().reply(
      0, {record<GuildSpanRankDB>([](auto& row) {
        row.guildId = EntityId(0x99);
        row.guildName = "Lanternwardens of the Far Northern Marches";
      })},
      40);
  settle();
  const auto rows = findAll<TradingGachaGuildRankCell>(layer->list().get());
  ASSERT_EQ(rows.size(), 1u);
  const auto& name = *rows[0]->name();
  // Three conditions together: the name ends before the rewards, stays above the score, and shows
  // by its dots that it was cut. A name wrapped onto a second line could meet the first and still
  // fail the second.
  EXPECT_LE(name.x() + name.width(), rows[0]->rewards()->x());
  EXPECT_LE(name.y() + name.height(), rows[0]->score()->y()) << "one line, over the score";
  EXPECT_THAT(name.text(), testing::EndsWith("..."));
}

}  // namespace
}  // namespace pelor::test
