/*
 * Checks the first-purchase gift, the hall button that announces it, and the pop-up that sells and
 * rewards two goods. The gift sits in the frame while the VIP window pops up over it, so the tests
 * ask about the two separately: windowShown() for the frame, vipWindow() for the pop-up. Many of
 * them open windows in a certain order, let a credit or a tap bring up the gift, then close it and
 * check which windows come back. Purchase states come from the player record before enter() or
 * from server pushes afterwards, and claims are answered by hand through server.take().
 */
#include <gmock/gmock.h>

#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/IntInt.h"
#include "tests/ui/recharge/RechargeFixture.h"
#include "ui/recharge/CreateRewards.h"
#include "ui/recharge/RechargeGoods.h"
#include "ui/recharge/RechargeReward.h"
#include "ui/recharge/RewardIcon.h"
#include "ui/recharge/VipHallButton.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::recharge::CreateRewards;
using ui::recharge::FirstRechargeLayer;
using ui::recharge::RechargeReward;
using ui::recharge::RewardIcon;
using ui::recharge::VipHallButton;

// The pop-up reads the value as the state of the goods: 1 can be claimed, 2 is claimed already,
// and an unknown value such as 7 still offers the purchase.
Ref<IntInt> state(int goodsId, int value) {
  return record<IntInt>([&](auto& s) { s.iVal1 = goodsId, s.iVal2 = value; });
}

// Unlike a fixture that enters in its constructor, this one leaves enter() to each test, because
// some must first prepare the player or add sheets and texts.
class Gifts : public testing::Test, public RechargeFixture {
 protected:
  Ref<VipHallButton> hallButton() {
    const auto button = screen->add<VipHallButton>({.x = 20, .y = 60});
    settle();
    return button;
  }

  // The frame has to be asked first: currentAction keeps the id of the last window opened even
  // after it has closed, so on its own it would report a window that is gone.
  int windowShown() const { return frame->window() ? windows()->currentAction : 0; }
};

TEST_F(Gifts, TheHallButtonFollowsTheGiftAndOpensItOnTheFirstCredit) {
  enter();
  const auto button = hallButton();
  EXPECT_TRUE(button->showsFirstRecharge());
  EXPECT_FALSE(button->hasRedDot());

  // State 1 means the gift can be claimed. The change arrives while the button is already on the
  // screen, and that opens the gift without a tap.
  server.push().UpdateFirstRechargeInfo(1);
  settle();
  EXPECT_TRUE(button->hasRedDot());
  EXPECT_EQ(windowShown(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);

  // State -1 ends the gift: the button drops its picture and red dot and turns plain until an
  // offer is pushed.
  server.push().UpdateFirstRechargeInfo(-1);
  settle();
  EXPECT_FALSE(button->showsFirstRecharge());
  EXPECT_FALSE(button->hasRedDot());
  EXPECT_TRUE(button->showsPlain());
  pushOffer(4);
  EXPECT_TRUE(button->showsOffer());
  windows()->closeWindow();
  settle();
  // With the gift gone, the same button leads to the VIP window.
  tap(button);
  EXPECT_TRUE(vipWindow());
}

// The purchase is made in the VIP window, which would cover the gift.
TEST_F(Gifts, TheFirstCreditInTheVipWindowPutsTheGiftInItsPlaceAndLeadsBack) {
  enter();
  const auto button = hallButton();
  windows()->open(WindowIds::WINDOW_VIP_LAYER);
  settle();
  ASSERT_TRUE(vipWindow());

  server.push().UpdateFirstRechargeInfo(1);
  settle();
  // The VIP window has to be closed and not merely covered, since it pops up above the frame and
  // would hide the gift.
  EXPECT_FALSE(vipWindow());
  EXPECT_EQ(windowShown(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
  const auto layer = findAll<FirstRechargeLayer>(frame);
  ASSERT_EQ(layer.size(), 1u);
  layer[0]->close();
  settle();
  EXPECT_TRUE(vipWindow());
}

/// The events window, from which a pane's "Buy gold" pops the VIP window up over it.
class Events : public GameWindows {
 public:
  // The window has no content: the tests only need something that can be opened under the events
  // id and returned to.
  Events() : GameWindows(800, 450) {}
};

// Bought from a window beneath the VIP window, the gift leads back through the VIP window to it,
// whether it came with the credit or from the VIP window's banner.
TEST_F(Gifts, TheGiftInThePlaceOfTheVipWindowLeadsBackToTheWindowItStoodOver) {
  constexpr int events = WindowIds::WINDOW_WONDERFULACTIVITY_LAYER;
  WindowTable::provide<Events>(events);
  enter();
  const auto button = hallButton();
  // The credited round must come first, while the gift is still uncredited, so that its push is a
  // real change. The state it leaves behind stays for the banner round.
  for (const bool credited : {true, false}) {
    SCOPED_TRACE(credited ? "credited" : "banner");
    // The argument 3 is there to be checked on the way back: the events window must return with it
    // and not just under its id.
    windows()->open(events, 3);
    windows()->open(WindowIds::WINDOW_VIP_LAYER);
    settle();
    if (credited) {
      server.push().UpdateFirstRechargeInfo(1);
    } else {
      tap(findText(Lang::FreeGet()));
    }
    settle();
    ASSERT_EQ(windowShown(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
    EXPECT_FALSE(vipWindow());

    findAll<FirstRechargeLayer>(frame).at(0)->close();
    settle();
    ASSERT_TRUE(vipWindow());
    // The events window is back in the frame at the same time as the VIP window, which stands over
    // it and is no part of the frame.
    EXPECT_EQ(windowShown(), events);
    EXPECT_EQ(windows()->currentActionArg.tryAs<int>(), std::optional(3));
    // Closing the VIP window must uncover the events window and not bring the gift back, so the
    // way back is used up once.
    tap(vipWindow()->closeButton());
    settle();
    EXPECT_FALSE(vipWindow());
    EXPECT_EQ(windowShown(), events);
    windows()->closeWindow();
    settle();
  }
}

// The way back holds only the window on show, not one closed before the VIP window popped up over
// the town, whose id the window manager keeps as the last opened.
TEST_F(Gifts, TheGiftLeadsBackOnlyToAWindowStillOnShow) {
  constexpr int events = WindowIds::WINDOW_WONDERFULACTIVITY_LAYER;
  WindowTable::provide<Events>(events);
  enter();
  const auto button = hallButton();
  for (const bool credited : {true, false}) {
    SCOPED_TRACE(credited ? "credited" : "banner");
    windows()->open(events, 3);
    settle();
    // The frame is empty from here on, but currentAction still names the events window. A way back
    // built from that id alone would reopen a window the player had closed.
    windows()->closeWindow();
    settle();
    windows()->open(WindowIds::WINDOW_VIP_LAYER);
    settle();
    if (credited) {
      server.push().UpdateFirstRechargeInfo(1);
    } else {
      tap(findText(Lang::FreeGet()));
    }
    settle();
    ASSERT_EQ(windowShown(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
    findAll<FirstRechargeLayer>(frame).at(0)->close();
    settle();
    ASSERT_TRUE(vipWindow());
    EXPECT_FALSE(frame->window()) << "the events window was closed before";
    tap(vipWindow()->closeButton());
    settle();
  }
}

// With no VIP window up, the credit puts the gift in the place of the window on show, which it
// leads back to; a gift on show already stays as it is, turned to the claim, with its own way back.
TEST_F(Gifts, TheFirstCreditWithoutTheVipWindowLeadsBackToTheWindowOnShow) {
  constexpr int events = WindowIds::WINDOW_WONDERFULACTIVITY_LAYER;
  WindowTable::provide<Events>(events);
  enter();
  const auto button = hallButton();
  for (const bool giftShown : {false, true}) {
    SCOPED_TRACE(giftShown ? "gift on show" : "events on show");
    // Sets the state back to 0 so that the push of 1 below is a change in the second round too.
    server.push().UpdateFirstRechargeInfo(0);
    if (giftShown) {
      // The last argument is the way back: closing this gift opens the VIP window.
      windows()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER, {}, {{WindowIds::WINDOW_VIP_LAYER}});
    } else {
      windows()->open(events, 3);
    }
    settle();
    // Kept to show that a gift already open stays the same object when the credit comes, instead
    // of being made again. In the events round the list is empty and is not read.
    const auto before = findAll<FirstRechargeLayer>(frame);

    server.push().UpdateFirstRechargeInfo(1);
    settle();
    ASSERT_EQ(windowShown(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
    const auto gifts = findAll<FirstRechargeLayer>(frame);
    ASSERT_EQ(gifts.size(), 1u);
    if (giftShown) {
      EXPECT_EQ(gifts[0], before.at(0));
    }
    EXPECT_TRUE(shows(Lang::Gift_Bag2()));

    gifts[0]->close();
    settle();
    if (giftShown) {
      EXPECT_TRUE(vipWindow());
      // The frame is empty here, since the way back held the VIP window alone.
      EXPECT_EQ(windowShown(), 0);
      tap(vipWindow()->closeButton());
    } else {
      EXPECT_FALSE(vipWindow());
      EXPECT_EQ(windowShown(), events);
      EXPECT_EQ(windows()->currentActionArg.tryAs<int>(), std::optional(3));
      windows()->closeWindow();
    }
    settle();
  }
}

TEST_F(Gifts, AButtonMadeWithTheGiftClaimableDoesNotOpenItByItself) {
  auto ann = newPlayer();
  // State 2 also shows the red dot. It is set before enter(), so the button never sees it change,
  // and the gift opens only when tapped.
  ann->FirstRecharge = 2;
  enter(ann);
  const auto button = hallButton();
  EXPECT_TRUE(button->hasRedDot());
  EXPECT_FALSE(frame->window());
  tap(button);
  EXPECT_EQ(windowShown(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
}

TEST_F(Gifts, BeforeAnyPurchaseTheGiftLeadsToTheVipWindowAndComesBackAlongItsChain) {
  // Both rows share one ID and so form one bundle of two icons, the gift's content. The first icon
  // glows and the second does not.
  sheets.add<SheetRewardData>({{.ID = 50000, .rewardType = 3, .RewardId = 106, .RewardNum = 1},
                               {.ID = 50000, .rewardType = 2, .RewardNum = 200}});
  enter();
  windows()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER, {}, {{WindowIds::WINDOW_VIP_LAYER}});
  settle();
  const auto icons = findAll<RewardIcon>(frame);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_TRUE(icons[0]->glows());
  EXPECT_FALSE(icons[1]->glows());

  // A credit while it is open turns the button into a claim.
  server.push().UpdateFirstRechargeInfo(1);
  settle();
  EXPECT_TRUE(shows(Lang::Gift_Bag2()));

  const auto layer = findAll<FirstRechargeLayer>(frame);
  ASSERT_EQ(layer.size(), 1u);
  layer[0]->close();
  settle();
  // The chain holds only the VIP window, so nothing returns to the frame once the gift is closed.
  EXPECT_FALSE(frame->window());
  EXPECT_TRUE(vipWindow());
}

TEST_F(Gifts, WithNothingBoughtTheButtonSwapsTheGiftForTheVipWindow) {
  enter();
  windows()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
  settle();
  // Before a purchase the gift's button leads to the recharge instead of claiming. It takes the
  // gift out of the frame, so the VIP window does not stand over it.
  tap(findText(Lang::Activity_GotoCharge()));
  EXPECT_FALSE(frame->window());
  EXPECT_TRUE(vipWindow());
}

TEST_F(Gifts, AClaimedGiftClaimsAgainThroughTheManagerAndARefusalChangesNothing) {
  auto ann = newPlayer();
  ann->FirstRecharge = 1;
  enter(ann);
  windows()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
  settle();
  tap(findText(Lang::Gift_Bag2()));
  // A reply other than 0 is a refusal. The window stays open and the state stays 1, so the gift
  // can still be claimed.
  server.take<request::GetFirstRechargeReward>().reply(-1, {});
  settle();
  EXPECT_TRUE(frame->window());
  EXPECT_EQ(player()->FirstRecharge, 1);
}

TEST_F(Gifts, RewardBundlesLieInCentredRowsOfThree) {
  enter();
  // Icons stand 80 apart, three to a row, and a shorter last row is centred in the width of 240.
  // Seven icons make rows of 3, 3 and 1, and the single one sits at (240 - 80) / 2 = 80.
  const struct {
    int count;
    std::vector<std::pair<double, double>> at;
  } cases[] = {{1, {{80, 0}}},
               {3, {{0, 0}, {80, 0}, {160, 0}}},
               {4, {{0, 0}, {80, 0}, {160, 0}, {80, 80}}},
               {7, {{0, 0}, {80, 0}, {160, 0}, {0, 80}, {80, 80}, {160, 80}, {80, 160}}}};
  int id = 700;
  for (const auto& c : cases) {
    // The id is raised once per case, not once per row: the vector copies one row count times, so
    // all of them belong to the same bundle. Each case gets a new id, so bundles of earlier cases
    // do not mix in.
    std::vector<SheetRewardData> rows(c.count,
                                      SheetRewardData{.ID = ++id, .rewardType = 1, .RewardNum = 5});
    sheets.add(rows);
    const auto group = screen->add<CreateRewards>(id);
    std::vector<std::pair<double, double>> at;
    for (const auto& icon : group->icons()) at.emplace_back(icon->x(), icon->y());
    EXPECT_EQ(at, c.at) << c.count;
    EXPECT_TRUE(group->icons().front()->glows());
  }
  // An id without rows gives an empty group and no error.
  EXPECT_TRUE(screen->add<CreateRewards>(999)->icons().empty());
}

TEST_F(Gifts, TheStateRewardsOfTheSampleWorldStandClearOfTheirButtons) {
  auto ann = newPlayer();
  ann->RechargeState = {state(8, 1)};
  enter(ann);
  const auto popUp = make<RechargeReward>();
  windows()->popUp(popUp);
  settle();
  const auto groups = findAll<CreateRewards>(popUp);
  ASSERT_EQ(groups.size(), 2u);
  // Four icons are one more than a row holds, which makes this the bundle most likely to reach
  // down to its button.
  EXPECT_EQ(groups[1]->icons().size(), 4u) << "the bigger purchase's bundle takes a second row";
  // Each purchase stands on a panel that holds its button and ends on the screen.
  std::vector<Ref<Scale9Image>> panels;
  // Only direct children of the pop-up count as panels. Stretched images nested deeper, inside
  // other widgets, are left out.
  for (const auto& stretched : findAll<Scale9Image>(popUp))
    if (stretched->parent() == popUp.get()) panels.push_back(stretched);
  ASSERT_EQ(panels.size(), 2u);
  for (const int goods : {8, 9}) {
    const Rect button = popUp->button(goods)->boundsIn(*popUp);
    // Exactly one panel must span the button from left to right, reach at least as low as it does,
    // and still end within the pop-up's height. All bounds are taken in the pop-up's own
    // coordinates so that they can be compared.
    EXPECT_EQ(std::ranges::count_if(panels,
                                    [&](const auto& panel) {
                                      const Rect drawn = panel->boundsIn(*popUp);
                                      return drawn.x <= button.x &&
                                             drawn.right() >= button.right() &&
                                             drawn.bottom() >= button.bottom() &&
                                             drawn.bottom() <= popUp->height();
                                    }),
              1)
        << "the panel of goods " << goods;
  }
  for (const auto& group : groups) {
    for (const auto& icon : group->icons()) {
      const Rect drawn = icon->boundsIn(*popUp);
      for (const int goods : {8, 9}) {
        const Rect button = popUp->button(goods)->boundsIn(*popUp);
        // An icon is clear of a button if it ends above it or lies wholly to one side. Every icon
        // is tested against both buttons, as a wide row could also reach the neighbour's.
        EXPECT_TRUE(drawn.bottom() <= button.y || drawn.x >= button.right() ||
                    drawn.right() <= button.x)
            << "an icon under the button of goods " << goods;
      }
    }
  }
}

TEST_F(Gifts, TheStateRewardsBuyThenClaimAndCloseWhenBothAreClaimed) {
  sheets.setText("Recharge_Reward1", "Buy left");
  sheets.setText("Recharge_Reward2", "Buy right");
  auto ann = newPlayer();
  ann->RechargeState = {state(8, 1)};
  enter(ann);
  const auto popUp = make<RechargeReward>();
  windows()->popUp(popUp);
  std::vector<int> bought;
  // The pop-up does not buy by itself: it sends a Triggered event carrying the goods, and whoever
  // listens makes the purchase. The test only notes the ids.
  popUp->on(Event::Triggered, screen, [&](Event& event) {
    bought.push_back(event.data().as<Ref<ui::recharge::RechargeGoods>>()->id);
  });
  settle();
  // Goods 8 has state 1, so its button claims. Goods 9 has no entry and offers the purchase under
  // its own text.
  EXPECT_EQ(popUp->button(8)->label(), Lang::Activity_GetReward());
  EXPECT_EQ(popUp->button(9)->label(), "Buy right");

  tap(popUp->button(9));
  EXPECT_THAT(bought, testing::ElementsAre(9));

  tap(popUp->button(8));
  server.take<request::GetRechargeStateReward>().reply(0, {});
  settle();
  // An accepted claim disables the button at once, without waiting for a push of the new state.
  // The pop-up stays because goods 9 is still unclaimed.
  EXPECT_FALSE(popUp->button(8)->isEnabled());
  EXPECT_FALSE(popUp->isDisposed());

  // The server confirms goods 8 as claimed and reports goods 9 as bought, which turns the second
  // button from buying to claiming.
  server.push().RechargeStateUpdated({state(8, 2), state(9, 1)});
  settle();
  EXPECT_FALSE(popUp->button(8)->isEnabled());
  tap(popUp->button(9));
  server.take<request::GetRechargeStateReward>().reply(0, {});
  settle();
  // The second claim leaves nothing to buy or claim, so the pop-up closes by itself.
  EXPECT_TRUE(popUp->isDisposed());
}

TEST_F(Gifts, AnUnknownStateBuysUnderTheBuyLabelAndOneClaimedEntryKeepsThePopUp) {
  sheets.setText("Recharge_Reward1", "Buy left");
  auto ann = newPlayer();
  ann->RechargeState = {state(8, 7)};
  enter(ann);
  const auto popUp = make<RechargeReward>();
  windows()->popUp(popUp);
  settle();
  // State 7 is neither claimable nor claimed, so the button is treated like one with no entry.
  EXPECT_EQ(popUp->button(8)->label(), "Buy left");

  server.push().RechargeStateUpdated({state(9, 1)});
  settle();
  tap(popUp->button(9));
  server.take<request::GetRechargeStateReward>().reply(0, {});
  settle();
  // Closing takes both goods to be claimed. Here goods 9 is claimed and goods 8 is not, so the
  // pop-up must stay, even though the list just pushed had a single entry.
  EXPECT_FALSE(popUp->isDisposed());
}

}  // namespace
}  // namespace pelor::test
