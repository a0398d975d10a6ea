/*
 * Plays the summon window from the chooser's cards to a type's page, a draw, its reveal and back
 * again. A test enters with a prepared player, opens the window, taps an option, takes the request
 * from the test server and answers it, then reads the player's counters, the buttons and the
 * guide's targets. Pages slide and reveals take time, so settle or advance must run before the
 * next page or the reveal's buttons can be looked up. While a draw is under way the close button
 * is gone, and the tests hold the window to giving it back, or offering the reveal's buttons
 * instead, whether the draw succeeds, is refused or gets lost.
 */
#include <map>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/model/EventLog.h"
#include "tests/support/ui/TestUi.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/gamble/TypeListCotent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/StoryDialogues.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::gamble::ButtonCell;
using ui::gamble::DetailsContent;
using ui::gamble::FlyIconEffect;
using ui::gamble::GamebleParter;
using ui::gamble::GamebleParterCell;
using ui::gamble::TypeListCotent;

constexpr int silverOnce = 0;
constexpr int silverTen = 1;
constexpr int goldOnce = 2;
constexpr int goldTen = 3;
constexpr int potion = 1;

// Keeps the latest target registered under each action id, so a test can tell which button the
// guide would point at. Pages built anew register again and replace the old button.
class Guide : public Object, public GuideTargets {
 public:
  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
    targets[actionId] = target;
  }
  std::map<int, Ref<DisplayObject>> targets;
};

/// Stands in for the story dialogues, and ends when told.
struct Story {
  // The factory is handed over as a plain function, so what it receives is kept in statics. These
  // outlive a test, which is why shown is reset before use.
  static inline int shown = 0;
  static inline Callback<void()> end;
  /// Weak, so that a failing test leaves no display object behind in a static.
  static inline Weak<DisplayObject> layer;
  static Ref<DisplayObject> make(int dramaId, Callback<void()> complete) {
    shown = dramaId;
    // Kept so that the test decides when the story ends, by calling Story::end().
    end = std::move(complete);
    const Ref<DisplayObject> story = pelor::make<Sprite>();
    layer = story;
    return story;
  }
};

class Gamble : public testing::Test, public TestUi {
 protected:
  // The window's class must be known under its id before anything opens it, and the guide must be
  // in place before pages register their buttons. The guide member is declared last, yet it exists
  // here, because members are built before the constructor's body runs.
  Gamble() {
    WindowTable::provide<GamebleParter>(WindowIds::WINDOW_GAMEBLEPARTNER);
    Global::helpMgr.set(guide);
  }
  // The factory is a global; left set, it would hand the fake story to later tests in the same
  // process.
  ~Gamble() override { storyDialogueFactory = nullptr; }

  // The default argument is evaluated at each call, so tests do not share a player. Entering comes
  // first, since the window reads the player when it opens.
  void open(const Ref<Player>& who = newPlayer()) {
    enter(who);
    windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
    settle();
  }

  Ref<GamebleParter> window() const { return findAll<GamebleParter>(frame).at(0); }
  // Empty when the type has no card on show, as for type 3 below VIP level 10 or for any type once
  // the chooser has gone.
  Ref<GamebleParterCell> card(int type) const {
    for (const auto& card : findAll<GamebleParterCell>(frame)) {
      if (card->model()->type() == type) return card;
    }
    return {};
  }
  // Empty while the chooser is the window's page, because the cast fails then.
  Ref<DetailsContent> details() const { return refCast<DetailsContent>(window()->page()); }
  // Needs a type's page to be open, as details() is used without a check. Returns an empty
  // reference when the page has no option of that number.
  Ref<ButtonCell> option(int arg) const {
    for (const auto& cell : details()->buttons()) {
      if (cell->option()->arg() == arg) return cell;
    }
    return {};
  }

  /// Turns to the type's page.
  void choose(int type) {
    tap(card(type)->button());
    settle();
  }

  // The close button hangs in the frame outside the window itself, so a button that the window
  // does not contain is taken for it. A test that put another button in the frame would mislead
  // this check.
  bool closeButtonShown() const {
    for (const auto& button : findAll<Button>(frame)) {
      if (!window()->contains(button)) return true;
    }
    return false;
  }

  // The items are all alike: the tests depend on how many come, not on what they are.
  static RecordList<ResourceDB> items(int count) {
    RecordList<ResourceDB> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(ResourceDB::create(7, 1, potion));
    return drawn;
  }

  /// Lets the whole reveal play: the opening, then each icon.
  void reveal() { advance(6); }

  Ref<Guide> guide = make<Guide>();
};

TEST_F(Gamble, TheChooserShowsTheVipCardFromVipLevelTen) {
  auto ann = newPlayer();
  ann->VipLevel = 9;
  open(ann);
  auto cards = findAll<GamebleParterCell>(frame);
  ASSERT_EQ(cards.size(), 2u);
  // Two cards are centred in the halves of an 800 wide page, at 200 and 600; half a card's width
  // leads from the centre to the left edge.
  EXPECT_DOUBLE_EQ(cards[0]->x(), 200 - GamebleParterCell::Width / 2);
  EXPECT_DOUBLE_EQ(cards[1]->x(), 600 - GamebleParterCell::Width / 2);
  EXPECT_EQ(guide->targets[119], card(1)->button());
  EXPECT_EQ(guide->targets[120], card(2)->button());

  // The level is raised while the window is closed, so the reopened chooser is built with 10 and
  // gains its third card.
  windows()->closeWindow();
  player()->VipLevel = 10;
  windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
  settle();
  cards = findAll<GamebleParterCell>(frame);
  ASSERT_EQ(cards.size(), 3u);
  // Three cards are centred in thirds, so the last centre is at five sixths of 800, about 666.7.
  EXPECT_DOUBLE_EQ(cards[2]->x(), 800 * 5 / 6.0 - GamebleParterCell::Width / 2);
}

// Nothing of the town behind the window shows through the chooser's cards or a page.
TEST_F(Gamble, TheChooserAndThePagesStandOnAnOpaqueBand) {
  // A failed ASSERT leaves this lambda only, and the test then carries on with its next step.
  const auto expectOpaqueBand = [](const Ref<DisplayObject>& bottom, const char* page) {
    const auto band = refCast<Scale9Image>(bottom);
    ASSERT_TRUE(band) << page;
    const auto& [texture, grid] = band->textures();
    ASSERT_TRUE(texture) << page;
    // The grid is the stretched middle of the image. Its overlap with the opaque area equals the
    // grid only if no part of that middle lets the background through.
    EXPECT_EQ(texture->opaqueArea().intersection(grid), grid) << page << "'s band is see-through";
  };
  open();
  const auto chooser = findAll<TypeListCotent>(frame).at(0);
  expectOpaqueBand(chooser->childAt(0), "the chooser");
  const Rect ground = chooser->childAt(0)->boundsIn(*chooser);
  for (const auto& cell : findAll<GamebleParterCell>(chooser)) {
    const Rect card = cell->boundsIn(*chooser);
    // A card that stuck out at either side would have a narrower overlap than its own width. Only
    // the width is compared, so the height may differ.
    EXPECT_EQ(ground.intersection(card).width, card.width) << "a card stands off the band";
  }
  stage.tap(card(2)->button()->globalBounds().center());
  settle();
  ASSERT_TRUE(details());
  expectOpaqueBand(refCast<Sprite>(details()->childAt(1))->childAt(0), "the gold page");
}

TEST_F(Gamble, PagesTurnBothWaysAndIgnoreTapsWhileTheySlide) {
  open();
  // Noted while the chooser stands still, as the later tap goes to this point on the stage in the
  // middle of the slide.
  const Point silverCard = card(1)->button()->globalBounds().center();
  stage.tap(card(2)->button()->globalBounds().center());
  // The page kind changes with the tap itself, before the slide has ended.
  EXPECT_EQ(window()->pageKind(), GamebleParter::details);
  // The chooser still slides out: a second card's tap does nothing, and the close button stays.
  advance(0.1);
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(window()->hasWayOut());
  stage.tap(silverCard);
  settle();
  ASSERT_TRUE(details());
  EXPECT_EQ(details()->model()->type(), 2);
  // The page that slid out is removed from the frame, not just moved out of sight.
  EXPECT_THAT(findAll<TypeListCotent>(frame), IsEmpty());
  EXPECT_EQ(guide->targets[10], option(goldOnce)->button());

  stage.tap(details()->pageButton()->globalBounds().center());
  EXPECT_EQ(window()->pageKind(), GamebleParter::chooser);
  settle();
  EXPECT_THAT(findAll<DetailsContent>(frame), IsEmpty());
  EXPECT_EQ(findAll<GamebleParterCell>(frame).size(), 2u);
}

// A page's options stand in one row, in their order and clear of one another, about the same
// middle on each page.
TEST_F(Gamble, EachPagesOptionsStandApartInOneRowAboutTheSameMiddle) {
  open();
  std::vector<double> middles;
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    choose(type);
    const auto& cells = details()->buttons();
    ASSERT_GE(cells.size(), 2u);
    for (std::size_t i = 1; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->y(), cells[0]->y());
      // The gap runs from the right edge of one cell to the left edge of the next and must be at
      // least 20.
      EXPECT_GE(cells[i]->x() - (cells[i - 1]->x() + ButtonCell::Width), 20);
    }
    // Half way between the first cell's left edge and the last cell's right edge, so pages with
    // different numbers of options can be compared.
    middles.push_back((cells.front()->x() + cells.back()->x() + ButtonCell::Width) / 2);
    // Back to the chooser, because choose() needs a card to tap in the next round.
    tap(details()->pageButton());
    settle();
  }
  EXPECT_DOUBLE_EQ(middles[0], middles[1]);
}

TEST_F(Gamble, ThePageThatSlidesAwayDrawsNothing) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  // The page and its button are held before the page turns, since details() and option() look at
  // the window's current page only.
  const auto leaving = details();
  const auto draw = option(silverOnce)->button();
  stage.tap(leaving->pageButton()->globalBounds().center());
  advance(0.1);
  stage.tap(draw->globalBounds().center());
  settle();
  // Other requests may have been sent, so this rules out the draw alone instead of asking for an
  // empty list.
  EXPECT_THAT(server.requests(), testing::Not(testing::Contains("GambleParnter")));
  EXPECT_EQ(window()->pageKind(), GamebleParter::chooser);
  EXPECT_EQ(findAll<GamebleParterCell>(frame).size(), 2u);
}

TEST_F(Gamble, AFreeSilverDrawStoresItsCountersAndOkGivesAFreshPage) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  // A cell counts as shining when its first clip is the gameblefree one; a cell without clips
  // gives false before clips[0] is touched.
  const auto shine = [](const Ref<ButtonCell>& cell) {
    const auto clips = findAll<MovieClip>(cell);
    return !clips.empty() && clips[0]->symName() == "gameblefree";
  };
  EXPECT_TRUE(shine(option(silverOnce)));
  EXPECT_FALSE(shine(option(silverTen)));
  EventLog announced(data(), {GameEvent::UPDATE_GAMBLE});
  tap(option(silverOnce)->button());
  EXPECT_FALSE(closeButtonShown());
  EXPECT_FALSE(option(silverOnce)->button()->isEnabled());
  EXPECT_FALSE(details()->pageButton()->isEnabled());
  // Kept by the draw and its reveal, while the close button is away.
  EXPECT_TRUE(window()->hasWayOut());
  auto sent = server.take<request::GambleParnter>();
  EXPECT_EQ(sent.type, silverOnce);
  // The third field becomes the end of the silver wait, and the fourth agrees with the free draws
  // left: 5 before this one, 4 after it.
  sent.reply(0, items(1), now() + 600, 4, 0, 0);
  settle();
  EXPECT_EQ(player()->GambleFreeTimes, 4);
  EXPECT_EQ(player()->GambleFreeMoneyCDTime, now() + 600);
  EXPECT_THAT(announced.take(), ElementsAre("update_Gamble"));
  // Settling does not play the reveal to its end, so its text is not up yet. The six seconds of
  // reveal() bring it.
  EXPECT_FALSE(shows("summons:"));

  reveal();
  const auto shown = window()->reveal();
  // The OK button does not exist until the icons have played, so both the reveal and its button
  // are checked before use.
  ASSERT_TRUE(shown && shown->okButton());
  // The same button answers to two of the guide's action ids.
  EXPECT_EQ(guide->targets[9], shown->okButton());
  EXPECT_EQ(guide->targets[20], shown->okButton());
  // The next single draw waits now, so its price shows.
  EXPECT_TRUE(shows("10000"));
  tap(shown->okButton());
  settle();
  EXPECT_FALSE(window()->reveal());
  ASSERT_TRUE(details());
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(silverOnce)->button()->isEnabled());
  // A wait of 600 seconds less the few spent on the reveal reads 09:5x. The last digit is left out
  // so that the exact play time does not matter.
  EXPECT_TRUE(shows("Free in 09:5"));
}

TEST_F(Gamble, ASilverTenDrawChangesNoCounterAndAnnouncesNothing) {
  auto ann = newPlayer();
  ann->Money = 90000;
  open(ann);
  choose(1);
  EventLog announced(data(), {GameEvent::UPDATE_GAMBLE});
  tap(option(silverTen)->button());
  // The reply carries a wait and two counts that differ from the player's zeros, so storing any of
  // them by mistake would show below.
  server.take<request::GambleParnter>().reply(0, items(10), now() + 999, 7, 7, 0);
  settle();
  EXPECT_EQ(player()->GambleFreeTimes, 0);
  EXPECT_EQ(player()->GambleFreeMoneyCDTime, 0);
  EXPECT_THAT(announced.take(), IsEmpty());
}

TEST_F(Gamble, AGoldDrawDuringTheWaitCountsAsPaidAndAfterItDoesNot) {
  enter();
  // The paid round has to come first: its reply leaves 2 common draws held, and these would make a
  // later single draw free even during a wait.
  for (const bool waiting : {true, false}) {
    player()->Gold = 1000;
    // Cleared so that the mark set by the paid round cannot pass for one set by the free round.
    player()->FirstState = 0;
    // With 300 seconds to go the draw costs 288 of the 1000 gold and sets the mark; with no wait
    // it is free and the mark stays clear.
    player()->GambleFreeGoldCDTime = waiting ? now() + 300 : 0;
    windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
    settle();
    choose(2);
    tap(option(goldOnce)->button());
    server.take<request::GambleParnter>().reply(0, items(1), now() + 86400, 0, 2, 0);
    settle();
    EXPECT_EQ(player()->getPlayer_FirstState(Player::Player_FirstState_GamblePartner_Gold),
              waiting);
    EXPECT_EQ(player()->GambleFreeGoldCDTime, now() + 86400);
    EXPECT_EQ(player()->GambleFreeGoldCommonTimes, 2);
    EXPECT_TRUE(shows("You also receive 1000 silver."));
    windows()->closeWindow();
    settle();
  }
}

TEST_F(Gamble, AFreeGoldTenDrawNeedsNoGoldAndAnUnaffordableDrawSendsNothing) {
  auto ann = newPlayer();
  // One short of the single draw's 288, and the wait set below keeps that draw from being free.
  // The ten-draw needs no gold because one free time is held.
  ann->Gold = 287;
  ann->GambleFreeGoldCDTime = now() + 300;
  ann->GambleFreeGoldTimes = 1;
  open(ann);
  choose(2);
  tap(option(goldOnce)->button());
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(goldOnce)->button()->isEnabled());
  EXPECT_THAT(server.requests(), IsEmpty());

  tap(option(goldTen)->button());
  auto sent = server.take<request::GambleParnter>();
  EXPECT_EQ(sent.type, goldTen);
  sent.reply(0, items(10), 0, 0, 0, 0);
  settle();
  EXPECT_EQ(player()->GambleFreeGoldTimes, 0);
  // A free ten-draw sets this mark all the same, unlike a free single draw.
  EXPECT_TRUE(player()->getPlayer_FirstState(Player::Player_FirstState_GamblePartner_Gold));
}

TEST_F(Gamble, ARefusedDrawLeavesThePageUsableAndTheWindowClosable) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  tap(option(silverOnce)->button());
  // A negative first field means refusal. The zeros after it are no counters, so the player's 5
  // free draws must survive the reply.
  server.take<request::GambleParnter>().reply(-2, {}, 0, 0, 0, 0);
  settle();
  EXPECT_EQ(player()->GambleFreeTimes, 5);
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(silverOnce)->button()->isEnabled());
  EXPECT_TRUE(details()->pageButton()->isEnabled());
  EXPECT_FALSE(window()->reveal());
}

TEST_F(Gamble, ADrawThatCouldNotBeSentLeavesTheWindowClosable) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  tap(option(silverOnce)->button());
  EXPECT_FALSE(closeButtonShown());
  // The connection goes before the test has taken the request; the waiting draw must still end as
  // a failure and free the page's controls.
  server.close();
  settle();
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(silverOnce)->button()->isEnabled());
  EXPECT_FALSE(window()->reveal());
}

TEST_F(Gamble, ADrawLostWithTheConnectionLeavesTheWindowClosable) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  tap(option(silverOnce)->button());
  // Taken but not answered, so here it is the reply that gets lost.
  server.take<request::GambleParnter>();
  EXPECT_FALSE(closeButtonShown());
  server.close();
  settle();
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(silverOnce)->button()->isEnabled());
  EXPECT_TRUE(window()->hasWayOut());
}

TEST_F(Gamble, ADrawSentWhileTheLinkIsReplacedFailsAndLeavesTheWindowClosable) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  // A reconnect has begun: the old connection is gone, the new one has not logged on.
  Global::rpc()->dispose();
  tap(option(silverOnce)->button());
  EXPECT_FALSE(closeButtonShown());
  // The failure does not arrive inside the tap: the close button is still away above, and it
  // returns after the flush.
  server.flush();
  settle();
  EXPECT_TRUE(closeButtonShown());
  EXPECT_TRUE(option(silverOnce)->button()->isEnabled());
  EXPECT_EQ(player()->GambleFreeTimes, 5);
}

TEST_F(Gamble, AgainDrawsOnceMoreAndARefusalGivesTheRevealItsButtonsBack) {
  auto ann = newPlayer();
  // Enough for the three single draws at 10000 that this test asks for.
  ann->Money = 30000;
  open(ann);
  choose(1);
  tap(option(silverOnce)->button());
  server.take<request::GambleParnter>().reply(0, items(1), 0, 0, 0, 0);
  reveal();
  EXPECT_TRUE(window()->hasWayOut());
  tap(window()->reveal()->againButton());
  EXPECT_FALSE(window()->reveal()->againButton()->isEnabled());
  EXPECT_TRUE(window()->hasWayOut());
  server.take<request::GambleParnter>().reply(-1, {}, 0, 0, 0, 0);
  settle();
  EXPECT_TRUE(window()->reveal()->againButton()->isEnabled());
  EXPECT_TRUE(window()->reveal()->okButton()->isEnabled());
  // OK and Again are enabled and serve as the way out, so hasWayOut holds although the close
  // button stays away until OK.
  EXPECT_FALSE(closeButtonShown());
  EXPECT_TRUE(window()->hasWayOut());
  // Buttons that stayed off with nothing asked would hold the player: the rule says so.
  window()->reveal()->setButtonIsenable(false);
  EXPECT_FALSE(window()->hasWayOut());
  window()->reveal()->setButtonIsenable(true);

  tap(window()->reveal()->againButton());
  server.take<request::GambleParnter>().reply(0, items(1), 0, 0, 0, 0);
  settle();
  // The new draw's reveal replaces the old one instead of lying over it, and its OK button has yet
  // to appear.
  EXPECT_EQ(findAll<FlyIconEffect>(frame).size(), 1u);
  EXPECT_FALSE(window()->reveal()->okButton());
}

TEST_F(Gamble, AtGuideStepTenOkTellsTheStoryAndThenOffersTheBackButton) {
  storyDialogueFactory = &Story::make;
  Story::shown = 0;
  auto ann = newPlayer();
  ann->NewbieGuideStep = GamebleParter::guideStoryStep;
  open(ann);
  choose(2);
  tap(option(goldOnce)->button());
  server.take<request::GambleParnter>().reply(0, items(1), now() + 86400, 0, 0, 0);
  reveal();
  tap(window()->reveal()->okButton());
  EXPECT_EQ(Story::shown, GamebleParter::guideStory);
  // Held strongly from here on, since the static is weak and the story must still exist to be
  // checked after it has left the stage.
  const Ref<DisplayObject> story = Story::layer.lock();
  ASSERT_TRUE(story);
  EXPECT_EQ(story->localToGlobal({0, 0}), (Point{0, 0})) << "over the whole screen";
  // Asked with contains because the index operator would add an empty entry for 121. The back
  // button becomes a target only once the story has ended.
  EXPECT_FALSE(guide->targets.contains(121));
  Story::end();
  settle();
  EXPECT_EQ(guide->targets[121], details()->pageButton());
  EXPECT_FALSE(story->isOnStage()) << "the story is taken off when it ends";
}

TEST_F(Gamble, APriceTagFollowsAPromotionThatStartsAndEnds) {
  open();
  server.push().UpdateGamblePro(now() + 60, now() + 120, "", "", {ResourceDB::create(1, 100)}, 100,
                                1000, 0, 10, nullptr);
  choose(2);
  EXPECT_TRUE(shows("2590"));
  // Goes one second past the start, as a promotion does not yet count at its first second. No
  // further push comes, so the tag has to follow the clock by itself.
  advance(61);
  EXPECT_TRUE(shows("1000"));
  EXPECT_TRUE(shows("Gold summons at a lower price"));
  // 121 seconds in all, one past the end at 120.
  advance(60);
  EXPECT_TRUE(shows("2590"));
}

TEST_F(Gamble, PriceTagsFollowAPromotionAnnouncedWhileTheyShow) {
  auto ann = newPlayer();
  ann->Gold = 9000;
  // The wait keeps the single gold draw from being free, so that its price of 288 has a reason to
  // show.
  ann->GambleFreeGoldCDTime = now() + 3600;
  open(ann);
  EXPECT_TRUE(shows("288"));
  const auto promotion = [this](int start, int end) {
    server.push().UpdateGamblePro(start, end, "", "", {ResourceDB::create(1, 100)}, 277, 1777, 0,
                                  10, nullptr);
    settle();
  };
  promotion(now() - 1, now() + 60);
  EXPECT_TRUE(shows("277"));
  choose(2);
  // Start and end both lie in the past, which amounts to no promotion at all.
  promotion(0, 0);
  EXPECT_TRUE(shows("2590"));
  promotion(now() - 1, now() + 60);
  EXPECT_TRUE(shows("1777"));

  // The price of the next draw, beside Again, follows too.
  tap(option(goldTen)->button());
  // One item answers the ten-draw here, which keeps the reveal short.
  server.take<request::GambleParnter>().reply(0, items(1), now() + 3600, 0, 0, 0);
  reveal();
  ASSERT_TRUE(window()->reveal()->againButton());
  EXPECT_TRUE(shows("1777"));
  // The promotion ends 60 seconds after its push and the reveal has used some of them, so this
  // passes the end while the reveal stays open.
  advance(60);
  EXPECT_FALSE(shows("1777"));
  EXPECT_TRUE(shows("2590"));
}

TEST_F(Gamble, APromotionAnnouncedForLaterShowsOnTheGoldCardWhenItStartsUntilItEnds) {
  enter();
  server.push().UpdateGamblePro(now() + 90, now() + 150, "", "", {ResourceDB::create(1, 100)}, 100,
                                1000, 0, 10, nullptr);
  windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
  settle();
  // The promotion is known before the window opens but has not started, so the gold card must stay
  // silent about it.
  EXPECT_FALSE(shows("Offer: "));
  advance(90);
  EXPECT_TRUE(shows("Offer: "));
  // 151 seconds after the push, one past the end at 150.
  advance(61);
  EXPECT_FALSE(shows("Offer: "));
}

TEST_F(Gamble, TheRoyalPageShowsTheHeroesOfTheDayOnceTheServerHasNamedThem) {
  auto ann = newPlayer();
  ann->VipLevel = 12;
  open(ann);
  choose(3);
  EXPECT_TRUE(shows("Heroes of the day"));
  EXPECT_THAT(findAll<TriggeredIcon>(details()), IsEmpty());

  server.push().UpdateGambleRoles({104, 106, 999});
  server.push().UpdateGambleRolesWeak(107);
  // Turned away from and back to, so that the icons are looked for on a page built after the names
  // arrived.
  tap(details()->pageButton());
  choose(3);
  const auto icons = findAll<TriggeredIcon>(details());
  // Four ids were pushed and three icons are expected: an id that yields no icon must not spoil
  // the others.
  ASSERT_EQ(icons.size(), 3u);
  tap(icons[1]);
  EXPECT_TRUE(shows("Orrun"));
}

TEST_F(Gamble, AReplyAfterTheWindowHasClosedStillStoresTheCounters) {
  auto ann = newPlayer();
  ann->GambleFreeTimes = 5;
  open(ann);
  choose(1);
  tap(option(silverOnce)->button());
  windows()->closeWindow();
  settle();
  // The counters belong to the player, not to the window, so the reply has to be stored with
  // nothing left to show it.
  server.take<request::GambleParnter>().reply(0, items(1), now() + 600, 4, 0, 0);
  settle();
  EXPECT_EQ(player()->GambleFreeTimes, 4);
}

/// On a 4:3 screen, 600 high.
class GambleOnAHigherScreen : public testing::Test, public TestUi {
 protected:
  // The height is fixed when TestUi is built, so this needs a fixture of its own.
  GambleOnAHigherScreen() : TestUi(600) {
    WindowTable::provide<GamebleParter>(WindowIds::WINDOW_GAMEBLEPARTNER);
  }
};

TEST_F(GambleOnAHigherScreen, ThePagesAndTheCloseButtonStandAtTheMiddleOfTheHeight) {
  enter();
  windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
  settle();
  const auto window = findAll<GamebleParter>(frame).at(0);
  // A page 450 high leaves 150 of the 600, so 75 above it and 75 below.
  const double pageTop = (600 - 450) / 2.0;
  EXPECT_NEAR(window->page()->y(), pageTop, 1e-9);
  // Ten below the page's top, at 85, with a tolerance of one for the button's drawn bounds.
  EXPECT_NEAR(window->windowClose()->globalBounds().y, pageTop + 10, 1);
  // The purses stand above the page's cards, as on a wide screen.
  int purses = 0;
  for (const auto& child : window->children()) {
    if (!refCast<ResIconLabel>(child)) continue;
    ++purses;
    EXPECT_NEAR(child->globalBounds().y, pageTop + 8, 1);
  }
  // Without this count the loop would pass even if no purse were found.
  EXPECT_EQ(purses, 2);
  // A type's page, turned to, stands where the chooser stood.
  const auto cards = findAll<GamebleParterCell>(frame);
  ASSERT_FALSE(cards.empty());
  tap(cards[0]->button());
  settle();
  EXPECT_NEAR(window->page()->y(), pageTop, 1e-9);
}

}  // namespace
}  // namespace pelor::test
