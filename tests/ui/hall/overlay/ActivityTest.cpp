/*
 * Checks the hall's row of feature buttons, its currency labels and its countdown button on a
 * simulated screen, with a clock and a server that the tests drive. Each test enters with a player
 * first, then builds a widget, lets it settle and looks at what it shows or which window a tap
 * opens. Changes reach a widget that already stands by an announced event after a write to the
 * data, by a server push, or by the clock moving on. Unlock levels come from sheet rows, added
 * before the widget that reads them is built.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/activities/TimedEvents.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/Player.h"
#include "game/services/Setting.h"
#include "tests/support/ui/TestUi.h"
#include "tests/ui/hall/overlay/TestWindow.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityLayer.h"
#include "ui/hall/overlay/ActivityResIconLable.h"
#include "ui/hall/overlay/ActivityTimeCtlButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor::test {
namespace {

using Ids = WindowIds;
using ui::hall::ActivityButton;
using ui::hall::ActivityLayer;
using ui::hall::ActivityResIconLable;
using ui::hall::ActivityTimeCtlButton;
using ui::hall::MenuLayer;

class ActivityTest : public testing::Test, public TestUi {
 protected:
  ActivityTest() {
    provideTestWindows();
    sheets.add(SheetRoleLevelData{.Level = 10, .MaxPower = 60});
  }

  // Each call puts a further button at the same point and takes none away, so a test that calls it
  // in a loop stacks them.
  Ref<ActivityButton> button(int actionId, int imageId) {
    auto made = screen->add<ActivityButton>({.x = 100, .y = 100});
    made->init(actionId, imageId);
    settle();
    return made;
  }
};

TEST_F(ActivityTest, TheStripShowsTheUnlockedFeaturesInSlotOrder) {
  // Both features open a level above the player's 10, so the strip starts without them and has to
  // take them in later.
  sheets.add<SheetOpenActionData>({{.ID = Ids::WINDOW_GAMEBLEPARTNER, .OpenLevel = 11},
                                   {.ID = Ids::WINDOW_ARENALAYER, .OpenLevel = 11}});
  enter();
  const auto strip = screen->add<ActivityLayer>();
  settle();
  std::vector<std::pair<int, double>> shown;
  // The places step by 99 (2, 101, 200): a locked feature leaves no hole in the row.
  for (const auto& b : strip->buttons()) shown.emplace_back(b->actionId(), b->x());
  EXPECT_THAT(shown, testing::ElementsAre(std::pair{Ids::WINDOW_LIFEGAMEBLE, 2.0},
                                          std::pair{Ids::WINDOW_CHALLENGE, 101.0},
                                          std::pair{Ids::WINDOW_DAY_ACTIVITY, 200.0}));
  // Writing the level tells the strip nothing; the announcement makes it look again. The arena
  // then stands third, before the challenge, not at the end behind the buttons already shown.
  player()->Level = 11;
  data()->announce(GameEvent::DATA_PLAYER_LEVEL);
  EXPECT_EQ(strip->buttons().size(), 5u);
  EXPECT_EQ(strip->buttons()[2]->actionId(), Ids::WINDOW_ARENALAYER);
}

// The help's answer on heroes sends the player where Summon stands: first in this row, and not
// among the menu's buttons.
TEST_F(ActivityTest, TheHelpSendsThePlayerToSummonWhereItsButtonStands) {
  enter();
  const auto strip = screen->add<ActivityLayer>();
  settle();
  ASSERT_FALSE(strip->buttons().empty());
  EXPECT_EQ(strip->buttons().front()->actionId(), Ids::WINDOW_GAMEBLEPARTNER);
  EXPECT_FALSE(std::ranges::any_of(MenuLayer::configuration(), [](const auto& slot) {
    return slot.second.windowId == Ids::WINDOW_GAMEBLEPARTNER;
  }));
  // The help's wording is tied to the layout here: whoever moves the Summon button must change the
  // text with it.
  EXPECT_THAT(Lang::FAQDes(), testing::HasSubstr("Summon, the first button of the row at the top"));
  EXPECT_THAT(Lang::FAQDes(), testing::Not(testing::HasSubstr("menu")));
}

TEST_F(ActivityTest, CurrencyLabelsAndTheirPlus) {
  // With this window locked at level 10, the first label gets no "+" and a tap on it opens
  // nothing.
  sheets.add(SheetOpenActionData{.ID = Ids::HALLWINDOW_ADDMONEY_LAYER, .OpenLevel = 11});
  auto record = newPlayer();
  // Exactly the level's maximum, so the stamina "+" answers with a message instead of a window.
  record->Power = 60;
  record->Gold = 1234;
  enter(record);
  const auto strip = screen->add<ActivityLayer>();
  settle();
  const auto labels = findAll<ActivityResIconLable>(strip);
  ASSERT_EQ(labels.size(), 3u);
  // Each is tapped on its whole plate, and its amount, beside its icon, stays clear of the "+".
  for (const auto& label : labels) {
    EXPECT_EQ(label->width(), 139);
    const auto amount = label->iconLabel()->label();
    ASSERT_GT(amount->x(), 0) << "no icon";
    if (label->plus()) {
      EXPECT_LE(amount->globalBounds().right(), label->plus()->globalBounds().x);
    }
  }
  EXPECT_FALSE(labels[0]->plus());
  tap(labels[0]->iconLabel());
  EXPECT_FALSE(frame->window());
  EXPECT_TRUE(shows("60/60"));

  tap(labels[2]->plus());
  EXPECT_TRUE(shows("Your stamina is already full."));
  EXPECT_FALSE(frame->window());
  // The tap that does open a window comes last, so both checks for no window before it start from
  // an empty frame.
  tap(labels[1]->iconLabel());
  EXPECT_TRUE(shows("a window"));
}

TEST_F(ActivityTest, TheSignInDotFollowsItsRule) {
  enter();
  // Set before the button is built, so the first dot comes from building it and the change after
  // that from the event.
  player()->isSignIn = false;
  const auto signIn = button(Ids::WINDOW_LOGINREWARD_LAYER, 331);
  EXPECT_TRUE(signIn->hasTalent());
  player()->isSignIn = true;
  data()->announce(GameEvent::UPDATE_SIGN);
  EXPECT_FALSE(signIn->hasTalent());
  EXPECT_TRUE(button(Ids::WINDOW_BOUND_ACCOUNT, 107)->hasTalent());
  EXPECT_FALSE(button(Ids::WINDOW_CHALLENGE, 103)->hasTalent());
}

TEST_F(ActivityTest, TheGambleDotComesBackWhenTheFreeDrawIsReady) {
  auto record = newPlayer();
  enter(record);
  // Halfway through a second: the re-check must not come before the draw is ready.
  advance(0.5);
  // The two draws are ready at different times, and the nearer one alone must light the dot: the
  // other is still more than a minute off at the end. No event is announced in between, so the
  // button has to notice the time by itself.
  player()->GambleFreeMoneyCDTime = now() + 100;
  player()->GambleFreeGoldCDTime = now() + 30;
  const auto gamble = button(Ids::WINDOW_GAMEBLEPARTNER, 101);
  EXPECT_FALSE(gamble->hasTalent());
  advance(29.5);
  EXPECT_FALSE(gamble->hasTalent());
  advance(1);
  EXPECT_TRUE(gamble->hasTalent());
}

TEST_F(ActivityTest, TheEventsButtonDrawsAttentionWhileEntriesAreUnseen) {
  enter();
  server.push().UpdateBannerActivitysInfo(now() - 10, now() + 9999, "T", "C");
  const auto events = button(Ids::WINDOW_WONDERFUL, 911);
  // While an entry is unseen the button is an animated sprite with the picture as its first child;
  // once all are seen it is a plain image button.
  EXPECT_FALSE(refCast<GameImageButton>(events->button()));
  tap(refCast<Sprite>(events->button())->childAt(0));  // the picture under the animation
  EXPECT_EQ(windows()->currentAction, Ids::WINDOW_WONDERFUL);
  windows()->closeWindow();
  // Cleared so that the second tap's check cannot pass on what the first tap left.
  windows()->currentAction = 0;
  for (const auto& entry : data()->activityList()) {
    host->seenEvents.insert(TimedEvents::getNewkey(entry));
  }
  // Marking the keys as seen reaches the button only with this event. It swaps its inner button
  // then, so the test fetches button() anew and settles before tapping.
  Global::activityMgr()->dispatch(GameEvent::ActivityNewActivate);
  EXPECT_TRUE(refCast<GameImageButton>(events->button()));
  settle();
  tap(events->button());
  EXPECT_EQ(windows()->currentAction, Ids::WINDOW_WONDERFUL);
}

TEST_F(ActivityTest, SpecialTaps) {
  sheets.add<SheetOpenActionData>({{.ID = Ids::WINDOW_LADDERTEAMLAYER, .OpenLevel = 11},
                                   {.ID = Ids::WINDOW_KINGCOMBATLAYER, .OpenLevel = 11},
                                   {.ID = Ids::WINDOW_MINERALLAYER, .OpenLevel = 11},
                                   {.ID = Ids::WIDNOW_NOTICE, .OpenLevel = 11}});
  enter();
  struct Case {
    int action, image, level, opens;
  };
  // The same button may lead elsewhere by level: the arena opens its own window at 10 and
  // WINDOW_ENTERLAYER at 11, once the features behind it are unlocked.
  for (const Case& c : {Case{Ids::WINDOW_ARENALAYER, 102, 10, Ids::WINDOW_ARENALAYER},
                        {Ids::WINDOW_ARENALAYER, 102, 11, Ids::WINDOW_ENTERLAYER},
                        {Ids::WINDOW_CHALLENGE, 103, 10, Ids::WINDOW_CHALLENGE},
                        {Ids::WINDOW_CHALLENGE, 103, 11, Ids::WINDOW_CHALLENGE_CLASSIFICATION},
                        {Ids::WINDOW_DAY_ACTIVITY, 104, 10, Ids::WINDOW_DAY_ACTIVITY}}) {
    player()->Level = c.level;
    windows()->currentAction = 0;
    tap(button(c.action, c.image)->button());
    EXPECT_EQ(windows()->currentAction, c.opens) << c.action << " " << c.level;
    windows()->closeWindow();
  }
  Setting::noticeTitle = "Fair Day";
  player()->Level = 10;
  // The notice's level is 11, so at 10 the tap must not show its title, though the title is set.
  tap(button(Ids::WIDNOW_NOTICE, 30)->button());
  EXPECT_FALSE(shows("Fair Day"));
  player()->Level = 11;
  tap(button(Ids::WIDNOW_NOTICE, 30)->button());
  EXPECT_TRUE(shows("Fair Day"));
  Setting::reset();
}

TEST_F(ActivityTest, TheCountdownShowsTheLargestUnitAndGoesAtZero) {
  enter();
  auto market = make<BlackMarketDB>();
  // Far enough off that the countdown outlasts its building; each case then writes its own end
  // time.
  market->Time = now() + 999999;
  server.push().UpdateBlackMarket(market);
  const auto countdown = screen->add<ActivityTimeCtlButton>(Ids::WINDOW_MARKET_LAYER, 333);
  EventLog events(countdown, {GameEvent::REMOVE_FROM_PARENT});
  settle();
  struct Case {
    int left;
    std::string text;
  };
  // Only the largest unit is shown, rounded down: 86460 seconds read "1d" and the odd minute is
  // dropped. Below an hour it turns to minutes and seconds, so 3599 reads "59:59".
  for (const Case& c : {Case{86400 + 60, "1d"}, {7200, "2h"}, {3599, "59:59"}, {59, "00:59"}}) {
    // Rounded up, so that the time left is not already short of the case's value. At a clock of
    // 100.3 the two hours end at 7301, 7200.7 seconds away; cut down to 100 they would end at
    // 7300, less than two hours away.
    data()->blackMarket()->Time = static_cast<int>(std::ceil(Common::nowSeconds())) + c.left;
    advance(0.05);
    EXPECT_EQ(countdown->timeText(), c.text) << c.left;
  }
  EXPECT_EQ(events.take(), Lines{});
  // The last case left just under 60 seconds, so this passes its end, and the removal must be
  // asked for once.
  advance(60);
  EXPECT_EQ(events.take(), Lines{"remove_from_parent"});
}

// The countdown's glyphs meet edge to edge: its unit stands no further from the number than one
// digit from the next, and a 1 as close to its neighbour as another digit ("12h", not "1 2 h").
// Measured between the columns that the glyphs' light fill holds, six times as large.
TEST_F(ActivityTest, TheCountdownsUnitAndOnesStandAsCloseAsItsOtherDigits) {
  enter();
  auto market = make<BlackMarketDB>();
  market->Time = now() + 999999;
  server.push().UpdateBlackMarket(market);
  // The picture above the digits out of sight, the digits within it.
  const auto countdown =
      screen->add<ActivityTimeCtlButton>({.y = -350}, Ids::WINDOW_MARKET_LAYER, 333);
  countdown->setScale(6);
  settle();
  // Picture pixels to one stage unit, as bounds are in stage units and the bitmap is not.
  const double pixels = stage.picture().height() / stage->height();
  const auto gapsFor = [&](int hours) {
    // Ten minutes over the full hours keep the text steady while the clock moves: 12 hours give
    // 43800 seconds, which still read "12h".
    data()->blackMarket()->Time =
        static_cast<int>(std::ceil(Common::nowSeconds())) + hours * 3600 + 600;
    advance(0.05);
    EXPECT_EQ(countdown->timeText(), std::to_string(hours) + "h");
    const auto text = findAll<ImageNumbers>(countdown);
    // An empty answer fails the size checks below before any gap is read by index.
    if (text.size() != 1) return std::vector<int>{};
    const Rect bounds = text[0]->globalBounds();
    const Bitmap shown = stage.picture();
    const auto isLit = [&](int x) {
      for (int y = std::max(0, static_cast<int>(bounds.y * pixels));
           y < std::min(shown.height(), static_cast<int>(bounds.bottom() * pixels)); ++y) {
        const Rgba pixel = shown.pixel(x, y);
        if (pixel.red > 200 && pixel.green > 190) return true;
      }
      return false;
    };
    // Neighbouring lit columns merge into one run, first to last, so each glyph should give one
    // run.
    std::vector<std::pair<int, int>> runs;
    for (int x = std::max(0, static_cast<int>(bounds.x * pixels));
         x < std::min(shown.width(), static_cast<int>(bounds.right() * pixels)); ++x) {
      if (!isLit(x)) continue;
      if (!runs.empty() && runs.back().second == x - 1) {
        runs.back().second = x;
      } else {
        runs.emplace_back(x, x);
      }
    }
    std::vector<int> gaps;
    // Counted from a run's last column to the next one's first: runs 10 to 20 and 24 to 30 give 4.
    for (std::size_t i = 1; i < runs.size(); ++i)
      gaps.push_back(runs[i].first - runs[i - 1].second);
    return gaps;
  };
  const auto twos = gapsFor(22);
  const auto ones = gapsFor(12);
  // Three glyphs leave two gaps: digit to digit, then digit to unit.
  ASSERT_EQ(twos.size(), 2U);
  ASSERT_EQ(ones.size(), 2U);
  const int digits = twos[0];
  EXPECT_LE(twos[1], digits) << "22h";
  EXPECT_LE(ones[1], digits) << "12h";
  // Three stage units at six times the size are half a unit at the countdown's own.
  EXPECT_NEAR(ones[0], digits, 3 * pixels) << "the 1 of 12h";
}

TEST_F(ActivityTest, TheCountdownBearsEndTimesFromAnyDistance) {
  enter();
  auto market = make<BlackMarketDB>();
  market->Time = INT32_MAX;
  server.push().UpdateBlackMarket(market);
  const auto countdown = screen->add<ActivityTimeCtlButton>(Ids::WINDOW_MARKET_LAYER, 333);
  EventLog events(countdown, {GameEvent::REMOVE_FROM_PARENT});
  settle();
  // The number of days depends on the clock, so only the unit is checked.
  EXPECT_THAT(countdown->timeText(), testing::EndsWith("d"));
  // Taking a present-day clock from this leaves the 32-bit range, so the time left must not be
  // worked out in 32 bits, where it could come out as a long wait.
  data()->blackMarket()->Time = INT32_MIN;
  advance(0.05);
  EXPECT_EQ(events.take(), Lines{"remove_from_parent"});
}

}  // namespace
}  // namespace pelor::test
