/*
 * Drives the black market window, its opening notice and its offer pages as a player would,
 * without a real server. The fixture enters with a player and then pushes a market record; the
 * window reads that record, and taps either show a message or queue a request which a test takes
 * and answers by hand. Checks read the display tree for texts, colours and positions, and the
 * server's queue for what was sent. Data has to be pushed before the window opens, and `settle()`
 * or `advance()` has to run before the effects of a tap or reply are read.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/BalckMarketCell.h"
#include "ui/market/BlackMarketLayer.h"
#include "ui/market/BlackMarketOpenPane.h"
#include "ui/market/DetailsContent.h"
#include "ui/market/TypeListCotent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/FlyIcon.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::Not;
using ui::market::BackMarketDate;
using ui::market::BalckMarketCell;
using ui::market::BlackMarketLayer;
using ui::market::BlackMarketOpenPane;
using ui::market::DetailsContent;

// The market of hero 101 is paid with item 3101, the one item that `enterWith` puts in the bag.
constexpr int brannoc = 101;
constexpr int soulOfBrannoc = 3101;

// The lookups below search the display tree afresh on each call, so they stay usable after a page
// change; a reference kept from before a change may point to an object no longer shown.
class BlackMarket : public testing::Test, public TestUi {
 protected:
  // `open()` asks for the window by its id alone, so the class has to be registered under that id
  // first.
  BlackMarket() { WindowTable::provide<BlackMarketLayer>(WindowIds::WINDOW_MARKET_LAYER); }

  /// Enters with so many soul stones of Brannoc, and a market of his that closes in an hour.
  void enterWith(int stones, RecordList<IntInt> states = {}, int hero = brannoc) {
    auto ann = newPlayer();
    ann->ItemList = {ItemDB::Item(soulOfBrannoc, stones)};
    enter(ann);
    // The market comes as a server push after the player has entered, the same way as in play.
    // `states` holds one pair for an offer with a stored state and may lack offers altogether.
    auto market = make<BlackMarketDB>();
    market->Time = now() + 3600;
    market->RoleId = hero;
    market->ItemState = std::move(states);
    server.push().UpdateBlackMarket(market);
  }
  void open() {
    windows()->open(WindowIds::WINDOW_MARKET_LAYER);
    settle();
  }

  Ref<BlackMarketLayer> window() const { return findAll<BlackMarketLayer>(frame).at(0); }
  // Finds a card by its offer number, counted from 1. The result is null when no such card is on
  // show, and `choose` does not check for that, so the list page must be up.
  Ref<BalckMarketCell> card(int type) const {
    for (const auto& card : findAll<BalckMarketCell>(frame)) {
      if (card->model()->type() == type) return card;
    }
    return {};
  }
  Ref<DetailsContent> details() const { return window()->detailPage(); }
  void choose(int type) {
    tap(card(type)->button());
    settle();
  }
  // The close button belongs to the frame around the window, so a visible button outside the
  // window's own tree counts as it.
  bool closeButtonShown() const {
    for (const auto& button : findAll<Button>(frame)) {
      if (!window()->contains(button) && button->visible()) return true;
    }
    return false;
  }
  /// The colour of the label within `root` that ends in `text`; 0 when there is none.
  static Rgb colorOf(const Ref<DisplayObject>& root, const std::string& text) {
    // The match is by ending, so a caption before the number does no harm, and the first match
    // wins. The prices 20, 50 and 100 are not endings of one another; a price of 120 would also
    // match "20".
    for (const auto& label : findAll<GameLabel>(root)) {
      if (label->text().ends_with(text)) return label->color();
    }
    return 0;
  }
  static bool holds(const Ref<DisplayObject>& root, const std::string& text) {
    // Compares whole texts, unlike `colorOf`, so "20" is not found within "120".
    return std::ranges::count(textsWithin(root), text) > 0;
  }
  // The entries are all alike, so a reveal that merged equal rewards would show one icon where
  // seven are expected.
  static RecordList<ResourceDB> potions(int count) {
    RecordList<ResourceDB> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back(ResourceDB::create(7, 1, 22));
    return rewards;
  }
  // Offers are numbered from 0 in the record: `state(0, 0)` speaks of card 1 and marks it as not
  // bought.
  static Ref<IntInt> state(int number, int value) {
    auto pair = make<IntInt>();
    pair->iVal1 = number;
    pair->iVal2 = value;
    return pair;
  }
};

// The rest below the chosen unit is dropped, not rounded: 7300 s is 2 h 1 min 40 s and reads 2h,
// while 3599 s falls one second short of an hour and reads 59 minutes. A time already past counts
// as zero.
TEST_F(BlackMarket, TheNoticeTellsTheTimeLeftInItsLargestWholeUnit) {
  // The blank before the minutes' unit is one that does not break.
  const struct {
    int seconds;
    const char* shown;
  } cases[] = {{7300, "2h"}, {3599, "59\u00A0min"}, {59, "59s"}, {0, "0s"}, {-40, "0s"}};
  for (const auto& c : cases) EXPECT_EQ(BlackMarketOpenPane::timeLeft(c.seconds), c.shown);
}

// The notice counts whole units down, so at 02:09:17 it names 2h: its words must not make that
// the market's whole stay, which the window's countdown then contradicts.
TEST_F(BlackMarket, TheNoticeAndTheWindowTellTheSameTimeLeft) {
  enterWith(0);
  auto market = make<BlackMarketDB>();
  // This record replaces the one-hour market that `enterWith` pushed. It has 7200 + 540 + 17 =
  // 7757 s to run.
  market->Time = now() + 2 * 3600 + 9 * 60 + 17;
  market->RoleId = brannoc;
  server.push().UpdateBlackMarket(market);
  windows()->toopTip(make<BlackMarketOpenPane>());
  settle();
  EXPECT_TRUE(shows("open for at least 2h more."));
  PopUpManager::removeAll();
  open();
  // The last digit is left out because the clock may move on before the check: 02:09:17 down to
  // 02:09:10 all match.
  EXPECT_TRUE(shows("The market packs up in 02:09:1"));
}

TEST_F(BlackMarket, PricesTurnRedBeyondTheSoulStonesHeldAndADearOfferIsRefused) {
  enterWith(50);
  open();
  ASSERT_EQ(findAll<BalckMarketCell>(frame).size(), 3u);
  // Offer 2 costs exactly the 50 stones held and stays white; red begins where the price is above
  // the amount, as with 100.
  const struct {
    int type;
    int price;
    Rgb color;
  } cases[] = {{1, 20, AssetsPack::LABEL_WHITE},
               {2, 50, AssetsPack::LABEL_WHITE},
               {3, 100, AssetsPack::LABEL_RED}};
  for (const auto& c : cases) {
    // `price()` is null for a hero without a partner row, so it is checked before its data are
    // read.
    ASSERT_TRUE(card(c.type)->price());
    EXPECT_EQ(card(c.type)->model()->price(), c.price);
    EXPECT_EQ(card(c.type)->price()->data()->countNum(), c.price);
    EXPECT_EQ(colorOf(card(c.type), std::to_string(c.price)), c.color);
  }
  choose(3);
  ASSERT_TRUE(details());
  tap(details()->exchangeButton());
  EXPECT_TRUE(shows("You do not have enough soul stones."));
  // The refusal is made on the client: no request leaves, and the way out stays open because
  // nothing is pending.
  EXPECT_THAT(server.requests(), Not(Contains("BlackMarketBuyRes")));
  EXPECT_TRUE(closeButtonShown());
}

TEST_F(BlackMarket, AnExchangeIsSentOnceThenRevealsItsRewardsAndMarksTheOfferBought) {
  // Offer 2 has no entry in the record: once bought it must still read as bought.
  enterWith(50, {state(0, 0)});
  open();
  choose(2);
  tap(details()->exchangeButton());
  // The second tap falls while the first request is still unanswered and must not pay again; the
  // queue is checked for a second request once the first is taken.
  tap(details()->exchangeButton());
  EXPECT_FALSE(closeButtonShown());
  EXPECT_FALSE(details()->backButton()->isEnabled());
  EXPECT_TRUE(window()->hasWayOut());
  auto sent = server.take<request::BlackMarketBuyRes>();
  // The request counts offers from 0, so card 2 is sent as 1.
  EXPECT_EQ(sent.type, 1);
  EXPECT_THAT(server.requests(), Not(Contains("BlackMarketBuyRes")));
  sent.reply(0, potions(7));
  settle();
  // The record began with one entry, for card 1. The second is added for the offer just bought,
  // and `isBought` has to find it from the offer's number alone.
  EXPECT_TRUE(data()->blackMarket()->ItemState.size() == 2);
  EXPECT_TRUE(BackMarketDate(2).isBought());
  EXPECT_TRUE(window()->isRevealing());
  // Nothing flies before the reveal's wait is over.
  advance(3);
  EXPECT_TRUE(findAll<FlyIcon>(frame).empty());
  advance(5);
  const auto icons = findAll<FlyIcon>(frame);
  ASSERT_EQ(icons.size(), 7u);
  // A full row of six, and the seventh alone in the middle under it.
  EXPECT_EQ(icons[0]->position(), (Point{104, 280}));
  // Columns stand 120 apart, so the sixth is at 104 + 5 * 120 = 704. The middle of the row is (104
  // + 704) / 2 = 404, and the next row lies 100 lower.
  EXPECT_EQ(icons[5]->position(), (Point{704, 280}));
  EXPECT_EQ(icons[6]->position(), (Point{404, 380}));
  ASSERT_TRUE(window()->okButton());
  EXPECT_FALSE(closeButtonShown());
  tap(window()->okButton());
  settle();
  EXPECT_TRUE(closeButtonShown());
  EXPECT_FALSE(window()->isRevealing());
  EXPECT_TRUE(findAll<FlyIcon>(frame).empty());
  EXPECT_TRUE(holds(card(2), "Bought"));
  // A bought card answers with a message in place of its offer page, so the window stays on the
  // list.
  tap(card(2)->button());
  EXPECT_TRUE(shows("You have already made this exchange."));
  EXPECT_EQ(window()->pageKind(), BlackMarketLayer::listPage);
}

// The stall's keeper is a townsperson: her face on the offer page bears no hero's level or stars,
// and still opens her card.
TEST_F(BlackMarket, TheKeeperShowsWithoutAHerosMarks) {
  enterWith(50);
  open();
  choose(1);
  const auto faces = findAll<RoleIcon>(details());
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_TRUE(findAll<ImageNumbers>(faces[0]).empty());
  EXPECT_FALSE(faces[0]->showStar());
  tap(findAll<TriggeredIcon>(details()).at(0));
  settle();
  EXPECT_FALSE(findAll<MonsterTooltip>(stage.get()).empty());
}

// The reveal's icons stand in the page's middle however many there are, a full row of six as a
// shorter one; four stood at the left, where the first four places of a full row are.
TEST_F(BlackMarket, ARowOfTheRevealShorterThanSixStandsInTheMiddle) {
  struct Case {
    int count;
    std::vector<double> xs;
  };
  // A row of n icons starts at 404 - 60 * (n - 1): four start at 404 - 180 = 224. Eight make a
  // full row and a second of two, which is centred by itself at 344 and 464.
  const Case cases[] = {{1, {404}},
                        {4, {224, 344, 464, 584}},
                        {6, {104, 224, 344, 464, 584, 704}},
                        {8, {104, 224, 344, 464, 584, 704, 344, 464}}};
  for (const auto& [count, xs] : cases) {
    std::vector<double> placed;
    for (int index = 0; index < count; ++index)
      placed.push_back(BlackMarketLayer::gridPoint(index, count).x);
    EXPECT_EQ(placed, xs) << count << " icons";
    EXPECT_EQ(BlackMarketLayer::gridPoint(count - 1, count).y, count > 6 ? 380 : 280);
  }
}

TEST_F(BlackMarket, APanelLiesBehindTheWholeWindowAndUnderEveryPage) {
  enterWith(100);
  open();
  // The panel has to be child 0 and the page child 1. The check is repeated after each page
  // change, since a page put in at another index would lie under the panel or apart from it.
  const auto panelUnderThePage = [this] {
    const auto behind = refCast<Scale9Image>(window()->childAt(0));
    if (!behind) return testing::AssertionFailure() << "the town shows between the cards";
    if (behind->width() != window()->width() || behind->height() != window()->height())
      return testing::AssertionFailure() << "the panel leaves part of the window bare";
    if (window()->childIndex(window()->page()) != 1)
      return testing::AssertionFailure() << "the page is not just above the panel";
    return testing::AssertionSuccess();
  };
  EXPECT_TRUE(panelUnderThePage());
  choose(1);
  EXPECT_TRUE(panelUnderThePage());
  tap(details()->backButton());
  settle();
  EXPECT_TRUE(panelUnderThePage());
}

TEST_F(BlackMarket, ARefusalGivesTheButtonsBackAndLeavesTheOfferForSale) {
  enterWith(100);
  open();
  choose(1);
  tap(details()->exchangeButton());
  // A result other than 0 is a refusal, so no reward is shown and the offer's state stays as it
  // was.
  server.take<request::BlackMarketBuyRes>().reply(-1, {});
  settle();
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(details()->exchangeButton()->isEnabled());
  EXPECT_TRUE(details()->backButton()->isEnabled());
  EXPECT_FALSE(BackMarketDate(1).isBought());
  EXPECT_FALSE(window()->isRevealing());
}

TEST_F(BlackMarket, WithoutAMarketOrPastItsTimeItReadsClosedAndSendsNothing) {
  enterWith(100);
  // Takes away the market that `enterWith` pushed, so the window has to open without any record.
  server.push().UpdateBlackMarket(nullptr);
  open();
  EXPECT_TRUE(shows("The black market has packed up and gone."));
  choose(1);
  tap(details()->exchangeButton());
  EXPECT_THAT(server.requests(), Not(Contains("BlackMarketBuyRes")));

  windows()->closeWindow();
  auto market = make<BlackMarketDB>();
  market->Time = now() + 3600;
  market->RoleId = brannoc;
  server.push().UpdateBlackMarket(market);
  open();
  EXPECT_TRUE(shows("The market packs up in"));
  // One second past the market's 3600: the open window has to turn to closed by its own clock,
  // with no push to tell it.
  advance(3601);
  EXPECT_TRUE(shows("The black market has packed up and gone."));
}

TEST_F(BlackMarket, AHeroWithoutAPartnerRowShowsThePriceAloneAndCannotBePaid) {
  // The 500 stones are Brannoc's and would cover each price, but hero 9999 has no row that names
  // what to pay with.
  enterWith(500, {}, 9999);
  open();
  EXPECT_FALSE(card(1)->price());
  EXPECT_TRUE(holds(card(1), "20"));
  choose(1);
  tap(details()->exchangeButton());
  EXPECT_TRUE(shows("You do not have enough soul stones."));
  EXPECT_THAT(server.requests(), Not(Contains("BlackMarketBuyRes")));
}

TEST_F(BlackMarket, TheNoticeGoesToTheMarketAndClearsThePopUps) {
  enterWith(0);
  windows()->toopTip(make<BlackMarketOpenPane>());
  settle();
  const auto notice = findAll<BlackMarketOpenPane>(stage.get()).at(0);
  // One tap has two effects to check: the market opens within the frame, and the notice leaves the
  // stage.
  tap(notice->goButton());
  settle();
  EXPECT_FALSE(findAll<BlackMarketLayer>(frame).empty());
  EXPECT_TRUE(findAll<BlackMarketOpenPane>(stage.get()).empty());
}

}  // namespace
}  // namespace pelor::test
