#include <vector>

#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetBuyFundConditionsData.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/welfare/AllPlayerRewardCell.h"
#include "ui/welfare/AllPlayerRewardPane.h"
#include "ui/welfare/ClaimCell.h"
#include "ui/welfare/GrowthFunCell.h"
#include "ui/welfare/GrowthFunPane.h"
#include "ui/welfare/GrowthFundLayer.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::welfare::AllPlayerRewardCell;
using ui::welfare::AllPlayerRewardPane;
using ui::welfare::ClaimState;
using ui::welfare::GrowthFunCell;
using ui::welfare::GrowthFundLayer;
using ui::welfare::GrowthFunPane;

constexpr int rechargeGold = 300;
constexpr int costGold = 250;

/// How far each glyph of a figure stands from the one before it, beyond that one's width.
std::vector<double> glyphGaps(const ImageNumbers& number) {
  std::vector<double> gaps;
  const auto& glyphs = number.children();
  for (std::size_t i = 1; i < glyphs.size(); ++i)
    gaps.push_back(glyphs[i]->x() - glyphs[i - 1]->x() - glyphs[i - 1]->width());
  return gaps;
}

class GrowthFund : public testing::Test, public TestUi {
 protected:
  GrowthFund() {
    WindowTable::provide<GrowthFundLayer>(WindowIds::WINDOW_GROWTHFUND);
    sheets.add(SheetBuyFundConditionsData{.RechargeGold = rechargeGold, .CostGold = costGold});
    // The player enters at level 10: payable, payable at its level, and one level above.
    sheets.add<SheetGrowthFundRewardData>(
        {{.ID = 1, .RewardLevel = 5, .RewardGold = 100, .IconID = 1},
         {.ID = 2, .RewardLevel = 10, .RewardGold = 200, .IconID = 1},
         {.ID = 3, .RewardLevel = 11, .RewardGold = 300, .IconID = 2}});
    sheets.add<SheetWelfareRewardData>({{.ID = 7, .PeopleNum = 100, .RewardId = 70, .IconID = 3},
                                        {.ID = 8, .PeopleNum = 101, .RewardId = 80, .IconID = 4}});
    sheets.add<SheetRewardData>({{.ID = 70, .rewardType = 1, .RewardId = 0, .RewardNum = 500},
                                 {.ID = 80, .rewardType = 2, .RewardId = 0, .RewardNum = 20}});
    sheets.add<SheetResourceTypeData>({{.ID = 1, .Name = "Silver"}, {.ID = 2, .Name = "Gold"}});
  }

  void enterWith(int totalRecharge, int gold, bool bought = false, std::vector<int> paid = {}) {
    const auto record = newPlayer();
    record->TotalRecharge = totalRecharge;
    record->Gold = gold;
    record->IsBuyGrowthFund = bought;
    for (const int id : paid) record->GrowthFundProgress.emplace_back(id);
    enter(record);
  }

  Ref<GrowthFundLayer> open() {
    windows()->open(WindowIds::WINDOW_GROWTHFUND);
    settle();
    return findAll<GrowthFundLayer>(stage.get()).at(0);
  }

  void select(GrowthFundLayer& layer, int tab) {
    tap(findAll<GameTabBar>(&layer).at(0)->tabs().at(static_cast<std::size_t>(tab)));
  }

  Ref<GrowthFunPane> fundPage(GrowthFundLayer& layer) {
    return findAll<GrowthFunPane>(&layer).at(0);
  }

  /// The buttons' pictures by the row's id.
  template <class Cell>
  std::map<int, std::string> buttons(GrowthFundLayer& layer) {
    std::map<int, std::string> pictures;
    for (const auto& cell : findAll<Cell>(&layer))
      pictures[cell->item()->ID] = cell->button()->url();
    return pictures;
  }

  Ref<GrowthFunCell> fundCell(GrowthFundLayer& layer, int id) {
    for (const auto& cell : findAll<GrowthFunCell>(&layer))
      if (cell->item()->ID == id) return cell;
    return nullptr;
  }

  bool showsRewards() const { return !findAll<GetRewardPane>(stage.get()).empty(); }
};

TEST_F(GrowthFund, BuyingNeedsTheRechargeThresholdAndThePriceInGold) {
  // Total recharge, gold; whether the purchase is sent, and which offer is made instead.
  for (const auto& [recharge, gold, sent, offer] :
       {std::tuple{rechargeGold - 1, 10000, false,
                   Common::Substitute(Lang::GrowthFundRechargeSureMsg(), rechargeGold)},
        {rechargeGold, costGold - 1, false, Lang::GoldNotEnough_RechargeConfirm()},
        {rechargeGold, costGold, true, std::string()}}) {
    SCOPED_TRACE(recharge);
    renewManagers();
    enterWith(recharge, gold);
    const auto layer = open();
    server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
    tap(fundPage(*layer)->buyButton());
    EXPECT_EQ(server.requests(),
              sent ? std::vector<std::string>{"BuyGrowthFund"} : std::vector<std::string>{});
    if (!offer.empty()) {
      EXPECT_TRUE(shows(offer));
      tap(Lang::Cancel());
    }
    if (sent) server.take<request::BuyGrowthFund>().reply(1);
    layer->close();
    settle();
  }
}

TEST_F(GrowthFund, ADoubleTapBuysOnceAndTheBoughtFundOpensThePaymentsUpToTheLevel) {
  enterWith(rechargeGold, costGold);
  const auto layer = open();
  EXPECT_EQ(buttons<GrowthFunCell>(*layer),
            (std::map<int, std::string>{
                {1, "growth/un_get"}, {2, "growth/un_get"}, {3, "growth/un_get"}}));
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  settle();
  const auto page = fundPage(*layer);
  EXPECT_EQ(page->buyerLine()->text(), Common::Substitute(Lang::GrowthFundBuyMsg(), 40));
  const auto buy = page->buyButton();
  tap(buy);
  tap(buy);
  EXPECT_THAT(server.requests(), ElementsAre("BuyGrowthFund"));
  server.take<request::BuyGrowthFund>().reply(0);
  settle();
  EXPECT_TRUE(player()->IsBuyGrowthFund);
  EXPECT_EQ(page->buyerLine()->text(), Common::Substitute(Lang::GrowthFundBuyMsg(), 41));
  EXPECT_FALSE(page->buyButton());
  EXPECT_EQ(
      buttons<GrowthFunCell>(*layer),
      (std::map<int, std::string>{{1, "growth/get"}, {2, "growth/get"}, {3, "growth/un_get"}}));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(GrowthFund, APayoutIsSentOnceWritesTheRowItWasSentForAndKeepsTheAmountsWhole) {
  enterWith(rechargeGold, 0, true, {1});
  const auto layer = open();
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  settle();
  const auto page = fundPage(*layer);
  EXPECT_EQ(page->paidOut()->count(), 100);
  EXPECT_EQ(page->toCome()->count(), 500);
  EXPECT_EQ(fundCell(*layer, 1)->state(), ClaimState::Claimed);
  const auto button = fundCell(*layer, 2)->button();
  tap(button);
  tap(button);
  // Leaving for the welfare tab and back builds the page again; the claim still waits.
  select(*layer, GrowthFundLayer::Welfare);
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  select(*layer, GrowthFundLayer::Fund);
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  tap(fundCell(*layer, 2)->button());
  auto payout = server.take<request::GetGrowthFundReward>();
  EXPECT_EQ(payout.ID, 2);
  EXPECT_TRUE(server.requests().empty());
  payout.reply(0, 200);
  settle();
  EXPECT_TRUE(showsRewards());
  EXPECT_THAT(player()->GrowthFundProgress, ElementsAre(1, 2));
  const auto shown = fundPage(*layer);
  EXPECT_EQ(fundCell(*layer, 2)->state(), ClaimState::Claimed);
  EXPECT_EQ(shown->paidOut()->count(), 300);
  EXPECT_EQ(shown->toCome()->count(), 300);
}

TEST_F(GrowthFund, ARefusedPurchaseLeavesTheFundUnboughtAndAFundBoughtMeanwhileIsNotBoughtAgain) {
  enterWith(rechargeGold, costGold);
  const auto layer = open();
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  tap(fundPage(*layer)->buyButton());
  server.take<request::BuyGrowthFund>().reply(3);
  settle();
  const auto page = fundPage(*layer);
  EXPECT_FALSE(player()->IsBuyGrowthFund);
  EXPECT_EQ(page->buyerLine()->text(), Common::Substitute(Lang::GrowthFundBuyMsg(), 40));
  EXPECT_TRUE(page->buyButton()->isEnabled());

  // The fund became ours while this page showed Buy: the tap only shows it.
  player()->IsBuyGrowthFund = true;
  tap(page->buyButton());
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(page->buyButton());
}

TEST_F(GrowthFund, ARefusedClaimChangesNothingAndGivesTheButtonBack) {
  for (const bool welfare : {false, true}) {
    SCOPED_TRACE(welfare);
    renewManagers();
    enterWith(rechargeGold, 0, true);
    const auto layer = open();
    server.take<request::GetBuyFundPeopleNum>().reply(1, 999);
    settle();
    EXPECT_EQ(fundPage(*layer)->buyers(), 0);
    Ref<ui::welfare::ClaimCell> cell = fundCell(*layer, 1);
    if (welfare) {
      select(*layer, GrowthFundLayer::Welfare);
      server.take<request::GetBuyFundPeopleNum>().reply(0, 100);
      settle();
      cell = findAll<AllPlayerRewardCell>(layer).at(0);
    }
    tap(cell->button());
    if (welfare) {
      server.take<request::GetWelfareReward>().reply(5, {ResourceDB::create(1, 500)});
    } else {
      server.take<request::GetGrowthFundReward>().reply(5, 100);
    }
    settle();
    EXPECT_FALSE(showsRewards());
    EXPECT_THAT(player()->GrowthFundProgress, IsEmpty());
    EXPECT_THAT(player()->WelfareProgress, IsEmpty());
    EXPECT_EQ(cell->state(), ClaimState::Claimable);
    EXPECT_TRUE(cell->button()->isEnabled());
    layer->close();
    settle();
  }
}

TEST_F(GrowthFund, AWindowOpenedAgainWhileAPurchaseWaitsBuysOnceAndShowsTheAnswer) {
  enterWith(rechargeGold, costGold);
  auto layer = open();
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  tap(fundPage(*layer)->buyButton());
  layer->close();
  settle();
  layer = open();
  server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
  settle();
  EXPECT_FALSE(fundPage(*layer)->buyButton()->isEnabled());
  tap(fundPage(*layer)->buyButton());
  EXPECT_THAT(server.requests(), ElementsAre("BuyGrowthFund"));
  server.take<request::BuyGrowthFund>().reply(0);
  settle();
  const auto page = fundPage(*layer);
  EXPECT_FALSE(page->buyButton());
  EXPECT_EQ(page->buyerLine()->text(), Common::Substitute(Lang::GrowthFundBuyMsg(), 41));
  EXPECT_EQ(
      buttons<GrowthFunCell>(*layer),
      (std::map<int, std::string>{{1, "growth/get"}, {2, "growth/get"}, {3, "growth/un_get"}}));
}

TEST_F(GrowthFund, AClaimWaitingAsTheWindowClosesHoldsEveryClaimOfTheNextOneUntilItEnds) {
  // Whether the claim is answered or lost with the connection (last, as the server is gone then).
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    renewManagers();
    enterWith(rechargeGold, 0, true);
    auto layer = open();
    server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
    tap(fundCell(*layer, 1)->button());
    layer->close();
    settle();
    layer = open();
    server.take<request::GetBuyFundPeopleNum>().reply(0, 40);
    settle();
    EXPECT_FALSE(fundCell(*layer, 1)->button()->isEnabled());
    EXPECT_FALSE(fundCell(*layer, 2)->button()->isEnabled());
    tap(fundCell(*layer, 2)->button());
    EXPECT_THAT(server.requests(), ElementsAre("GetGrowthFundReward"));
    if (answered) {
      server.take<request::GetGrowthFundReward>().reply(0, 100);
    } else {
      server.close();
    }
    settle();
    EXPECT_EQ(player()->GrowthFundProgress.size(), answered ? 1U : 0U);
    EXPECT_EQ(fundCell(*layer, 1)->state(), answered ? ClaimState::Claimed : ClaimState::Claimable);
    EXPECT_EQ(fundCell(*layer, 1)->button()->isEnabled(), !answered);
    EXPECT_TRUE(fundCell(*layer, 2)->button()->isEnabled());
    if (answered) tap(Lang::OK());
    layer->close();
    settle();
  }
}

TEST_F(GrowthFund, WelfareTiersOpenWithTheBuyerCountWithoutTheFund) {
  enterWith(0, 0);
  const auto layer = open();
  server.take<request::GetBuyFundPeopleNum>().reply(0, 100);
  select(*layer, GrowthFundLayer::Welfare);
  const auto page = findAll<AllPlayerRewardPane>(layer).at(0);
  // Until the count comes, no tier is reached.
  EXPECT_EQ(buttons<AllPlayerRewardCell>(*layer),
            (std::map<int, std::string>{{7, "growth/un_get"}, {8, "growth/un_get"}}));
  server.take<request::GetBuyFundPeopleNum>().reply(0, 100);
  settle();
  EXPECT_EQ(page->count()->num(), 100);
  // Five units apart beyond the reel digits' own room, wider than the other reel figures.
  EXPECT_THAT(glyphGaps(*page->count()), ElementsAre(reelDigitsGap + 5, reelDigitsGap + 5));
  EXPECT_EQ(buttons<AllPlayerRewardCell>(*layer),
            (std::map<int, std::string>{{7, "growth/get"}, {8, "growth/un_get"}}));
  EXPECT_EQ(findAll<AllPlayerRewardCell>(layer).at(0)->name()->text(), "Silver ×500");

  for (const auto& cell : findAll<AllPlayerRewardCell>(layer)) {
    if (cell->item()->ID == 7) tap(cell->button());
  }
  server.take<request::GetWelfareReward>().reply(0, {});
  settle();
  EXPECT_TRUE(showsRewards());
  EXPECT_THAT(player()->WelfareProgress, ElementsAre(7));
  EXPECT_EQ(buttons<AllPlayerRewardCell>(*layer),
            (std::map<int, std::string>{{7, "growth/is_get"}, {8, "growth/un_get"}}));
}

TEST_F(GrowthFund, TheWayToTheFundShowsOnlyWhileTheFundIsNotBought) {
  for (const bool bought : {false, true}) {
    SCOPED_TRACE(bought);
    renewManagers();
    enterWith(0, 0, bought);
    const auto layer = open();
    select(*layer, GrowthFundLayer::Welfare);
    const auto way = findAll<AllPlayerRewardPane>(layer).at(0)->wantToBuy();
    EXPECT_EQ(static_cast<bool>(way), !bought);
    if (way) {
      tap(way);
      EXPECT_EQ(layer->selectedTab(), GrowthFundLayer::Fund);
      EXPECT_EQ(layer->title()->text(), Lang::GrowthFund());
    }
    layer->close();
    settle();
    server.requests();
  }
}

}  // namespace
}  // namespace pelor::test
