/*
 * Drives the sign-in reward window from both ends: pushes from a test server set the counts and
 * events, taps on day cells either show a tip or send a claim, and replies settle that claim. The
 * page does not listen to pushes, so a test pushes first and then opens the window, or opens it
 * again, before it reads cells. Requests wait in the server's queue until a test takes them, which
 * lets the tests act while a claim is unanswered. The clock, the player's counts and the review
 * flag are shared state, set by the fixture and changed by single tests.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "assets/storage/provider/Settings.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "tests/support/model/EventLog.h"
#include "tests/support/ui/TestUi.h"
#include "ui/signin/LoginRewardCell.h"
#include "ui/signin/LoginRewardLayer.h"
#include "ui/signin/LoginRewardPane.h"
#include "ui/signin/LoginRewardTip.h"
#include "ui/signin/PayLoginRewardPaneCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::signin::LoginRewardCell;
using ui::signin::LoginRewardLayer;
using ui::signin::PayLoginRewardPaneCell;

// Of the sample sheet: day 4 gives soul stones of hero 106, day 7 the hero himself, day 5 is
// doubled from VIP 2, day 13 gives item 20000.
constexpr int featuredHero = 101;
// The soul stone that belongs to hero 101, as item 3106 belongs to hero 106; day 4 is expected to
// switch between these two.
constexpr int featuredSoulStone = 3101;

// Noon lies far from both midnights, so the few seconds that a test advances cannot move the date
// to another day or month.
std::int64_t localMillis(int year, int month, int day) {
  return LocalTime{.year = year, .month = month, .day = day, .hour = 12}.toMillis();
}

// One day's entry of a recharge event: iVal1 carries the item and iVal2 how many of it.
Ref<IntInt> dayItem(int item, int count = 1) {
  return record<IntInt>([&](auto& it) { it.iVal1 = item, it.iVal2 = count; });
}

// Holds the steps that the tests share. Days are counted from 1 in its helpers, while the cells
// count their index from 0.
class SignIn : public testing::Test, public TestUi {
 protected:
  // The window class is registered and the clock set before the player enters. December has 31
  // days, so a test that sets no date of its own finds the longest grid. The review flag is static
  // and is cleared here so that the VIP badges can show.
  SignIn() {
    WindowTable::provide<LoginRewardLayer>(WindowIds::WINDOW_LOGINREWARD_LAYER);
    environment.setWallMillis(localMillis(2026, 12, 10));
    Settings::setInReview(false);
    enter();
  }
  // The flag outlives the fixture, and some tests leave it set or could stop early while it is, so
  // it is cleared again for whatever runs next.
  ~SignIn() override { Settings::setInReview(false); }

  // Also used while the window is already open: opening it again is how a test makes the page take
  // up what was pushed, or the time that passed, since the last opening.
  void open() {
    windows()->open(WindowIds::WINDOW_LOGINREWARD_LAYER);
    settle();
  }

  // Needs an open window, since front() of an empty result is undefined. Reopening may build
  // another window, so it is looked up at each call and not kept.
  Ref<LoginRewardLayer> window() const { return findAll<LoginRewardLayer>(frame).front(); }

  // Gives the cells that hold a day, in day order. Those with a negative index stand for no day
  // and are dropped; the sort makes the result independent of the order in which the display tree
  // yields them.
  template <class Cell>
  std::vector<Ref<Cell>> cells() const {
    auto found = findAll<Cell>(frame);
    std::erase_if(found, [](const auto& cell) { return cell->index() < 0; });
    std::ranges::sort(found, {}, [](const auto& cell) { return cell->index(); });
    return found;
  }

  // Looks a day's cell up afresh, so it can be called after the grid was rebuilt; day 6 is the
  // cell of index 5. The result is null if no such cell exists, and most callers use it unchecked,
  // so the day must be on the grid shown.
  template <class Cell>
  Ref<Cell> cellOf(int day) const {
    for (const auto& cell : findAll<Cell>(frame)) {
      if (cell->index() == day - 1) return cell;
    }
    return {};
  }

  /// The reward that a day of the monthly grid shows, as "type:id".
  std::string rewardOf(int day) const {
    // Works the reward out from the cell's item and the soul stone featured at this moment, so the
    // answer follows both the last push and the clock. A day without a reward reads "none" and
    // then fails a comparison as text instead of through a null pointer.
    const auto reward = LoginRewardCell::rewardOf(*cellOf<LoginRewardCell>(day)->item(),
                                                  ui::signin::LoginRewardPane::featuredSoulStone());
    return reward ? std::to_string(reward->Type.value()) + ":" + std::to_string(reward->Arg.value())
                  : "none";
  }

  /// The days of the grid shown, scrolled into view or not.
  int dayCount() const {
    // Counts the entries behind the page's first list and not its cells, as a cell need not exist
    // for each entry.
    return findAll<GameList>(window()->page()).front()->dataProvider().length();
  }

  // Finds the button by its label, and gives null where no such button is in the window.
  Ref<GameButton> rechargeButton() const {
    for (const auto& button : findAll<GameButton>(window())) {
      if (button->label() == "Go recharge") return button;
    }
    return {};
  }

  // Sets up a running event of four days and shows its grid. signIns is how many days are claimed,
  // rechargeDays how many a recharge has earned, and signedToday is 1 once today's claim is made:
  // 3, 4, 0 leaves day 4 ready to claim. Both pushes come before open(), because the tab appears
  // only for a running event and the page would not notice them later.
  void showRechargeTab(int signIns, int rechargeDays, int signedToday) {
    server.push().UpdateRechargeSignInInfo(
        now() - 60, now() + 86400, {dayItem(21), dayItem(22), dayItem(13), dayItem(20000, 2)});
    server.push().UpdateRechargeSignInTimes(signIns, rechargeDays, signedToday);
    open();
    tap(findText("Recharge"));
  }
};

// February is taken from a common and from a leap year, beside a month of 30 and one of 31 days.
// The window is opened again under each date, so the grid must follow the clock and not keep its
// first length.
TEST_F(SignIn, TheGridHasADayForEachDayOfTheDevicesMonth) {
  for (const auto& [year, month, days] :
       {std::tuple{2026, 2, 28}, {2024, 2, 29}, {2026, 4, 30}, {2026, 12, 31}}) {
    environment.setWallMillis(localMillis(year, month, 10));
    open();
    EXPECT_EQ(dayCount(), days) << month;
    EXPECT_TRUE(shows("Days claimed this month:")) << month;
  }
}

// With five days claimed and none today, days 1 to 5 are veiled, day 6 is the one to claim and day
// 7 is still to come. Tapping day 7 explains its reward and sends nothing.
TEST_F(SignIn, TheNextDayClaimsOnceAndTheOthersShowWhatTheyGive) {
  server.push().UpdateSignInInfo(5, 0);
  open();
  for (int day = 1; day <= 5; ++day) EXPECT_TRUE(cellOf<LoginRewardCell>(day)->isVeiled()) << day;
  EXPECT_TRUE(cellOf<LoginRewardCell>(6)->isBright());
  EXPECT_FALSE(cellOf<LoginRewardCell>(6)->isVeiled());
  EXPECT_FALSE(cellOf<LoginRewardCell>(7)->isBright());

  tap(cellOf<LoginRewardCell>(7));
  EXPECT_TRUE(shows("The reward for sign-in day 7 of the month."));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  // Without this the tip would still be on the stage when the claim's own pop-up is looked for.
  PopUpManager::removeAll();
  settle();

  // Created after the window is open, so that it records just the event which the claim raises.
  EventLog signs{data(), {GameEvent::UPDATE_SIGN}};
  // Both taps fall before the reply. take() removes one request from the queue, so the empty queue
  // after it shows that the second tap sent nothing.
  tap(cellOf<LoginRewardCell>(6));
  tap(cellOf<LoginRewardCell>(6));
  auto claim = server.take<request::GetSignInReward>();
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  claim.reply(0, ResourceDB::create(1, 8000));
  settle();
  // No push follows the reply: the client itself raises the count from 5 to 6 and marks today as
  // signed.
  EXPECT_EQ(player()->SignInTimes, 6);
  EXPECT_TRUE(player()->isSignIn);
  EXPECT_TRUE(shows("Days claimed this month: 6. You receive:"));
  EXPECT_EQ(findAll<GetRewardPane>(Global::propUpSp()).size(), 1u);
  EXPECT_EQ(signs.take(), Lines{"update_Sign"});
  EXPECT_TRUE(cellOf<LoginRewardCell>(6)->isVeiled());
  EXPECT_FALSE(cellOf<LoginRewardCell>(6)->isBright());
  EXPECT_TRUE(shows("6"));
}

// The tip is a box of 360 by 150 whatever it shows, and every reward that a day of either grid can
// give (any item or hero of the sheets, the featured hero's soul stones among them, a currency or a
// life stone), with the line of its day, keeps its words within it, as far above its bottom as the
// name stands below its top.
TEST_F(SignIn, EveryTipIsOneBoxThatHoldsItsWords) {
  // Gathers the rewards from the sheets themselves, so that an entry added there is measured too,
  // with no list to keep up here.
  std::vector<Ref<ResourceDB>> rewards;
  for (const auto& item : SheetItemData::getDatas()) {
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, item->ID));
  }
  for (const auto& hero : SheetPartnerInfoData::getDatas()) {
    rewards.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, 1, hero->RoleId));
  }
  for (const auto& life : SheetLifeData::getDatas()) {
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Life, 1, life->ID));
  }
  // Items, heroes and life stones need an id and were added above one by one. The types left are
  // given by an amount alone, and 10000 makes that a five-digit one.
  for (const auto& type : SheetResourceTypeData::getDatas()) {
    if (type->ID == Enums::eResourceType_Item || type->ID == Enums::eResourceType_PARTNER ||
        type->ID == Enums::eResourceType_Life)
      continue;
    rewards.push_back(ResourceDB::create(type->ID, 10000));
  }
  for (const auto& reward : rewards) {
    // Day 31 gives the line of the day its longest number.
    const auto tip = make<ui::signin::LoginRewardTip>(reward, 31, true);
    windows()->toopTip(tip);
    settle();
    // Takes the lowest bottom edge among the labels, in the tip's own coordinates, where y grows
    // downwards. A limit of 130 leaves 20 of the box's 150 free below the words.
    double lowest = 0;
    for (const auto& label : findAll<GameLabel>(tip)) {
      lowest = std::max(lowest, label->boundsIn(*tip).bottom());
    }
    EXPECT_LE(lowest, 130) << reward->name();
    // The first child is the box itself, which must start at the tip's origin and keep its size
    // even when the words are few.
    EXPECT_EQ(tip->childAt(0)->boundsIn(*tip), (Rect{0, 0, 360, 150})) << reward->name();
    // Each round removes its tip, so that the next one is laid out on an empty stage.
    PopUpManager::removeAll();
    settle();
  }
}

// A claimed day's veil darkens its plate, in the plate's shape, and not the rim of the cell around
// it, which the neighbouring cells overlap.
TEST_F(SignIn, AClaimedDaysVeilLiesOverItsPlateInBothGrids) {
  // Generic, because the two grids use different cell classes. A failed ASSERT_TRUE leaves just
  // this lambda and the test goes on; what it prevents is the use of a null cell in the lines
  // below it.
  const auto keepsToItsPlate = [](const auto& cell) {
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isVeiled());
    EXPECT_EQ(cell->veilBounds(), cell->plateBounds());
    // Two empty rectangles would be equal as well, so the plate must also have a real width, and
    // it must end within the cell.
    EXPECT_GT(cell->plateBounds().width, 100);
    EXPECT_LE(cell->plateBounds().right(), cell->width());
    EXPECT_LE(cell->plateBounds().bottom(), cell->height());
  };
  server.push().UpdateSignInInfo(5, 0);
  open();
  keepsToItsPlate(cellOf<LoginRewardCell>(2));
  showRechargeTab(4, 4, 1);
  settle();
  keepsToItsPlate(cellOf<PayLoginRewardPaneCell>(3));
}

// A claimed day's mark, which stands over its plate's edge (the VIP badge, the recharge grid's top
// mark), is darkened as the day is, all of it: the part beyond the plate stayed bright.
TEST_F(SignIn, AClaimedDaysMarkIsDarkenedAllOverInBothGrids) {
  // The plain mean of the three channels, which is enough to compare a pixel with its own darkened
  // self.
  const auto light = [](Rgba pixel) { return (pixel.red + pixel.green + pixel.blue) / 3.0; };
  // The mark's pixels in stage pixels: where the picture with the mark differs from the one
  // without.
  struct Mark {
    // Left and top are inside the box, right and bottom just beyond it, as the loops below read
    // them. Plain numbers stay valid after the cell they were measured on is gone.
    int left, top, right, bottom;
  };
  // Turns the mark's bounds from the cell's coordinates into those of the picture. The stage is
  // 450 units high, so a picture of 900 rows has 2 pixels to a unit, and a corner at y 100 falls
  // on row 200. The mark must be showing when this is called, or its width is 0 and the check
  // fails.
  const auto markOf = [&](const auto& cell) {
    EXPECT_GT(cell->markBounds().width, 0);
    const double pixels = stage.picture().height() / 450.0;
    const Rect bounds = cell->markBounds();
    const Point from = cell->localToGlobal({bounds.x, bounds.y});
    const Point to = cell->localToGlobal({bounds.right(), bounds.bottom()});
    return Mark{static_cast<int>(from.x * pixels), static_cast<int>(from.y * pixels),
                static_cast<int>(to.x * pixels), static_cast<int>(to.y * pixels)};
  };
  // Counts the mark's pixels that the claim left bright, by comparing three pictures of the same
  // place: without the mark, with it, and with the day claimed.
  const auto staysBright = [&](const Mark& mark, const Bitmap& bare, const Bitmap& open,
                               const Bitmap& claimed) {
    int painted = 0;
    int bright = 0;
    // A mark may reach beyond the stage's left or top edge, where the picture has no pixels.
    for (int y = std::max(mark.top, 0); y < mark.bottom; ++y) {
      for (int x = std::max(mark.left, 0); x < mark.right; ++x) {
        // A pixel that is the same with and without the mark does not belong to it, and one darker
        // than 40 has too little light to show whether it was darkened.
        if (open.pixel(x, y) == bare.pixel(x, y) || light(open.pixel(x, y)) < 40) continue;
        ++painted;
        // A pixel counts as darkened when it keeps at most 0.6 of its light, plus 8 of tolerance:
        // one of 200 must fall to 128 or less, one of 40 to 32 or less.
        if (light(claimed.pixel(x, y)) > 0.6 * light(open.pixel(x, y)) + 8) ++bright;
      }
    }
    // A count of 0 bright pixels would prove nothing if the mark had hardly been painted, so more
    // than 100 pixels must have been compared.
    EXPECT_GT(painted, 100);
    return bright;
  };

  // Day 5 of the monthly grid is doubled from VIP 2; the review hides the badge.
  server.push().UpdateSignInInfo(4, 1);
  // Four days claimed and today's claim made: day 5 is neither veiled nor ready to claim, so its
  // picture has no state of its own that could be taken for the badge.
  Settings::setInReview(true);
  open();
  const Bitmap bareDay = stage.picture();
  Settings::setInReview(false);
  open();
  // Measured while the badge shows and before the next push, as the same place is then looked at
  // in the later picture.
  const Mark badge = markOf(cellOf<LoginRewardCell>(5));
  const Bitmap openDay = stage.picture();
  // One more day is claimed while today's flag stays 1, so that day 5 gains its veil and the other
  // days keep their look.
  server.push().UpdateSignInInfo(5, 1);
  open();
  ASSERT_TRUE(cellOf<LoginRewardCell>(5)->isVeiled());
  EXPECT_EQ(staysBright(badge, bareDay, openDay, stage.picture()), 0);

  // Day 4 of the recharge grid gives item 20000, which carries the top mark.
  const auto rechargeDay = [&](int item, int rechargeDays) {
    // Three days are claimed and today's claim is made, so day 4 stays unclaimed. Its item varies,
    // and with it whether the top mark is there.
    server.push().UpdateRechargeSignInInfo(
        now() - 60, now() + 86400, {dayItem(21), dayItem(22), dayItem(13), dayItem(item, 2)});
    server.push().UpdateRechargeSignInTimes(3, rechargeDays, 1);
    open();
    tap(findText("Recharge"));
    settle();
  };
  // Item 21 carries no top mark, so this picture serves as the bare one.
  rechargeDay(21, 3);
  const Bitmap bareMarked = stage.picture();
  rechargeDay(20000, 3);
  const Mark top = markOf(cellOf<PayLoginRewardPaneCell>(4));
  const Bitmap openMarked = stage.picture();
  rechargeDay(20000, 4);
  // The helper pushes three claimed days; this raises them to four, and the window is opened once
  // more to draw day 4 with its veil.
  server.push().UpdateRechargeSignInTimes(4, 4, 1);
  open();
  tap(findText("Recharge"));
  settle();
  ASSERT_TRUE(cellOf<PayLoginRewardPaneCell>(4)->isVeiled());
  EXPECT_EQ(staysBright(top, bareMarked, openMarked, stage.picture()), 0);
}

TEST_F(SignIn, AClaimWaitingAsItsGridIsBuiltAgainIsSentOnceAndItsEndShowsInTheGridShownThen) {
  // What happens between the first tap and the second: the same tab chosen again, a visit to the
  // other tab, or the window closed and opened. Each puts a new grid in place of the one that was
  // tapped.
  enum class Way { SameTab, OtherTab, Reopened, Lost };
  // The last way loses the connection, and the server with it.
  for (const Way way : {Way::SameTab, Way::OtherTab, Way::Reopened, Way::Lost}) {
    SCOPED_TRACE(static_cast<int>(way));
    // The event is there so that the Recharge tab can be visited. The push after it sets the count
    // back to 5 with nothing claimed today, which undoes the round before.
    server.push().UpdateRechargeSignInInfo(now() - 60, now() + 86400, {dayItem(21)});
    server.push().UpdateSignInInfo(5, 0);
    open();
    EventLog signs{data(), {GameEvent::UPDATE_SIGN}};
    tap(cellOf<LoginRewardCell>(6));
    if (way == Way::SameTab) {
      tap(findText("Monthly"));
    } else if (way == Way::OtherTab) {
      tap(findText("Recharge"));
      tap(findText("Monthly"));
    } else {
      window()->close();
      settle();
      open();
    }
    // This cell belongs to the new grid, so the claim under way has to be known outside the cell
    // that sent it.
    tap(cellOf<LoginRewardCell>(6));
    EXPECT_THAT(server.requests(), testing::ElementsAre("GetSignInReward"));
    if (way == Way::Lost) {
      // Closing the connection ends the waiting claim without an answer, so nothing is paid and
      // day 6 must be ready again.
      server.close();
    } else {
      server.take<request::GetSignInReward>().reply(0, ResourceDB::create(1, 8000));
    }
    settle();
    const bool paid = way != Way::Lost;
    EXPECT_EQ(player()->SignInTimes, paid ? 6 : 5);
    EXPECT_EQ(player()->isSignIn, paid);
    EXPECT_EQ(signs.take(), paid ? Lines{"update_Sign"} : Lines{});
    const auto day6 = cellOf<LoginRewardCell>(6);
    EXPECT_EQ(day6->isVeiled(), paid);
    EXPECT_EQ(day6->isBright(), !paid);
    // True in both outcomes: a claimed day can still be tapped for its tip, and a day given back
    // can be claimed again.
    EXPECT_TRUE(day6->touchable());
    EXPECT_TRUE(shows(paid ? "6" : "5"));
    PopUpManager::removeAll();
    settle();
  }
}

// The push that arrives first already includes the claim. If the reply then added one to whatever
// count it found, the result would be 4 instead of 3.
TEST_F(SignIn, NewsOfTheCountBeforeTheAnswerCountsTheClaimOnce) {
  server.push().UpdateSignInInfo(2, 0);
  open();
  tap(cellOf<LoginRewardCell>(3));
  server.push().UpdateSignInInfo(3, 1);
  server.take<request::GetSignInReward>().reply(0, ResourceDB::create(1, 100));
  settle();
  EXPECT_EQ(player()->SignInTimes, 3);
  PopUpManager::removeAll();

  // One day is claimed and two are earned, so day 2 is due. The same order of push and reply must
  // leave this grid's count at 2.
  showRechargeTab(1, 2, 0);
  tap(cellOf<PayLoginRewardPaneCell>(2));
  server.push().UpdateRechargeSignInTimes(2, 2, 1);
  server.take<request::GetRechargeSignInReward>().reply(0, {});
  settle();
  EXPECT_EQ(data()->recharge_SignInTimes(), 2);
}

// Day 6 would be next, but the flag for today is 1, so it is not bright and its tap shows a tip
// like that of any other day.
TEST_F(SignIn, SignedInTodayNoDayClaims) {
  server.push().UpdateSignInInfo(5, 1);
  open();
  EXPECT_FALSE(cellOf<LoginRewardCell>(6)->isBright());
  tap(cellOf<LoginRewardCell>(6));
  EXPECT_TRUE(shows("The reward for sign-in day 6 of the month."));
  PopUpManager::removeAll();
  settle();
  // A claimed day tells its number as well; the first reads right with a count of one.
  tap(cellOf<LoginRewardCell>(1));
  EXPECT_TRUE(shows("The reward for sign-in day 1 of the month."));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

// A reply code of -1 refuses the claim: the count stays at 0, no pop-up appears and the cell stays
// bright. The last take() relies on the second tap having sent a request of its own, so the
// refused one must no longer count as waiting.
TEST_F(SignIn, ARefusalChangesNothingAndTheDayCanBeTappedAgain) {
  server.push().UpdateSignInInfo(0, 0);
  open();
  tap(cellOf<LoginRewardCell>(1));
  server.take<request::GetSignInReward>().reply(-1, nullptr);
  settle();
  EXPECT_EQ(player()->SignInTimes, 0);
  EXPECT_TRUE(cellOf<LoginRewardCell>(1)->isBright());
  EXPECT_TRUE(PopUpManager::popUps().empty());
  tap(cellOf<LoginRewardCell>(1));
  server.take<request::GetSignInReward>();
}

TEST_F(SignIn, AHeroDayRevealsTheHeroAndAReplyWithoutRewardShowsNothing) {
  server.push().UpdateSignInInfo(6, 0);
  open();
  // Empties what the host has shown so far, so that the next reading holds just what the claim
  // brings.
  host->takeShown();
  tap(cellOf<LoginRewardCell>(7));
  server.take<request::GetSignInReward>().reply(0, ResourceDB::create(3, 1, 106));
  settle();
  EXPECT_THAT(host->takeShown(), testing::Contains("hero 106 gained"));

  // Today's flag goes back to 0, otherwise day 8 could not be claimed in the same test.
  server.push().UpdateSignInInfo(7, 0);
  open();
  tap(cellOf<LoginRewardCell>(8));
  // Success without a reward still counts the day, from 7 to 8, but opens no pane and reveals no
  // hero.
  server.take<request::GetSignInReward>().reply(0, nullptr);
  settle();
  EXPECT_EQ(player()->SignInTimes, 8);
  EXPECT_THAT(host->takeShown(), testing::IsEmpty());
  EXPECT_TRUE(PopUpManager::popUps().empty());
}

// Rewards read as type and id: 3 is a hero, 7 an item, and 1 a currency, which has no id and so
// reads 0. Day 2 gives an item that is no soul stone and must keep it.
TEST_F(SignIn, AFeaturedHeroReplacesTheHeroAndSoulStoneDaysWhileItRuns) {
  server.push().UpdateSignInRoleId(now() - 10, now() + 5, featuredHero);
  open();
  EXPECT_EQ(rewardOf(7), "3:101");
  EXPECT_EQ(rewardOf(4), "7:" + std::to_string(featuredSoulStone));
  EXPECT_EQ(rewardOf(2), "7:21");  // not a soul stone
  EXPECT_EQ(rewardOf(1), "1:0");

  // The clock now stands exactly on the end, which still belongs to the run; one second later the
  // sheet's own hero is back. The recharge event differs here, as its end is already outside.
  advance(5);
  open();
  EXPECT_EQ(rewardOf(7), "3:101");
  advance(1);
  open();
  EXPECT_EQ(rewardOf(7), "3:106");
  EXPECT_EQ(rewardOf(4), "7:3106");

  // A hero that the sheets lack features nothing.
  server.push().UpdateSignInRoleId(now() - 10, now() + 60, 999);
  open();
  EXPECT_EQ(rewardOf(7), "3:106");
  EXPECT_EQ(rewardOf(4), "7:3106");
}

// Day 5 has the badge and day 6 has none, which shows that the badge belongs to the doubled day.
// With the flag set, day 5 loses it too.
TEST_F(SignIn, StoreReviewHidesTheVipBadges) {
  open();
  EXPECT_TRUE(cellOf<LoginRewardCell>(5)->hasVipBadge());
  EXPECT_FALSE(cellOf<LoginRewardCell>(6)->hasVipBadge());
  Settings::setInReview(true);
  open();
  EXPECT_FALSE(cellOf<LoginRewardCell>(5)->hasVipBadge());
}

// The start belongs to the event and the end does not: an event that starts now shows its tab,
// while one that ends now, or starts in a second, does not.
TEST_F(SignIn, TheRechargeTabIsThereFromTheEventsStartUntilItsEnd) {
  for (const auto& [start, end, shown] :
       {std::tuple{0, 60, true}, {-60, 1, true}, {-60, 0, false}, {1, 60, false}}) {
    server.push().UpdateRechargeSignInInfo(now() + start, now() + end, {dayItem(21)});
    open();
    EXPECT_EQ(shows("Recharge"), shown) << start << " " << end;
  }
}

TEST_F(SignIn, TheRechargeDayDueGlowsOnlyWhenItCanBeClaimed) {
  struct Case {
    // The counts to push, in the order in which showRechargeTab takes them.
    int signIns, rechargeDays, signedToday;
    // What day 4 and the recharge button must then look like.
    bool glows, veiled, buttonEnabled;
  };
  // First, each earned day is claimed, so day 4 waits for a recharge and the button offers one.
  // Second, a recharge has earned day 4, so it glows and the button is off. Third, day 4 is
  // claimed, so it is veiled and today needs no further recharge.
  for (const Case& c : {Case{3, 3, 0, false, false, true}, Case{3, 4, 0, true, false, false},
                        Case{4, 4, 1, false, true, false}}) {
    showRechargeTab(c.signIns, c.rechargeDays, c.signedToday);
    const auto day4 = cellOf<PayLoginRewardPaneCell>(4);
    ASSERT_TRUE(day4) << c.rechargeDays;
    EXPECT_TRUE(day4->isBright()) << c.signIns << c.rechargeDays;
    EXPECT_EQ(day4->isGlowing(), c.glows) << c.signIns << c.rechargeDays;
    EXPECT_EQ(day4->isVeiled(), c.veiled) << c.signIns << c.rechargeDays;
    EXPECT_TRUE(cellOf<PayLoginRewardPaneCell>(3)->isVeiled());
    EXPECT_EQ(rechargeButton()->isEnabled(), c.buttonEnabled) << c.signIns << c.rechargeDays;
    // The day due that cannot be claimed only shows what it gives.
    if (!c.glows) {
      // The glowing case is left out, as its tap would send a claim.
      tap(day4);
      EXPECT_THAT(server.requests(), testing::IsEmpty()) << c.signIns << c.rechargeDays;
      PopUpManager::removeAll();
      settle();
    }
  }
}

TEST_F(SignIn, TheRechargeTabsMessageBeginsAsASentence) {
  showRechargeTab(3, 4, 0);
  EXPECT_TRUE(shows("Recharge on a day of the event, then claim that day's reward."));
}

TEST_F(SignIn, TheRechargeDayDueClaimsOnce) {
  // The claim's words name the monthly sign-ins and give their count, not the recharge days'.
  server.push().UpdateSignInInfo(7, 1);
  showRechargeTab(3, 4, 0);
  // One cell for each of the event's four entries, although the monthly grid has 31.
  EXPECT_EQ(cells<PayLoginRewardPaneCell>().size(), 4u);
  tap(cellOf<PayLoginRewardPaneCell>(4));
  tap(cellOf<PayLoginRewardPaneCell>(4));
  // Nor from the window opened again while the claim waits.
  window()->close();
  settle();
  open();
  tap(findText("Recharge"));
  tap(cellOf<PayLoginRewardPaneCell>(4));
  // Three taps have reached day 4 by now, the last one in a new window, and a single request must
  // have come of them.
  auto claim = server.take<request::GetRechargeSignInReward>();
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  // The null entry among the rewards must be passed over, and the one pane must still appear.
  claim.reply(0, {ResourceDB::create(7, 2, 20000), nullptr});
  settle();
  EXPECT_EQ(data()->recharge_SignInTimes(), 4);
  EXPECT_EQ(data()->recharge_isSignin(), 1);
  EXPECT_EQ(findAll<GetRewardPane>(Global::propUpSp()).size(), 1u);
  EXPECT_TRUE(shows("Days claimed this month: 7. You receive:"));
  EXPECT_TRUE(cellOf<PayLoginRewardPaneCell>(4)->isVeiled());
  EXPECT_FALSE(cellOf<PayLoginRewardPaneCell>(4)->isGlowing());

  PopUpManager::removeAll();
  settle();
  // A day that only shows what it gives draws the counter again too.
  server.push().UpdateRechargeSignInTimes(5, 5, 1);
  // The push alone leaves the old counter standing; the tap on day 2 below is what draws it again.
  EXPECT_FALSE(shows("5"));
  tap(cellOf<PayLoginRewardPaneCell>(2));
  EXPECT_TRUE(shows("The reward for recharge day 2 of the event."));
  EXPECT_TRUE(shows("5"));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

// The page hears no pushes: a purchase made from "Go recharge" shows once a day is tapped. The
// claim of the day that it brought leaves no recharge to go for today, and the button goes grey.
TEST_F(SignIn, GoRechargeGoesGreyWithTheTapThatClaimsTheDayThePurchaseBrought) {
  showRechargeTab(3, 3, 0);
  ASSERT_TRUE(rechargeButton()->isEnabled());
  // A fourth day is now earned. The button stays enabled, since the page has not looked at the
  // counts again.
  server.push().UpdateRechargeSignInTimes(3, 4, 0);
  settle();
  EXPECT_TRUE(rechargeButton()->isEnabled());
  tap(cellOf<PayLoginRewardPaneCell>(4));
  // Checked before the reply is given: the waiting claim is already enough to turn the button off.
  EXPECT_FALSE(rechargeButton()->isEnabled());
  server.take<request::GetRechargeSignInReward>().reply(0, {ResourceDB::create(7, 2, 20000)});
  settle();
  EXPECT_FALSE(rechargeButton()->isEnabled());
  PopUpManager::removeAll();
  settle();
  // This tap draws the page again after the claim has been paid, and the button must stay off then
  // as well.
  tap(cellOf<PayLoginRewardPaneCell>(2));
  EXPECT_FALSE(rechargeButton()->isEnabled());
}

// The request is taken but not answered, so closing the connection is what ends the claim. The
// count stays at 3 and day 4 glows again, ready for another try.
TEST_F(SignIn, ARechargeClaimLostWithTheConnectionGivesTheDayBack) {
  showRechargeTab(3, 4, 0);
  tap(cellOf<PayLoginRewardPaneCell>(4));
  server.take<request::GetRechargeSignInReward>();
  server.close();
  settle();
  EXPECT_EQ(data()->recharge_SignInTimes(), 3);
  EXPECT_TRUE(cellOf<PayLoginRewardPaneCell>(4)->isGlowing());
  EXPECT_TRUE(cellOf<PayLoginRewardPaneCell>(4)->touchable());
}

// The items stand on both sides of each bound: 20000 and 20100 carry the mark, 19999 and 20101 do
// not. The expected list relies on cells() giving the days in order.
TEST_F(SignIn, OnlyTheRechargeRangeCarriesTheTopMark) {
  server.push().UpdateRechargeSignInInfo(
      now() - 60, now() + 60, {dayItem(19999), dayItem(20000), dayItem(20100), dayItem(20101)});
  open();
  tap(findText("Recharge"));
  std::vector<bool> marks;
  for (const auto& cell : cells<PayLoginRewardPaneCell>()) marks.push_back(cell->hasTopMark());
  EXPECT_THAT(marks, testing::ElementsAre(false, true, true, false));
}

// An event of 35 entries meets a February of 28 days, and the grid stops at 28. The null entry
// lies within the part shown, so building the page must cope with a day that has no item.
TEST_F(SignIn, AnEventOfMoreDaysThanTheMonthShowsTheMonthsDays) {
  environment.setWallMillis(localMillis(2026, 2, 10));
  RecordList<IntInt> items(35, dayItem(21));
  items[3] = nullptr;
  server.push().UpdateRechargeSignInInfo(now() - 60, now() + 60, items);
  open();
  tap(findText("Recharge"));
  EXPECT_EQ(dayCount(), 28);
}

}  // namespace
}  // namespace pelor::test
