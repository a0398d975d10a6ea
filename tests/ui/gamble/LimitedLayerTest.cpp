/*
 * Plays the limited summon event: its options, its page with prizes, standing and countdown, its
 * draws and reveals, and its ranking. The fixture enters, pushes the event with its reward bands
 * and then the player's standing, and opens the window last, because the page takes the standing
 * when it is built. A draw goes out as a request that the test takes and answers, after which the
 * player's counters and the window's controls are checked. The ten-draw shares its free count and
 * its promotion prices with the ordinary gold summons, so changes to those reach this window too.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/model/EventLog.h"
#include "tests/support/ui/TestUi.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/LimitRankLayer.h"
#include "ui/gamble/LimitedContent.h"
#include "ui/gamble/LimitedDate.h"
#include "ui/gamble/LimitedLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::gamble::ButtonCell;
using ui::gamble::FlyIconEffect;
using ui::gamble::LimitedContent;
using ui::gamble::LimitedDate;
using ui::gamble::LimitedInfo;
using ui::gamble::LimitedLayer;
using ui::gamble::LimitRankCell;
using ui::gamble::LimitRankLayer;

constexpr int once = LimitedInfo::once;
constexpr int ten = LimitedInfo::ten;
constexpr int potion = 1;

// Builds one reward band. The lowest score is also what a vacant place of the band shows, and a
// last rank of 0 leaves the band open at its end.
Ref<LimitGambleRewardDB> band(int first, int last, int lowest, int rewards) {
  const auto made = make<LimitGambleRewardDB>();
  made->start_rank = first;
  made->end_rank = last;
  made->min_score = lowest;
  // The amounts rise from 10, so three rewards hold 10, 11 and 12 and can be told apart.
  for (int i = 0; i < rewards; ++i) made->rank_award.push_back(ResourceDB::create(2, 10 + i));
  return made;
}

RecordList<ResourceDB> items(int count) {
  RecordList<ResourceDB> drawn;
  for (int i = 0; i < count; ++i) drawn.push_back(ResourceDB::create(7, 1, potion));
  return drawn;
}

class Limited : public testing::Test, public TestUi {
 protected:
  Limited() { WindowTable::provide<LimitedLayer>(WindowIds::WINDOW_LIMITEDLAYER); }

  /// An event that ends in an hour, with 8 prizes and the bands 1-3, 5-10 and 11 on.
  void announce(int endsIn = 3600) {
    // Rank 4 falls between the first two bands and so earns nothing, which the ranking test
    // depends on.
    server.push().UpdateLimitGambleInfo(
        now() + endsIn, now() + endsIn + 86400, items(8),
        {band(1, 3, 300, 4), band(5, 10, 60, 2), band(11, 0, 10, 1)}, "", "");
  }

  void open(const Ref<Player>& who = newPlayer()) {
    enter(who);
    announce();
    server.push().UpdateLimitGambleScore(3, 120);
    windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
    settle();
  }

  Ref<LimitedLayer> window() const { return findAll<LimitedLayer>(frame).at(0); }
  Ref<LimitedContent> page() const { return window()->page(); }
  // Returns an empty reference when the page has no such option, as on a page built after the
  // event's end.
  Ref<ButtonCell> option(int arg) const {
    for (const auto& cell : page()->buttons()) {
      if (cell->option()->arg() == arg) return cell;
    }
    return {};
  }
  // As the close button lies outside the window, a button that the window does not contain is
  // taken for it.
  bool closeButtonShown() const {
    for (const auto& button : findAll<Button>(frame)) {
      if (!window()->contains(button)) return true;
    }
    return false;
  }
};

// The options price and free themselves from the player as it stands.
TEST_F(Limited, TheSingleDrawIsFreeWhileOneIsHeldOrItsWaitHasPassed) {
  enter();
  const auto date = make<LimitedDate>();
  ASSERT_EQ(date->infoList().size(), 2u);
  const auto& single = date->infoList()[0];
  const auto& tenDraw = date->infoList()[1];
  EXPECT_EQ(single->arg(), once);
  EXPECT_EQ(tenDraw->arg(), ten);
  EXPECT_EQ(date->bagicon(), "glod_icon_bg");

  struct Case {
    int held;
    int waitEnds;
    bool free;
  };
  // A held draw is free despite a wait of 30 seconds. With none held the wait decides, and one
  // that ends in the present second has already passed.
  for (const auto& [held, waitEnds, free] : {Case{2, now() + 30, true}, Case{0, now() + 30, false},
                                             Case{0, 0, true}, Case{0, now(), true}}) {
    player()->GambleFreeLimitTimes = held;
    player()->GambleFreeLimitCDTime = waitEnds;
    EXPECT_EQ(single->isFree(), free) << held << " held, wait ending at " << waitEnds;
  }
  player()->GambleFreeLimitTimes = 0;
  player()->GambleFreeLimitCDTime = now() + 30;
  EXPECT_EQ(single->price(), 288);
  EXPECT_EQ(single->msgLale(), "Free in 00:30");
  EXPECT_EQ(single->cdTime(), now() + 30);

  EXPECT_EQ(tenDraw->price(), 2590);
  EXPECT_EQ(tenDraw->cdTime(), -1);
  EXPECT_FALSE(tenDraw->isFree());
  // This is the field that frees the gold ten-draw as well, not one of the event's own.
  player()->GambleFreeGoldTimes = 1;
  EXPECT_TRUE(tenDraw->isFree());

  // A promotion prices both between its ends, not at them.
  server.push().UpdateGamblePro(now(), now() + 100, "", "", {}, 240, 2200, 0, 10, nullptr);
  EXPECT_EQ(single->price(), 288);
  // One second moves the clock off the promotion's start, and both prices change on options that
  // were built before the push.
  advance(1);
  EXPECT_EQ(single->price(), 240);
  EXPECT_EQ(tenDraw->price(), 2200);
}

TEST_F(Limited, ThePageShowsSixPrizesTheStandingAndTheCountdown) {
  open();
  // Eight prizes were announced, of which the page features six.
  EXPECT_EQ(page()->featuredCount(), 6);
  EXPECT_EQ(page()->rankLine()->value(), "3");
  EXPECT_EQ(page()->scoreLine()->value(), "120");
  EXPECT_THAT(page()->countdown()->text(), testing::HasSubstr("Time left: "));
  EXPECT_EQ(page()->buttons().size(), 2u);
  // Standing pushed meanwhile shows at the next build only.
  server.push().UpdateLimitGambleScore(1, 900);
  advance(1);
  EXPECT_EQ(page()->rankLine()->value(), "3");
}

// The server's 0 for a player who holds no place, and a place below 1 from a faulty one, read as
// the prize wheel reads them.
TEST_F(Limited, APlayerWithoutAPlaceReadsNotRankedAsAtThePrizeWheel) {
  enter(newPlayer());
  announce();
  // The window is opened anew for each rank, since an open page would keep the standing it was
  // built with.
  for (const int rank : {0, -2}) {
    server.push().UpdateLimitGambleScore(rank, 10);
    windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
    settle();
    EXPECT_EQ(page()->rankLine()->value(), "Not ranked") << rank;
    window()->close();
    settle();
  }
}

TEST_F(Limited, AtTheEndTheLineSaysSoAndADrawSendsNothing) {
  enter();
  announce(2);
  windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
  settle();
  ASSERT_EQ(page()->buttons().size(), 2u);
  advance(2.5);
  EXPECT_EQ(page()->countdown()->text(), "The event is over.");
  // The options were built before the end and are still there to tap, so the draw itself has to
  // check the time before it sends anything.
  tap(option(once)->button());
  EXPECT_TRUE(shows("The event is over."));
  EXPECT_THAT(server.requests(), IsEmpty());

  // Built after the end: no options at all.
  windows()->closeWindow();
  settle();
  windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
  settle();
  EXPECT_TRUE(page()->buttons().empty());
  EXPECT_EQ(page()->countdown()->text(), "The event is over.");
}

TEST_F(Limited, AFreeSingleDrawStoresTheCountersAndRevealsThenOkBuildsAFreshPage) {
  auto ann = newPlayer();
  ann->GambleFreeLimitTimes = 1;
  open(ann);
  EventLog announced(data(), {GameEvent::UPDATE_GAMBLE});
  tap(option(once)->button());
  auto sent = server.take<request::GambleParnter>();
  EXPECT_EQ(sent.type, once);
  EXPECT_FALSE(closeButtonShown());
  EXPECT_FALSE(option(ten)->button()->isEnabled());
  // A second tap while the draw is asked for sends nothing.
  tap(option(ten)->button());
  EXPECT_THAT(server.requests(), IsEmpty());

  // Taken once, because now() moves on while the reveal plays and the stored value is compared
  // later.
  const int readyAt = now() + 600;
  sent.reply(0, items(1), readyAt, 0, 9, 0);
  settle();
  EXPECT_TRUE(shows("You also receive 1000 silver."));
  EXPECT_EQ(player()->GambleFreeLimitTimes, 0);
  EXPECT_EQ(player()->GambleFreeLimitCDTime, readyAt);
  // The fifth field counts for the ten-draw only.
  EXPECT_EQ(player()->GambleFreeGoldTimes, 0);
  // One announcement for the whole draw, although its wait and its held count both change.
  EXPECT_EQ(announced.take().size(), 1u);
  advance(6);
  const auto reveal = window()->reveal();
  ASSERT_TRUE(reveal && reveal->okButton());
  tap(reveal->okButton());
  settle();
  EXPECT_FALSE(window()->reveal());
  EXPECT_TRUE(closeButtonShown());
  ASSERT_EQ(page()->buttons().size(), 2u);
  // Of the 600 seconds a few have passed with the reveal, hence 09:5x with the last digit left
  // open.
  EXPECT_THAT(option(once)->option()->msgLale(), testing::StartsWith("Free in 09:5"));
}

TEST_F(Limited, ATenDrawTakesTheSharedFreeCountAndARefusalGivesEverythingBack) {
  auto ann = newPlayer();
  ann->Gold = 3000;
  // A running wait keeps the single draw from being free; the ten-draw is paid from the 3000 gold
  // at 2590.
  ann->GambleFreeLimitCDTime = now() + 300;
  open(ann);
  tap(option(ten)->button());
  server.take<request::GambleParnter>().reply(0, items(10), now() + 300, 0, 0, 0);
  settle();
  // 1000 silver for each of the ten summons.
  EXPECT_TRUE(shows("You also receive 10000 silver."));
  // Ten icons play here, so more time is given than for a single one.
  advance(8);
  EXPECT_EQ(player()->GambleFreeGoldTimes, 0);

  // Again, refused: both of the reveal's buttons and the close button come back.
  const auto reveal = window()->reveal();
  ASSERT_TRUE(reveal && reveal->againButton());
  // No new gold figure was pushed after the first draw, so the player still holds 3000 and this
  // draw can be asked for.
  tap(reveal->againButton());
  auto again = server.take<request::GambleParnter>();
  EXPECT_EQ(again.type, ten);
  EXPECT_FALSE(closeButtonShown());
  again.reply(-1, {}, 0, 0, 0, 0);
  settle();
  EXPECT_TRUE(reveal->againButton()->isEnabled());
  EXPECT_TRUE(reveal->okButton()->isEnabled());
  // After a refusal by the server the close button returns without OK, unlike after an Again that
  // was not sent.
  EXPECT_TRUE(closeButtonShown());
}

// The shared count of ten-draws towards a free one: a free ten-draw counts nothing, a paid one one,
// also when the reply comes after the window has gone.
TEST_F(Limited, ATenDrawCountsTowardsAFreeOneAsItWasWhenSentEvenAfterTheWindowClosed) {
  auto ann = newPlayer();
  ann->GambleFreeLimitCDTime = now() + 300;
  open(ann);
  // Closed so that each round opens its own window with the gold and free count set for it.
  windows()->closeWindow();
  for (const bool free : {true, false}) {
    player()->Gold = 3000;
    player()->GambleFreeGoldTimes = free ? 1 : 0;
    // The activity's count starts at 9 in both rounds. A free draw leaves it there, and a paid one
    // takes it round to 0 instead of on to 10.
    server.push().UpdateGambleActivity(10, now() - 60, now() + 3600, 9);
    windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
    settle();
    tap(option(ten)->button());
    auto draw = server.take<request::GambleParnter>();
    // The request is already taken when the window closes, so its reply finds no window. Whether
    // the draw was free must be known from the time of sending.
    windows()->closeWindow();
    settle();
    draw.reply(0, items(10), now() + 300, 0, 0, 0);
    settle();
    const auto listed = data()->activityList();
    const auto entry = std::ranges::find_if(
        listed, [](const auto& one) { return refCast<WonderfulDB>(one) != nullptr; });
    ASSERT_NE(entry, listed.end());
    EXPECT_EQ(refCast<WonderfulDB>(*entry)->currentNum, free ? 9 : 0) << (free ? "free" : "paid");
    EXPECT_EQ(player()->GambleFreeGoldTimes, 0);
  }
}

TEST_F(Limited, AnUnaffordableDrawSaysSoAndSendsNothing) {
  auto ann = newPlayer();
  // One gold short of 288, with a running wait so that the draw is not free.
  ann->Gold = 287;
  ann->GambleFreeLimitCDTime = now() + 300;
  open(ann);
  tap(option(once)->button());
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(once)->button()->isEnabled());
}

TEST_F(Limited, ARefusedDrawFromThePageGivesItsControlsBackAndTheWaitsEndShowsWithoutAPush) {
  auto ann = newPlayer();
  // Covers the 288, so the draw goes out and the refusal comes from the server.
  ann->Gold = 300;
  ann->GambleFreeLimitCDTime = now() + 2;
  open(ann);
  // The seconds are cut to their first digit, so a countdown at 00:02 or 00:01 passes alike.
  EXPECT_TRUE(shows("Free in 00:0"));
  tap(option(once)->button());
  auto sent = server.take<request::GambleParnter>();
  EXPECT_FALSE(window()->closeButtonVisible());
  sent.reply(-1, {}, 0, 0, 0, 0);
  settle();
  EXPECT_TRUE(window()->closeButtonVisible());
  EXPECT_TRUE(option(once)->button()->isEnabled());
  EXPECT_TRUE(option(ten)->button()->isEnabled());
  EXPECT_FALSE(window()->reveal());
  // The refusal's zero must not replace the wait. The comparison holds because the test's clock
  // has not moved a whole second since the wait was set.
  EXPECT_EQ(player()->GambleFreeLimitCDTime, now() + 2);
  // The wait ends with the page open: the single draw shows as free.
  advance(2.5);
  EXPECT_TRUE(shows("Free this time"));
}

TEST_F(Limited, AnAgainShortOfGoldSaysSoSendsNothingAndLeavesTheRevealUsable) {
  auto ann = newPlayer();
  // Exactly the price of one ten-draw, so the first draw passes.
  ann->Gold = 2590;
  ann->GambleFreeLimitCDTime = now() + 300;
  open(ann);
  tap(option(ten)->button());
  server.take<request::GambleParnter>().reply(0, items(10), now() + 300, 0, 0, 0);
  settle();
  // The server's gold push.
  player()->Gold = 0;
  advance(8);
  const auto reveal = window()->reveal();
  ASSERT_TRUE(reveal && reveal->againButton());
  tap(reveal->againButton());
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_THAT(server.requests(), IsEmpty());
  // Nothing was sent, so no reply would come to enable the buttons again; they have to stay on.
  EXPECT_TRUE(reveal->againButton()->isEnabled());
  EXPECT_TRUE(reveal->okButton()->isEnabled());
  // The close button comes back with OK only.
  EXPECT_FALSE(window()->closeButtonVisible());
}

TEST_F(Limited, TheRankingFillsTwentyPlacesAndAPlaceWithoutABandShowsNoReward) {
  open();
  tap(page()->rankButton());
  const auto holder = [&](int rank, const char* name, int score) {
    auto line = make<GambleScoreDB>();
    // The holder of rank 2 gets the player's own id, which is what turns that row's name green
    // further down.
    line->Id = EntityId(rank == 2 ? player()->entityId.value() : 9000 + rank);
    line->Name = name;
    line->Score = score;
    line->Rank = rank;
    return line;
  };
  // The reply is uneven on purpose of the check: two holders of rank 1, an empty entry, nobody at
  // 3 and a rank past the last place. The first holder of a rank is shown, and the list keeps its
  // fixed number of places.
  server.take<request::RequireLimitGambleScoreRanks>().reply(
      {holder(1, "Ysolde", 500), holder(1, "Second of one", 499), nullptr,
       holder(2, "<b>Me</b>", 400), holder(4, "Unbanded", 200), holder(21, "Far", 1)});
  settle();
  const auto pane = findAll<LimitRankLayer>(stage.get()).at(0);
  ASSERT_EQ(pane->list()->dataProvider().length(), LimitRankLayer::places);
  std::map<int, Ref<LimitRankCell>> rows;
  for (const auto& row : findAll<LimitRankCell>(pane)) {
    // A row with a negative index is skipped before its item is read.
    if (row->index() >= 0) rows[row->item()->rank] = row;
  }
  // The index operator would add an empty row for a missing place and the checks below would then
  // use it, so the last place they need is confirmed first.
  ASSERT_TRUE(rows.contains(5));

  struct Row {
    int rank;
    std::string name;
    std::string score;
    std::size_t rewards;
  };
  // The band of 1 to 3 has four rewards but a row shows three. Vacant places take their band's
  // lowest score, 300 at place 3 and 60 at place 5, while place 4 keeps its holder's 200 without
  // rewards.
  for (const auto& [rank, name, score, rewards] :
       {Row{1, "Ysolde", "500", 3}, Row{2, "<b>Me</b>", "400", 3}, Row{3, "Vacant", "300", 3},
        Row{4, "Unbanded", "200", 0}, Row{5, "Vacant", "60", 2}}) {
    // Compared at the end, so text may stand before the name. Tags within a name must come out as
    // plain characters.
    EXPECT_THAT(rows[rank]->name()->text(), testing::EndsWith(name)) << rank;
    EXPECT_EQ(rows[rank]->scoreLine()->value(), score) << rank;
    EXPECT_EQ(rows[rank]->rewards().size(), rewards) << rank;
  }
  EXPECT_EQ(rows[2]->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_EQ(rows[1]->name()->color(), AssetsPack::LABEL_WHITE);

  // Without the band of 11 on, a vacant place shows neither a score nor rewards.
  server.push().UpdateLimitGambleInfo(now() + 60, now() + 600, {}, {band(1, 3, 300, 1)}, "", "");
  const auto vacant = screen->add<LimitRankCell>();
  // No holder makes the place vacant. Place 12 belonged to the open band from 11 on, which the
  // push above has just replaced.
  vacant->setData(make<ui::gamble::LimitRankPlace>(12, nullptr));
  settle();
  EXPECT_EQ(vacant->name()->text(), "Vacant");
  EXPECT_EQ(vacant->scoreLine()->value(), "");
  EXPECT_TRUE(vacant->rewards().empty());
}

/// On a 4:3 screen, 600 high.
class LimitedOnAHigherScreen : public testing::Test, public TestUi {
 protected:
  // The screen height is passed when TestUi is built, so the higher screen has its own fixture.
  LimitedOnAHigherScreen() : TestUi(600) {
    WindowTable::provide<LimitedLayer>(WindowIds::WINDOW_LIMITEDLAYER);
  }
};

TEST_F(LimitedOnAHigherScreen, TheCloseButtonStandsAtThePagesCorner) {
  enter();
  server.push().UpdateLimitGambleInfo(now() + 3600, now() + 7200, items(6), {}, "", "");
  windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
  settle();
  const auto window = findAll<LimitedLayer>(frame).at(0);
  // The page stands in the middle of the screen's height.
  const double pageTop = (600 - 450) / 2.0;
  EXPECT_NEAR(window->page()->y(), pageTop, 1e-9);
  // The page's top is at 75, half of the 150 left over, which puts the button near 85.
  EXPECT_NEAR(window->windowClose()->globalBounds().y, pageTop + 10, 1);
}

}  // namespace
}  // namespace pelor::test
