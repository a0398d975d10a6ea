/*
 * Checks the window of weekly and monthly gifts, where each tier has a free gift and possibly one
 * sold for gold. enterWith() pushes an offer and the player's recharge sum, open() shows the
 * window for one kind, and face() reads a button's label and state. Taken gifts are records in the
 * player, matched against the tiers to choose the first page and the labels. Claims go out as
 * requests that the tests answer by hand, sometimes after the player has moved on or closed the
 * window.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/controls/button/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/GiftItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "tests/ui/recharge/RechargeFixture.h"
#include "ui/recharge/WeekMonthGiftLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::test {
namespace {

using ui::recharge::WeekMonthGiftLayer;
using Gift = WeekMonthGiftLayer::Gift;

// The same numbers serve as the window's argument, the kind in the pushes and the type in requests
// and records.
constexpr int week = 0;
constexpr int month = 1;

// A cost of 0 makes the gift free. The reward includes the cost, so gifts of different price
// differ: a cost of 50 gives 150.
Ref<GiftItemDB> item(int target, int cost) {
  return record<GiftItemDB>([&](auto& made) {
    made.target_num = target;
    made.cost_gold = cost;
    made.res = {ResourceDB::create(1, 100 + cost)};
  });
}

/// A tier of the target, with its free gift and a gift sold at `soldTarget` for `price` (none for
/// a price of 0).
Ref<GiftInfoDB> tier(int target, int soldTarget, int price) {
  return record<GiftInfoDB>([&](auto& made) {
    made.target_num = target;
    // The server's order is not the halves' order.
    if (price > 0) made.items.push_back(item(soldTarget, price));
    made.items.push_back(item(target, 0));
  });
}

// Describes a gift already taken. It has no id of its own: kind, target and cost together tell
// which one it is, with cost 0 for the free gift.
Ref<WeekMonthGiftStateDB> taken(int type, int target, int cost) {
  return record<WeekMonthGiftStateDB>(
      [&](auto& made) { made.type = type, made.target_num = target, made.cost_gold = cost; });
}

class WeekMonthGift : public testing::Test, public RechargeFixture {
 protected:
  // The height is passed on so that a derived fixture can run the same window on a taller stage.
  explicit WeekMonthGift(int height = 450) : RechargeFixture(height) {
    WindowTable::provide<WeekMonthGiftLayer>(WindowIds::WINDOW_MONTH_GIFT_LAYER);
    sheets.setText("TotalChargeActivie", "Recharge {0}");
    sheets.setText("IfBuyGift", "Buy for {0}?");
  }

  /// The offer of that kind, the player's sum in it and gold.
  void enterWith(int kind, RecordList<GiftInfoDB> tiers, int sum, int gold = 1000) {
    auto ann = newPlayer();
    ann->Gold = gold;
    enter(ann);
    const auto offer = record<WeekMonthGiftDB>([&](auto& made) {
      made.start_time = now() - 60;
      made.end_time = now() + 3600;
      made.resource = std::move(tiers);
    });
    server.push().UpdateWeekMonthGiftInfo(kind, offer);
    server.push().UpdateWeekMonthRechargeNum(kind, sum);
    settle();
  }

  // Passing an empty value opens the window without a kind. Returns the window found last, or null
  // if there is none.
  Ref<WeekMonthGiftLayer> open(Value kind) {
    windows()->open(WindowIds::WINDOW_MONTH_GIFT_LAYER, std::move(kind));
    settle();
    const auto found = findAll<WeekMonthGiftLayer>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  static std::pair<std::string, bool> face(const WeekMonthGiftLayer& layer, Gift gift) {
    const auto& button = layer.button(gift);
    return {button->label(), button->isEnabled()};
  }

  static Rgb priceColour(const WeekMonthGiftLayer& layer) {
    return layer.price()->iconLabel()->label()->color();
  }
};

TEST_F(WeekMonthGift, EachGiftOpensAtItsOwnThreshold) {
  // The expected state is enabled even below the threshold, because the button then leads to the
  // recharge instead of the gift.
  const auto recharge = [](int sum) {
    return std::pair{Common::Substitute("Recharge {0}", sum), true};
  };
  const std::pair claim{Lang::GetAtOnce(), true};
  const std::pair buy{Lang::BuyAtOnce(), true};
  // The week's sold gift has its own threshold, the month's the tier's; a sum equal to a threshold
  // reaches it.
  for (const auto& [kind, sum, free, sold] : {std::tuple{week, 99, recharge(100), recharge(300)},
                                              {week, 100, claim, recharge(300)},
                                              {week, 300, claim, buy},
                                              {month, 100, claim, buy},
                                              {month, 99, recharge(100), recharge(100)}}) {
    SCOPED_TRACE(testing::Message() << kind << " " << sum);
    // Each case needs its own start, so that the offer and sum of the case before do not count in
    // it.
    renewManagers();
    enterWith(kind, {tier(100, 300, 50)}, sum);
    const auto layer = open(kind);
    EXPECT_EQ(face(*layer, Gift::Free), free);
    EXPECT_EQ(face(*layer, Gift::Sold), sold);
    // The progress is measured against the tier's 100, even where the sold gift waits for 300.
    EXPECT_EQ(layer->progress()->text(), Lang::TotalChargeGold() + std::to_string(sum) + "/100");
    layer->close();
    settle();
  }
}

TEST_F(WeekMonthGift, OpensOnTheFirstTierWithAGiftLeftAndStepsWithTheArrows) {
  enterWith(week, {tier(100, 100, 50), tier(300, 300, 80), tier(500, 500, 120)}, 1000);
  // Both gifts of the first tier are taken, the free one with cost 0 and the sold one with cost
  // 50, so the window skips to index 1. The sum of 1000 reaches every tier and plays no part in
  // the choice.
  server.push().UpdateWeekMonthStateInfo({taken(week, 100, 0), taken(week, 100, 50)});
  settle();
  auto layer = open(week);
  EXPECT_EQ(layer->shownIndex(), 1);
  EXPECT_TRUE(layer->leftArrow()->visible());
  EXPECT_TRUE(layer->rightArrow()->visible());
  tap(layer->rightArrow());
  EXPECT_EQ(layer->shownIndex(), 2);
  EXPECT_FALSE(layer->rightArrow()->visible());
  layer->close();

  // Everything taken: the last tier, both buttons disabled, only the left arrow.
  server.push().UpdateWeekMonthStateInfo({taken(week, 100, 0), taken(week, 100, 50),
                                          taken(week, 300, 0), taken(week, 300, 80),
                                          taken(week, 500, 0), taken(week, 500, 120)});
  settle();
  layer = open(week);
  EXPECT_EQ(layer->shownIndex(), 2);
  EXPECT_EQ(face(*layer, Gift::Free), std::pair(Lang::Received(), false));
  EXPECT_EQ(face(*layer, Gift::Sold), std::pair(Lang::HaveBuy(), false));
  EXPECT_TRUE(layer->leftArrow()->visible());
  EXPECT_FALSE(layer->rightArrow()->visible());
}

TEST_F(WeekMonthGift, ALadderOfOneShowsNoArrowsAndATierWithoutASoldGiftHidesItsHalf) {
  // A price of 0 leaves the sold gift out of the tier.
  enterWith(month, {tier(100, 100, 0)}, 0);
  const auto layer = open(month);
  EXPECT_FALSE(layer->leftArrow()->visible());
  EXPECT_FALSE(layer->rightArrow()->visible());
  EXPECT_TRUE(layer->button(Gift::Free)->parent()->visible());
  // The parent of the button is the whole half, so picture and price vanish along with the button.
  EXPECT_FALSE(layer->button(Gift::Sold)->parent()->visible());
  // Even a tap aimed straight at the hidden button must not send a claim for a gift that does not
  // exist.
  tap(layer->button(Gift::Sold));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(WeekMonthGift, NoOfferAndNoArgumentShowNoTier) {
  enter();
  const auto layer = open({});
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->kind(), week);
  // With no tier to show the index is −1 and the halves are hidden; the kind falls back to the
  // week.
  EXPECT_EQ(layer->shownIndex(), -1);
  EXPECT_FALSE(layer->button(Gift::Free)->parent()->visible());
}

TEST_F(WeekMonthGift, TheFreeGiftIsClaimedOnceAndItsAnswerMarksIt) {
  // The sum of 120 reaches the first tier but not the second, so a mark on the wrong tier would
  // show.
  enterWith(week, {tier(100, 300, 50), tier(300, 300, 80)}, 120);
  const auto layer = open(week);
  tap(layer->button(Gift::Free));
  // The first claim is still unanswered, so this tap must send nothing.
  tap(layer->button(Gift::Free));
  auto claim = server.take<request::GetWeekMonthGiftReward>();
  EXPECT_EQ(std::tuple(claim.type, claim.target_num, claim.cost_gold), std::tuple(0, 100, 0));
  EXPECT_TRUE(server.requests().empty());

  // A refusal leaves the buttons as they were.
  claim.reply(1, nullptr);
  settle();
  EXPECT_EQ(face(*layer, Gift::Free), std::pair(Lang::GetAtOnce(), true));
  EXPECT_TRUE(findAll<GetRewardPane>(stage.get()).empty());

  tap(layer->button(Gift::Free));
  // The player steps on before the answer; the answer marks the tier it was sent for.
  tap(layer->rightArrow());
  server.take<request::GetWeekMonthGiftReward>().reply(0, taken(week, 100, 0));
  settle();
  EXPECT_EQ(findAll<GetRewardPane>(stage.get()).size(), 1u);
  EXPECT_EQ(player()->WeekMonthGiftState.size(), 1u);
  EXPECT_EQ(layer->shownIndex(), 1);
  // The second tier's free gift also costs 0, yet it is not marked: free gifts are told apart by
  // their target.
  EXPECT_EQ(face(*layer, Gift::Free), std::pair(Common::Substitute("Recharge {0}", 300), true));
  // The reward pane is still open, so it is dismissed before the arrow is tapped.
  tap(Lang::OK());
  tap(layer->leftArrow());
  EXPECT_EQ(face(*layer, Gift::Free), std::pair(Lang::Received(), false));
}

TEST_F(WeekMonthGift, TheClaimsLineReadsInOneSizeThoughALongNameShrinksIt) {
  sheets.setText("Activity_FinishAndGet", "For {0} you receive:");
  // The name goes into the line above in place of {0} and makes it too long for its normal size.
  sheets.setText("WeekGift", "the gift of the week for the patrons of the Vale");
  enterWith(week, {tier(100, 300, 50)}, 120);
  const auto layer = open(week);
  tap(layer->button(Gift::Free));
  server.take<request::GetWeekMonthGiftReward>().reply(0, taken(week, 100, 0));
  settle();
  // Collects the size of every text run in the line. One entry in the set means that the inserted
  // name and the words around it shrank together, and a size below 14 shows that shrinking took
  // place.
  std::set<double> sizes;
  for (const auto& label : findAll<GameLabel>(findAll<GetRewardPane>(stage.get()).at(0))) {
    if (!label->text().starts_with("For ")) continue;
    for (const auto& run : label->textField().layout().text().runs()) sizes.insert(run.format.size);
  }
  // Has to stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_LT(*sizes.begin(), 14);
}

TEST_F(WeekMonthGift, AClaimAnsweredAfterTheWindowClosedIsStillKept) {
  enterWith(week, {tier(100, 300, 50)}, 120);
  tap(open(week)->button(Gift::Free));
  // The window is closed between claim and answer, and the check below makes sure that it has
  // really gone.
  findAll<WeekMonthGiftLayer>(stage.get()).back()->close();
  settle();
  ASSERT_TRUE(findAll<WeekMonthGiftLayer>(stage.get()).empty());

  // The server pushes nothing after a claim: the answer is all the client learns of it.
  server.take<request::GetWeekMonthGiftReward>().reply(0, taken(week, 100, 0));
  settle();
  EXPECT_EQ(player()->WeekMonthGiftState.size(), 1u);
  EXPECT_EQ(face(*open(week), Gift::Free), std::pair(Lang::Received(), false));
}

TEST_F(WeekMonthGift, TheSoldGiftAsksForGoldThenItsPriceAndCountsForEveryTierOfThatPrice) {
  // Both tiers sell at the same price, 50, and the player has only 40 gold.
  enterWith(week, {tier(100, 100, 50), tier(300, 300, 50)}, 500, 40);
  auto layer = open(week);
  // Too little gold: the price says so, and the button only offers to recharge.
  EXPECT_EQ(priceColour(*layer), 0xFF0000U);
  tap(layer->button(Gift::Sold));
  EXPECT_TRUE(shows(Lang::GoldNotEnough_RechargeConfirm()));
  tap(Lang::Cancel());
  EXPECT_TRUE(server.requests().empty());
  layer->close();

  // The gold is set directly, without a push, so the window is opened again to read it. With 60
  // the price of 50 can be paid and is no longer red.
  player()->Gold = 60;
  layer = open(week);
  EXPECT_EQ(priceColour(*layer), kWhite);
  tap(layer->button(Gift::Sold));
  EXPECT_TRUE(shows("Buy for 50?"));
  // The request leaves only after this confirmation, and it carries the price that the server is
  // to charge.
  tap(Lang::OK());
  auto claim = server.take<request::GetWeekMonthGiftReward>();
  EXPECT_EQ(std::tuple(claim.type, claim.target_num, claim.cost_gold), std::tuple(0, 100, 50));
  claim.reply(0, taken(week, 100, 50));
  settle();
  EXPECT_EQ(face(*layer, Gift::Sold), std::pair(Lang::HaveBuy(), false));
  tap(layer->rightArrow());
  // The record names target 100, yet the second tier counts as bought too: sold gifts are matched
  // by kind and cost, unlike free ones, where the target decides.
  EXPECT_EQ(face(*layer, Gift::Sold), std::pair(Lang::HaveBuy(), false));
}

TEST_F(WeekMonthGift, BelowTheThresholdTheButtonLeadsToTheRecharge) {
  enterWith(month, {tier(100, 100, 50)}, 0);
  open(month);
  tap(Common::Substitute("Recharge {0}", 100));
  // Below the threshold the tap asks whether to recharge instead of claiming. Confirming opens the
  // VIP window while the gift window stays open, and nothing is sent to the server.
  EXPECT_TRUE(shows(Lang::Arena_IfGotoCharge()));
  tap(Lang::OK());
  EXPECT_TRUE(vipWindow());
  EXPECT_FALSE(findAll<WeekMonthGiftLayer>(stage.get()).empty());
  EXPECT_TRUE(server.requests().empty());
}

// Runs on a stage 600 high instead of the fixture's usual 450, so that the layout no longer fills
// it.
class WeekMonthGiftOnATallScreen : public WeekMonthGift {
 protected:
  WeekMonthGiftOnATallScreen() : WeekMonthGift(600) {}
};

TEST_F(WeekMonthGiftOnATallScreen, TheCloseButtonStaysOnTheLayoutsCorner) {
  enterWith(0, {tier(100, 100, 50)}, 0);
  const auto layer = open(0);
  ASSERT_TRUE(layer);
  ASSERT_TRUE(layer->windowClose());
  const Rect button = layer->windowClose()->globalBounds();
  // The layout is centred, so half of the spare height lies above it. The button must reach below
  // that edge and begin less than 40 under it; one placed at the corner of the stage would fail.
  const double layoutTop =
      layer->localToGlobal({}).y + (600 - WeekMonthGiftLayer::LayoutHeight) / 2;
  EXPECT_GT(button.y + button.height, layoutTop);
  EXPECT_LT(button.y, layoutTop + 40);
}

}  // namespace
}  // namespace pelor::test
