/*
 * Drives the mount window against a scripted server, checking what each tap sends, how a reply
 * changes the player's record and what the window shows next. The fixture fills the mount sheets
 * with fifteen levels. A test usually enters with a level, luck and gold, fills the bag, opens the
 * window and taps. A request taken from the server stays unanswered until the test calls reply()
 * with a result code, a level and a luck value. That gap is where most edge cases lie: second
 * taps, closed windows, an emptied bag and late answers.
 */
#include <gmock/gmock.h>

#include "engine/display/Scale9Image.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/mount/MountButton.h"
#include "ui/mount/MountLayer.h"
#include "ui/mount/MountMovieClip.h"
#include "ui/mount/MountProp.h"
#include "ui/prompts/MountLevelUpTip.h"
#include "ui/toolkit/bars/GameProgressBar.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::mount::MountButton;
using ui::mount::MountLayer;

// Delay of every level's row in milliseconds, whereas advance() counts in seconds: advance(2)
// covers it twice.
constexpr int delayMs = 1000;

class Mount : public testing::Test, public TestUi {
 protected:
  Mount() {
    WindowTable::provide<MountLayer>(WindowIds::WINDOW_MOUNT_LAYER);
    for (int level = 1; level <= 15; ++level) {
      // The cost rises from 2 to 3 at level 12, so a level-up from 11 changes the gold price from
      // 40 to 60, which is 20 gold for each item. MaxLuck is ten times the level, so luck 4 at
      // level 3 reads "4/30".
      sheets.add(SheetMountData{.ID = level,
                                .Name = "Mount " + std::to_string(level),
                                .FeedCost = level < 12 ? 2 : 3,
                                .MaxLuck = 10 * level,
                                .AutoFeedTimes = 10,
                                .DelayedTime = delayMs});
      // The value differs from level to level, so a figure on screen tells which level it was read
      // from: 20 is level 2, 30 is level 3.
      sheets.add(SheetMountPropData{.MountId = level, .PropId = 6, .PropValue = 10 * level});
    }
  }

  // The fields are set before enter() receives the record, so the game starts from them. No hero
  // is entered here; a test that needs one builds its own record.
  void enterAt(int level, int luck = 0, int gold = 0) {
    const auto record = newPlayer();
    record->MountLevel = level;
    record->MountLuck = luck;
    record->Gold = gold;
    enter(record);
  }

  // The count is the new total of that item, not an addition: give(17, 2) after give(17, 8) leaves
  // enough for one feed, and give(17, 0) empties the bag.
  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }

  // Returns null when no mount layer stands under the frame, so a caller that doubts the opening
  // asserts the result first.
  Ref<MountLayer> open() {
    windows()->open(WindowIds::WINDOW_MOUNT_LAYER);
    settle();
    const auto found = findAll<MountLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  void tapSingle(const Ref<MountLayer>& layer) { tap(layer->onceFeedButton()->button()); }
  void tapAuto(const Ref<MountLayer>& layer) { tap(layer->autoFeedButton()->button()); }

  static std::string labelOf(const Ref<MountButton>& button) { return button->button()->label(); }
};

TEST_F(Mount, ASingleFeedSendsTheItemsTypeAndShowsTheLuckGained) {
  enterAt(3, 4);
  give(17, 5);
  const auto layer = open();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(shows("Mount 3"));
  EXPECT_TRUE(shows("4/30"));
  EXPECT_EQ(labelOf(layer->onceFeedButton()), "Feed");
  EXPECT_EQ(layer->onceFeedButton()->cost(), 2);

  // The second tap comes while the first request is unanswered and must send nothing, which is why
  // the list is empty once one feed has been taken.
  tapSingle(layer);
  tapSingle(layer);
  auto feed = server.take<request::FeedMount>();
  EXPECT_EQ(feed.type, 0);
  EXPECT_EQ(feed.times, 1);
  EXPECT_THAT(server.requests(), IsEmpty());
  // The bag update arrives before the reply: five items less one feed of two leaves three. The
  // reply then carries luck 7, and the message shows the difference from the old 4.
  give(17, 3);
  feed.reply(0, 3, 7);
  settle();
  EXPECT_EQ(player()->MountLuck, 7);
  EXPECT_EQ(player()->MountLevel, 3);
  EXPECT_TRUE(shows("Luck +3"));
}

TEST_F(Mount, ItemsShortBelowLevelThirteenTurnBothButtonsToGoldForGood) {
  // One item against a cost of two is a shortage, and the player has gold enough for the price of
  // 40.
  enterAt(11, 0, 1000);
  give(17, 1);
  const auto layer = open();
  for (const auto& button : {layer->onceFeedButton(), layer->autoFeedButton()}) {
    EXPECT_EQ(button->resType(), 2);
    EXPECT_EQ(button->cost(), 40);
    EXPECT_EQ(button->feedType(), 1);
  }
  EXPECT_EQ(labelOf(layer->onceFeedButton()), "Feed with gold");
  // Fifty items would pay for 25 feeds, yet the button stays on gold: the switch is not undone
  // when the bag fills up again.
  give(17, 50);
  EXPECT_EQ(layer->onceFeedButton()->resType(), 2);

  // A level-up to 12 keeps gold, now at the price of level 12.
  tapSingle(layer);
  auto feed = server.take<request::FeedMount>();
  EXPECT_EQ(feed.type, 1);
  feed.reply(0, 12, 0);
  settle();
  EXPECT_EQ(layer->onceFeedButton()->cost(), 60);
}

TEST_F(Mount, FromLevelThirteenTheItemIsKeptAndAShortageIsOnlySaid) {
  // The cost is 3 and the bag holds 2. The large amount of gold shows that from this level a
  // shortage does not fall back on gold, even when the player could pay.
  enterAt(13, 0, 100000);
  give(18, 2);
  const auto layer = open();
  EXPECT_EQ(layer->onceFeedButton()->resType(), 7);
  EXPECT_EQ(layer->onceFeedButton()->feedType(), 2);
  EXPECT_EQ(labelOf(layer->onceFeedButton()), "Feed corn");
  tapSingle(layer);
  EXPECT_TRUE(shows("Not enough Golden Corn."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mount, AutomaticFeedingAsksForWhatIsPayableKeepsItsCadenceAndCountsTheFeeds) {
  enterAt(2);
  give(17, 8);  // four feeds of two
  const auto layer = open();
  tapAuto(layer);
  EXPECT_TRUE(layer->isAutoFeeding());
  EXPECT_EQ(labelOf(layer->autoFeedButton()), "Stop");
  // The number of feeds is what the bag can pay for, 8 / 2 = 4, which is below the sheet's
  // AutoFeedTimes of 10.
  auto first = server.take<request::FeedMount>();
  EXPECT_EQ(first.type, 0);
  EXPECT_EQ(first.times, 4);
  first.reply(0, 2, 4);
  advance(0.05);
  EXPECT_TRUE(shows("×4"));
  // A quick reply waits for the rest of the delay.
  EXPECT_THAT(server.requests(), IsEmpty());
  advance(0.7);
  // The bag still holds eight items, as no update was pushed with the first reply, so the second
  // request asks for four again.
  auto second = server.take<request::FeedMount>();
  EXPECT_EQ(second.times, 4);

  // A reply later than the delay sends the next at once, for what is left.
  give(17, 2);
  advance(0.8);
  second.reply(0, 2, 6);
  advance(0.05);
  // The counter adds up the answered feeds of the whole run, 4 + 4, and does not start again with
  // each reply. The next request asks for one feed because two items are left.
  EXPECT_TRUE(shows("×8"));
  EXPECT_EQ(server.take<request::FeedMount>().times, 1);

  tapAuto(layer);
  EXPECT_FALSE(layer->isAutoFeeding());
  EXPECT_EQ(labelOf(layer->autoFeedButton()), "Auto feed");
}

TEST_F(Mount, ALevelUpRecomputesStopsAutomaticFeedingAndPopsTheTip) {
  // The record is built by hand because this test needs a hero, whose combat score must rise with
  // the mount's bonus from 40 to 50.
  const auto record = newPlayer();
  record->MountLevel = 4;
  record->MountLuck = 30;
  enter(record, {sampleHero(brannoc, 30)});
  const auto hero = Global::roleMgr()->getRoleById(brannoc);
  const int scoreBefore = hero->CombatScore;
  give(17, 40);
  const auto layer = open();
  tapAuto(layer);
  server.take<request::FeedMount>().reply(0, 5, 0);
  settle();
  EXPECT_EQ(player()->MountLevel, 5);
  EXPECT_EQ(player()->MountLuck, 0);
  EXPECT_FALSE(layer->isAutoFeeding());
  EXPECT_TRUE(shows("Your mount is now Mount 5"));
  EXPECT_EQ(findAll<ui::prompts::MountLevelUpTip>(Global::propUpSp()).size(), 1u);
  EXPECT_EQ(layer->movie()->mountId(), 5);
  EXPECT_GT(hero->CombatScore, scoreBefore);
  // As long as the feeding delay: a timer left running after the level-up would send its request
  // in this second.
  advance(1);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mount, RunningOutOfItemsTurnsToGoldAndStopsAutomaticFeeding) {
  enterAt(2, 0, 1000);
  give(17, 4);  // two feeds of two
  const auto layer = open();
  tapAuto(layer);
  auto feed = server.take<request::FeedMount>();
  EXPECT_EQ(feed.times, 2);
  // The bag empties while a request is out. The switch to gold must end the automatic run at once,
  // or the next round would spend gold the player never chose to spend.
  give(17, 0);
  EXPECT_EQ(layer->onceFeedButton()->resType(), 2);
  EXPECT_FALSE(layer->isAutoFeeding());
  // The late reply is still accepted, but it must not start the run again within twice the delay.
  feed.reply(0, 2, 8);
  advance(2);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mount, AWindowOpenedAgainSendsNothingWhileTheLastFeedIsOut) {
  enterAt(4, 30);
  give(17, 40);
  const auto first = open();
  tapSingle(first);
  auto feed = server.take<request::FeedMount>();
  windows()->closeWindow();
  settle();
  // The layer that sent the request is gone before the answer comes. The rule of one feed at a
  // time must therefore hold beyond the life of a single layer, or the new window could send a
  // second one.
  first->dispose();

  const auto again = open();
  tapSingle(again);
  tapAuto(again);
  EXPECT_THAT(server.requests(), IsEmpty());
  feed.reply(0, 4, 36);
  settle();
  EXPECT_EQ(player()->MountLuck, 36);
  // The reply, though asked for by the disposed layer, frees the new window to feed again.
  tapSingle(again);
  EXPECT_EQ(server.take<request::FeedMount>().times, 1);
}

TEST_F(Mount, ARefusalStopsAutomaticFeedingAndChangesNothing) {
  enterAt(2, 3);
  give(17, 40);
  const auto layer = open();
  tapAuto(layer);
  // A result code other than 0 is a refusal. The level and luck of 9 that come with it must not
  // reach the record.
  server.take<request::FeedMount>().reply(-1, 9, 9);
  advance(1);
  EXPECT_FALSE(layer->isAutoFeeding());
  EXPECT_EQ(player()->MountLevel, 2);
  EXPECT_EQ(player()->MountLuck, 3);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mount, AReplyAfterTheWindowHasClosedStillWritesAndPopsButSendsNoMore) {
  enterAt(4, 30);
  give(17, 40);
  const auto layer = open();
  tapAuto(layer);
  auto feed = server.take<request::FeedMount>();
  windows()->closeWindow();
  settle();
  // Luck is written although no window is open, but the automatic run does not go on, even after a
  // full delay.
  feed.reply(0, 4, 36);
  advance(1);
  EXPECT_EQ(player()->MountLuck, 36);
  EXPECT_THAT(server.requests(), IsEmpty());

  layer->dispose();
  const auto again = open();
  tapSingle(again);
  windows()->closeWindow();
  settle();
  // The same late answer with a level-up: the tip belongs to the reply and not to the window, so
  // it appears once with the window closed.
  server.take<request::FeedMount>().reply(0, 5, 0);
  settle();
  EXPECT_EQ(player()->MountLevel, 5);
  EXPECT_EQ(findAll<ui::prompts::MountLevelUpTip>(Global::propUpSp()).size(), 1u);
}

TEST_F(Mount, TheLastLevelHasNoFeedingAndNothingNext) {
  enterAt(15);
  const auto layer = open();
  // The two buttons differ here: there is no automatic button at all, so its reference is null,
  // while the single one exists but is hidden. Code that reaches for the automatic button must
  // check it first.
  EXPECT_FALSE(layer->autoFeedButton());
  EXPECT_FALSE(layer->onceFeedButton()->visible());
  EXPECT_TRUE(shows("Your mount has reached its highest level."));
  EXPECT_TRUE(shows("No bonuses at this level."));
  EXPECT_FALSE(layer->movie()->rightArrow()->isEnabled());
}

TEST_F(Mount, ALevelWithoutARowShowsNoBarAndFeedsNothing) {
  // The sheets begin at level 1, so level 0 finds no row. Both buttons stay on screen, disabled
  // and with their usual labels, and the cost reads 0.
  enterAt(0);
  const auto layer = open();
  EXPECT_FALSE(layer->luckBar()->visible());
  EXPECT_FALSE(layer->onceFeedButton()->button()->isEnabled());
  EXPECT_FALSE(layer->autoFeedButton()->button()->isEnabled());
  EXPECT_EQ(labelOf(layer->onceFeedButton()), "Feed");
  EXPECT_EQ(labelOf(layer->autoFeedButton()), "Auto feed");
  EXPECT_EQ(layer->onceFeedButton()->cost(), 0);
}

TEST_F(Mount, TheFarthestLevelsThatAServerCanSendShowNoRow) {
  // At these two values the level above or below does not fit in an int, so looking up a neighbour
  // by adding or subtracting one would overflow. Both arrows must be off without that.
  for (const int level : {INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(level);
    // Each round starts with new managers, so that nothing of the first level is left for the
    // second.
    renewManagers();
    enterAt(level);
    const auto layer = open();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->luckBar()->visible());
    EXPECT_FALSE(layer->movie()->leftArrow()->isEnabled());
    EXPECT_FALSE(layer->movie()->rightArrow()->isEnabled());
    windows()->closeWindow();
    settle();
  }
}

// The arrows show other mounts and their names; the two columns of figures stay the player's own
// mount's and its next level's, and their titles say so: "This level" read as the shown mount's.
TEST_F(Mount, ArrowsBrowseTheLevelsUntilTheNextRefresh) {
  enterAt(2);
  give(17, 2);
  const auto layer = open();
  const auto movie = layer->movie();
  tap(movie->leftArrow());
  EXPECT_EQ(movie->mountId(), 1);
  EXPECT_FALSE(movie->leftArrow()->isEnabled());
  EXPECT_TRUE(shows("Feed your companion to earn your first mount."));
  EXPECT_THAT(server.requests(), IsEmpty());
  std::vector<std::string> figures;
  for (const auto& column : findAll<ui::mount::MountProp>(layer)) {
    for (const auto& row : findAll<TitleLabel>(column)) figures.push_back(row->value());
  }
  // The picture now shows mount 1, whose value would be 10. The columns still hold 20 and 30, for
  // the player's level 2 and the level after it.
  EXPECT_THAT(figures, ElementsAre("20", "30"));
  EXPECT_TRUE(shows("Your mount now"));
  EXPECT_TRUE(shows("Its next level"));
  tapSingle(layer);
  // The reply leaves the level at 2, so it is the refresh itself that takes the picture back from
  // mount 1 to the player's own.
  server.take<request::FeedMount>().reply(0, 2, 3);
  settle();
  EXPECT_EQ(movie->mountId(), 2);
}

// The luck gained is told by a toast in the middle of the screen: a column of the four attributes
// keeps every row clear of it, also while the mount feeds by itself and a toast stands there.
TEST_F(Mount, TheToastOfTheLuckGainedCoversNoRowOfAColumnOfFour) {
  // With the attack of every level, four rows.
  for (const int level : {3, 4}) {
    // Together with PropId 6 from the fixture this makes four attributes. Level 4 needs them as
    // well, because the second column shows the next level.
    sheets.add<SheetMountPropData>({{.MountId = level, .PropId = 1, .PropValue = level},
                                    {.MountId = level, .PropId = 2, .PropValue = level},
                                    {.MountId = level, .PropId = 3, .PropValue = level}});
  }
  sheets.add<SheetPropTypeData>({{.ID = 1, .Name = "Strength"},
                                 {.ID = 2, .Name = "Intellect"},
                                 {.ID = 3, .Name = "Agility"},
                                 {.ID = 6, .Name = "Attack"}});
  enterAt(3, 4);
  give(17, 5);
  const auto layer = open();
  tapSingle(layer);
  server.take<request::FeedMount>().reply(0, 3, 7);
  // Half a second in, the toast is still up and can be measured.
  advance(0.5);
  const auto toast = findAll<TextPopupPane>(stage.get());
  ASSERT_EQ(toast.size(), 1u);
  const auto plates = findAll<Scale9Image>(toast.front());
  ASSERT_EQ(plates.size(), 1u);
  const Rect plate = plates.front()->globalBounds();
  std::vector<Ref<TitleLabel>> rows;
  for (const auto& column : findAll<ui::mount::MountProp>(layer)) {
    for (const auto& row : findAll<TitleLabel>(column)) rows.push_back(row);
  }
  // Two columns of four rows. Without this count the loop below could pass with rows missing.
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& row : rows) {
    EXPECT_TRUE(row->globalBounds().intersection(plate).isEmpty())
        << row->title() << " at " << row->globalBounds().y << " to " << row->globalBounds().bottom()
        << ", the toast from " << plate.y;
  }
}

}  // namespace
}  // namespace pelor::test
