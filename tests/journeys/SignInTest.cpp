/*
 * Plays the login rewards as a player meets them: the month's calendar with its recharge tab, the
 * online reward that counts down, and the seven-day reward. The tests enter the game, put the
 * sandbox into a chosen state with `act`, wait until the client's model or a hall button reflects
 * it, and then open windows and claim by taps. What the cells on the stage show is checked beside
 * the counters in the model. Answers come later than taps, so a step that rests on one waits for
 * it first; the fixture's finders search the stage anew at each call and can be polled.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/signin/LoginRewardCell.h"
#include "ui/signin/LoginRewardLayer.h"
#include "ui/signin/LoginRewardTip.h"
#include "ui/signin/OnlineRewardCell.h"
#include "ui/signin/OnlineRewardLayer.h"
#include "ui/signin/PayLoginRewardPaneCell.h"
#include "ui/signin/SevenLoginRewardCell.h"
#include "ui/signin/SevenLoginRewardLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::test {
namespace {

using ui::signin::LoginRewardCell;
using ui::signin::PayLoginRewardPaneCell;

// The scene id that the way to the keeper must reach; the next two are targets for walkToNpc,
// harbourRoad being the one that leads here from another scene.
constexpr int lanternport = 2001;
constexpr int harbourRoad = 6;
constexpr int hourglassKeeper = 25;
constexpr int corra = 113;

class SignIn : public testing::Test, public Journey {
 protected:
  // Gives the first match on the stage, or null, so a wait can poll it both for a window's coming
  // and for its going.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  // Null while the hall has no button for that window, which is why the tests wait for it before
  // they read its state.
  Ref<ui::hall::ActivityButton> hallButton(int windowId) const {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == windowId) return button;
    }
    return {};
  }

  // Days count from 1 and cells from 0: day 6 is the cell with index 5. Null until the window has
  // built that cell.
  template <class Cell>
  Ref<Cell> dayCell(int day) const {
    for (const auto& cell : findAll<Cell>(stage.get())) {
      if (cell->index() == day - 1) return cell;
    }
    return {};
  }

  /// Closes the rewards pop-up by its button.
  void closeRewards() {
    tap("OK");
    // Without this wait the next tap could still meet the pop-up instead of the window beneath.
    waitUntil([&] { return shown<GetRewardPane>() == nullptr; });
  }

  /// Closes the tooltip by a tap beside it.
  void closeTooltip() {
    stage.tap(Point{4, 4});
    waitUntil([&] { return shown<ui::signin::LoginRewardTip>() == nullptr; });
  }

  // Null while there is no director, so it can be polled during the entry.
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  // Ends with the online reward's window open. It works from either scene: a second visit that
  // starts in lanternport skips the first leg.
  void visitTheHourglassKeeper() {
    // A walk needs the scene, the player's figure in it and the scene's place on the stage, and
    // these need not come together.
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
    if (hall()->hallsceneId() != lanternport) {
      EXPECT_TRUE(walkToNpc(*this, harbourRoad));
      // The walk can end before the scene has changed; the keeper is sought only once the new
      // scene is there.
      waitUntil([&] { return hall()->hallsceneId() == lanternport; });
      wait(1);
    }
    EXPECT_TRUE(walkToNpc(*this, hourglassKeeper));
    waitUntil([&] { return shown<ui::signin::OnlineRewardLayer>() != nullptr; });
    wait(0.5);
  }
};

TEST_F(SignIn, TheNextDayIsClaimedOnceAndTheRechargeDayAfterARecharge) {
  enterAsNewcomer();
  sandbox.game->act("signin.month", {"5", "0"});
  // Five days are signed, so day 6 is the one due. The model is awaited first, then the button,
  // then its mark, since the mark can be read only from a button that exists.
  waitUntil([&] { return player()->SignInTimes == 5; });
  waitUntil([&] { return hallButton(WindowIds::WINDOW_LOGINREWARD_LAYER) != nullptr; });
  waitUntil([&] { return hallButton(WindowIds::WINDOW_LOGINREWARD_LAYER)->hasTalent(); });

  tapPicture("hall/331");
  waitUntil([&] { return dayCell<LoginRewardCell>(6) != nullptr; });
  wait(0.5);
  // Bright is the day that can be claimed now, veiled a day already taken.
  EXPECT_TRUE(dayCell<LoginRewardCell>(6)->isBright());
  EXPECT_TRUE(dayCell<LoginRewardCell>(5)->isVeiled());

  tap(dayCell<LoginRewardCell>(6));
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  EXPECT_EQ(player()->SignInTimes, 6);
  // The screen beneath a pop-up is shown as a still picture until it closes.
  closeRewards();
  EXPECT_TRUE(dayCell<LoginRewardCell>(6)->isVeiled());

  // Day 6 is taken and day 7 not yet due, so a tap on either only explains the reward; the count
  // must still be 6 afterwards.
  for (const int day : {6, 7}) {
    tap(dayCell<LoginRewardCell>(day));
    waitUntil([&] { return shown<ui::signin::LoginRewardTip>() != nullptr; });
    EXPECT_TRUE(shows("The reward for sign-in day " + std::to_string(day) + " of the month."));
    closeTooltip();
  }
  EXPECT_EQ(player()->SignInTimes, 6);

  // A recharge sign-in with a recharge more than rewards taken: its day 4 is due. The window
  // decides on its tabs when it opens.
  sandbox.game->act("signin.recharge", {"3", "4", "0"});
  // The model must know of the due reward before the window is opened again, or the window would
  // decide on its tabs without it.
  waitUntil([&] { return Global::dataMgr()->canGetRewardRechargeSignIn(); });
  tap(shown<ui::signin::LoginRewardLayer>()->windowClose());
  waitUntil([&] { return hallButton(WindowIds::WINDOW_LOGINREWARD_LAYER) != nullptr; });
  // The mark follows the month's sign-in alone: day 6 is taken, so it is off although a recharge
  // reward is due.
  EXPECT_FALSE(hallButton(WindowIds::WINDOW_LOGINREWARD_LAYER)->hasTalent());
  tapPicture("hall/331");
  waitFor("Recharge");
  tap("Recharge");
  waitUntil([&] { return dayCell<PayLoginRewardPaneCell>(4) != nullptr; });
  wait(0.5);
  EXPECT_TRUE(dayCell<PayLoginRewardPaneCell>(4)->isGlowing());
  tap(dayCell<PayLoginRewardPaneCell>(4));
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  // Three were taken before, and this claim makes four.
  EXPECT_EQ(Global::dataMgr()->recharge_SignInTimes(), 4);
  closeRewards();
  EXPECT_TRUE(dayCell<PayLoginRewardPaneCell>(4)->isVeiled());
}

TEST_F(SignIn, TheOnlineRewardCountsDownAndIsClaimedFromTheHourglassKeeper) {
  enterAsNewcomer();
  visitTheHourglassKeeper();
  EXPECT_TRUE(shows("This reward"));
  EXPECT_TRUE(shows("Next reward"));
  // Read before the claim, because the claim moves the id on by one.
  const int step = Global::activityMgr()->OnlineRewardId();
  // The first step is due a minute after the entry, which the walk may have taken.
  waitFor("Claim");
  tap("Claim");
  // A successful claim closes the window by itself, so the second part has to visit the keeper
  // again.
  waitUntil([&] { return shown<ui::signin::OnlineRewardLayer>() == nullptr; });
  EXPECT_EQ(Global::activityMgr()->OnlineRewardId(), step + 1);
  EXPECT_TRUE(shows("You gain"));

  // The third step, due in a minute and a half, counts down beside the fourth.
  visitTheHourglassKeeper();
  sandbox.game->act("online.step", {"3", "90"});
  waitUntil([&] { return Global::activityMgr()->OnlineRewardId() == 3; });
  wait(0.2);
  // 90 seconds read 01:30, and 01:29 if a second has gone by since the step was set.
  EXPECT_TRUE(shows("Time left: 01:30") || shows("Time left: 01:29"));
  auto cells = findAll<ui::signin::OnlineRewardCell>(stage.get());
  // Sorted from left to right, the step at hand is cells[0] and the one after it cells[1],
  // whatever order the stage holds them in.
  std::ranges::sort(cells, {}, [](const auto& cell) { return cell->x(); });
  ASSERT_EQ(cells.size(), 2u);
  const auto next = refCast<ResourceDB>(findAll<TriggeredIcon>(cells[1]).at(0)->data());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Arg, 13);

  // Due now, and its answer held back while the player leaves for another window: the answer
  // leaves that window open.
  sandbox.game->act("online.step", {"3", "0"});
  waitFor("Claim");
  // Three seconds leave time to close this window and open another before the claim is answered.
  // The delay is set only after "Claim" shows, so that it does not hold back the step's own
  // change.
  sandbox.game->delayMillis = 3000;
  tap("Claim");
  tap(shown<ui::signin::OnlineRewardLayer>()->windowClose());
  waitUntil([&] { return shown<ui::signin::OnlineRewardLayer>() == nullptr; });
  tapPicture("hall/331");
  waitUntil([&] { return shown<ui::signin::LoginRewardLayer>() != nullptr; });
  // The id moves to 4 only with the delayed answer, so from here on the answer has come while the
  // other window was open.
  waitUntil([&] { return Global::activityMgr()->OnlineRewardId() == 4; });
  sandbox.game->delayMillis = 0;
  // One more second gives a wrongful closing time to show.
  wait(1);
  EXPECT_TRUE(shown<ui::signin::LoginRewardLayer>() != nullptr);
}

TEST_F(SignIn, TheSevenDayRewardIsClaimedOnceAndTheNextDayBringsTheNext) {
  enterAsVeteran();
  waitUntil([&] { return hallButton(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER) != nullptr; });
  // Two days taken, today's not yet, and five days to run, today's among them: the days left are
  // the days on which a reward can still be claimed.
  sandbox.game->act("login.days", {"2", "0", "5"});
  // Two days taken make the third the next to claim.
  waitUntil([&] { return Global::dataMgr()->sevenLoginGetDay() == 3; });
  tapPicture("hall/334");
  waitUntil([&] { return shown<ui::signin::SevenLoginRewardLayer>() != nullptr; });
  wait(0.5);
  const int today = 3;
  const auto cellOf = [&](int day) {
    for (const auto& cell : findAll<ui::signin::SevenLoginRewardCell>(stage.get())) {
      if (cell->day() == day) return cell;
    }
    // The lambda declares no return type, so both returns must deduce the same one; a bare {}
    // would not compile here.
    return Ref<ui::signin::SevenLoginRewardCell>{};
  };
  EXPECT_TRUE(cellOf(1)->isTaken());
  EXPECT_TRUE(cellOf(2)->isTaken());
  EXPECT_TRUE(cellOf(today)->isToday());
  EXPECT_FALSE(cellOf(today)->isTaken());
  EXPECT_TRUE(shows("Time left: 5d")) << testing::PrintToString(visibleTexts());
  // The same button is read again after the claim and after the day's turn, so the window stays
  // open to the end of the test.
  const auto button = findAll<GameButton>(shown<ui::signin::SevenLoginRewardLayer>()).at(0);
  EXPECT_TRUE(button->isEnabled());

  tap(button);
  // The second tap follows before any answer is awaited; the two together must bring one reward.
  tap(button);
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  EXPECT_TRUE(shows("Your reward for today's login:"));
  closeRewards();
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(cellOf(today)->isTaken());

  // The open window has to follow the new day by itself: its button wakes and day 4 becomes today.
  sandbox.game->advance(std::chrono::hours(24));
  waitUntil([&] { return button->isEnabled(); });
  EXPECT_TRUE(cellOf(today + 1)->isToday());
}

// Day 7 brings a hero: he is revealed as he joins, over the rewards pop-up that names the day's
// reward, which stays for the player to close after him.
TEST_F(SignIn, TheSeventhDaysHeroIsRevealedAsHeJoins) {
  enterAsNewcomer();
  waitUntil([&] { return hallButton(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER) != nullptr; });
  sandbox.game->act("login.days", {"6", "0"});
  waitUntil([&] { return Global::dataMgr()->sevenLoginGetDay() == 7; });
  // If she were already there, finding the hero after the claim would prove nothing.
  ASSERT_FALSE(Global::roleMgr()->getRoleById(corra));
  tapPicture("hall/334");
  waitUntil([&] { return shown<ui::signin::SevenLoginRewardLayer>() != nullptr; });
  wait(0.5);
  tap(findAll<GameButton>(shown<ui::signin::SevenLoginRewardLayer>()).at(0));
  waitUntil([&] { return shown<PartnerRewardEffect>() != nullptr; });
  EXPECT_TRUE(Global::roleMgr()->getRoleById(corra));
  EXPECT_TRUE(shown<GetRewardPane>() != nullptr);
  // The effect appears before its button does, so the button is awaited separately.
  waitUntil([&] { return !findAll<GameButton>(shown<PartnerRewardEffect>()).empty(); });
  tap(findAll<GameButton>(shown<PartnerRewardEffect>()).at(0));
  waitUntil([&] { return shown<PartnerRewardEffect>() == nullptr; });
  EXPECT_TRUE(shows("Your reward for today's login:"));
  closeRewards();
}

}  // namespace
}  // namespace pelor::test
