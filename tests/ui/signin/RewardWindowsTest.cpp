/*
 * Tests the windows for the online reward and the seven-day login reward, from the server's news
 * to the claim and its answer. The tests push the state first and then open the window, since the
 * cells are filled from what the model holds. A claim is taken from the test server and answered,
 * refused, delayed or lost, and the button's state tells whether the player may claim again.
 * Countdowns run on the test's clock through advance().
 */
#include <gmock/gmock.h>

#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/signin/OnlineRewardCell.h"
#include "ui/signin/OnlineRewardLayer.h"
#include "ui/signin/SevenLoginRewardCell.h"
#include "ui/signin/SevenLoginRewardLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::signin::OnlineRewardCell;
using ui::signin::SevenLoginRewardCell;

class RewardWindows : public testing::Test, public TestUi {
 protected:
  RewardWindows() {
    WindowTable::provide<ui::signin::OnlineRewardLayer>(WindowIds::WINDOW_ONLINEREWARD_LAYER);
    WindowTable::provide<ui::signin::SevenLoginRewardLayer>(
        WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
    enter();
  }

  void open(int id) {
    windows()->open(id);
    host->currentWindow = id;
    settle();
  }

  /// The cells from left to right, as "title:step icon's count" for those that show a reward.
  std::vector<Ref<OnlineRewardCell>> onlineCells() const {
    // Sorted by position, because the order in which the cells are found need not be the order on
    // screen, and the tests tell them apart as left and right.
    auto cells = findAll<OnlineRewardCell>(frame);
    std::ranges::sort(cells, {}, [](const auto& cell) { return cell->x(); });
    return cells;
  }

  // Returns the first button found below the root, or null where there is none.
  static Ref<GameButton> buttonIn(const Ref<DisplayObject>& root) {
    const auto buttons = findAll<GameButton>(root);
    return buttons.empty() ? nullptr : buttons.front();
  }

  // A button that exists but is hidden counts as not shown.
  static bool showsButton(const Ref<DisplayObject>& root) {
    const auto button = buttonIn(root);
    return button && button->visible();
  }

  // The cell must hold at least one icon, as the first is read without a check; an icon without
  // data means that there is no reward.
  static bool hasReward(const Ref<DisplayObject>& cell) {
    return findAll<TriggeredIcon>(cell).front()->data() != nullptr;
  }

  // Days count from 1, and a day without a cell gives null.
  Ref<SevenLoginRewardCell> dayCell(int day) const {
    for (const auto& cell : findAll<SevenLoginRewardCell>(frame)) {
      if (cell->day() == day) return cell;
    }
    return {};
  }
};

TEST_F(RewardWindows, TheCurrentStepCountsDownBesideTheNextAndThenOffersItsClaim) {
  // Step 3 is due in 90 seconds, which the countdown shows as 01:30.
  server.push().UpdateOnlineReward(3, now() + 90);
  open(WindowIds::WINDOW_ONLINEREWARD_LAYER);
  auto cells = onlineCells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(textsWithin(cells[0]).front(), "This reward");
  EXPECT_TRUE(shows("Time left: 01:30"));
  EXPECT_FALSE(showsButton(cells[0]));
  EXPECT_EQ(textsWithin(cells[1]).front(), "Next reward");
  EXPECT_FALSE(showsButton(cells[1]));

  // News that arrives while the countdown runs leaves one countdown running.
  server.push().UpdateOnlineReward(3, now() + 60);
  // Of the 60 seconds in the second push 29.5 are left, shown as 00:29. A countdown still running
  // from the first push would stand near a minute.
  advance(30.5);
  EXPECT_TRUE(shows("Time left: 00:29"));
  // 60.5 seconds have now passed since the second push, so the countdown gives way to the button.
  advance(30);
  EXPECT_FALSE(shows("Time left:"));
  EXPECT_TRUE(showsButton(cells[0]));

  tap(buttonIn(cells[0]));
  tap(buttonIn(cells[0]));
  auto claim = server.take<request::GetOnlineReward>();
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  // Empties what the host has collected, so the check below sees only what the claim's answer
  // brings.
  host->takeShown();
  // The reply names the next step and its time as well, and a successful claim closes the window.
  claim.reply(0, 4, now() + 1800);
  settle();
  EXPECT_THAT(host->takeShown(), testing::Contains("close window"));
}

TEST_F(RewardWindows, TheLastStepStandsOnTheRightBesideTheOneBefore) {
  // At step 5 no next reward follows, so the left cell shows the step before and the right one the
  // current step. Its time is already reached, so the button shows at once.
  server.push().UpdateOnlineReward(5, now());
  open(WindowIds::WINDOW_ONLINEREWARD_LAYER);
  const auto cells = onlineCells();
  EXPECT_EQ(textsWithin(cells[0]).front(), "Last claimed");
  EXPECT_FALSE(showsButton(cells[0]));
  EXPECT_EQ(textsWithin(cells[1]).front(), "Last reward");
  EXPECT_TRUE(showsButton(cells[1]));
}

TEST_F(RewardWindows, AStepThatTheSheetLacksOffersNoClaim) {
  // Before the first news the step is -1; after the last one the server may name 0.
  for (const int step : {-1, 0}) {
    // The case of -1 has to run first: it depends on no push having arrived yet.
    if (step == 0) server.push().UpdateOnlineReward(0, 0);
    open(WindowIds::WINDOW_ONLINEREWARD_LAYER);
    const auto cells = onlineCells();
    EXPECT_FALSE(hasReward(cells[0])) << step;
    EXPECT_FALSE(showsButton(cells[0])) << step;
    EXPECT_FALSE(shows("Time left:")) << step;
  }
}

TEST_F(RewardWindows, ARefusedOnlineClaimGivesTheButtonBackAndLeavesTheWindow) {
  server.push().UpdateOnlineReward(1, now());
  open(WindowIds::WINDOW_ONLINEREWARD_LAYER);
  const auto cell = onlineCells()[0];
  tap(buttonIn(cell));
  // The button is off while the claim is unanswered, which stops a second request.
  EXPECT_FALSE(buttonIn(cell)->isEnabled());
  host->takeShown();
  server.take<request::GetOnlineReward>().reply(-4, 1, now());
  settle();
  EXPECT_TRUE(buttonIn(cell)->isEnabled());
  // The refusal leaves no trace at the host, neither a closed window nor a message.
  EXPECT_THAT(host->takeShown(), testing::IsEmpty());
}

TEST_F(RewardWindows, SevenDaysMarkThePastAndTodayAndClaimOnce) {
  // The second value counts the days that are over: with 2, days 1 and 2 are marked as taken and
  // day 3 is today. The 0 after it says that today's reward is still unclaimed.
  server.push().UpdateLoginRewardInfo(now() + 3 * 86400, 2, 0);
  open(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
  EXPECT_TRUE(shows("Time left: 3d"));
  EXPECT_TRUE(dayCell(1)->isTaken());
  EXPECT_TRUE(dayCell(2)->isTaken());
  EXPECT_TRUE(dayCell(3)->isToday());
  EXPECT_FALSE(dayCell(3)->isTaken());
  EXPECT_FALSE(dayCell(4)->isTaken());
  const auto button = buttonIn(findAll<ui::signin::SevenLoginRewardLayer>(frame).front());
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->isEnabled());

  tap(button);
  // The second tap comes before the answer and must not send another claim.
  tap(button);
  auto claim = server.take<request::GetLoginReward>();
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  claim.reply(0);
  settle();
  // The reply alone marks the day, without a new push from the server.
  EXPECT_TRUE(dayCell(3)->isTaken());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(host->lastRewards.size(), 1u);

  // The next day moves today on and gives the button back.
  server.push().UpdateLoginRewardInfo(now() + 2 * 86400, 3, 0);
  settle();
  EXPECT_TRUE(dayCell(4)->isToday());
  EXPECT_FALSE(dayCell(4)->isTaken());
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(RewardWindows, ALoginClaimRefusedOrLostGivesTheButtonBack) {
  // A refusal, then the claim lost with the connection (last, as the server is gone then).
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused);
    // With no day over, day 1 is today, and it has to stay unclaimed after both failures.
    server.push().UpdateLoginRewardInfo(now() + 86400, 0, 0);
    open(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
    const auto button = buttonIn(findAll<ui::signin::SevenLoginRewardLayer>(frame).front());
    tap(button);
    EXPECT_FALSE(button->isEnabled());
    if (refused) {
      server.take<request::GetLoginReward>().reply(-2);
    } else {
      // The request is taken but never answered, so only the closing connection can end the wait
      // and free the button.
      server.take<request::GetLoginReward>();
      server.close();
    }
    settle();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(dayCell(1)->isTaken());
  }
}

TEST_F(RewardWindows, ALoginClaimAnsweredAfterTheDayChangedGivesTheDayClaimedAndLeavesTheNew) {
  // The two days give different items, so the reward shown tells which day the answer was counted
  // for.
  sheets.add<SheetLoginRewardData>({{.ID = 3, .ResType = 7, .ResId = 21, .ResNum = 3},
                                    {.ID = 4, .ResType = 7, .ResId = 22, .ResNum = 4}});
  server.push().UpdateLoginRewardInfo(now() + 3 * 86400, 2, 0);
  open(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
  const auto button = buttonIn(findAll<ui::signin::SevenLoginRewardLayer>(frame).front());
  tap(button);
  auto claim = server.take<request::GetLoginReward>();
  // The day changes between the claim and its answer: day 3 was asked for, and today is now day 4.
  server.push().UpdateLoginRewardInfo(now() + 2 * 86400, 3, 0);
  claim.reply(0);
  settle();
  ASSERT_EQ(host->lastRewards.size(), 1u);
  // Item 21 belongs to day 3, the day claimed; reading the sheet by the current day would give 22.
  EXPECT_EQ(host->lastRewards[0]->Arg, 21);
  // The late answer must not mark day 4 as claimed, or the player would lose that day's reward.
  EXPECT_EQ(data()->sevenLoginGetState(), 0);
  EXPECT_TRUE(dayCell(4)->isToday());
  EXPECT_FALSE(dayCell(4)->isTaken());
  EXPECT_TRUE(button->isEnabled());
}

// The seven days end as a day begins, so the days left are the days on which a reward can still
// be claimed, today's among them: on the first of the seven, six days and eighteen hours read 7d.
TEST_F(RewardWindows, DaysLeftCountABegunDayAsWhole) {
  // The cases stand around a full day of 86400 seconds: exactly one day still reads 1d, and one
  // second more begins the second day and reads 2d.
  for (const auto& [ahead, text] : {std::pair{1, "Time left: 1d"},
                                    {86400, "Time left: 1d"},
                                    {86401, "Time left: 2d"},
                                    {6 * 86400 + 18 * 3600, "Time left: 7d"}}) {
    server.push().UpdateLoginRewardInfo(now() + ahead, 0, 0);
    open(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
    EXPECT_TRUE(shows(text)) << ahead;
  }
}

}  // namespace
}  // namespace pelor::test
