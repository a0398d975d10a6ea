/*
 * Plays the investment window against a scripted server: a player enters with some rows already
 * bought, an offer is pushed with its end set relative to now, and the window's labels, button and
 * requests are read back. The player's record holds what is bought and the pushed offer holds what
 * is for sale, so the row shown depends on both. enterWith has to come first, while an offer may
 * be missing when the window opens.
 */
#include <gmock/gmock.h>

#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/InvestDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/riskcapital/InvestRows.h"
#include "ui/riskcapital/RiskCapitalLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/TextMsgPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::riskcapital::RiskCapitalLayer;

// The greatest return comes before the least: row(0, 500, 1500, 800) costs 500 gold and returns
// between 800 and 1500.
Ref<InvestDB> row(int vip, int cost, int most, int least) {
  return record<InvestDB>([&](InvestDB& db) {
    db.vip_level = vip;
    db.cost_gold = cost;
    db.award_gold_max = most;
    db.award_gold_min = least;
  });
}

// B alone asks for a VIP level, so owning A or owning B beforehand decides whether a test meets
// that condition.
const auto rowA = row(0, 500, 1500, 800);
const auto rowB = row(9, 1000, 3200, 1600);
const auto rowC = row(0, 2000, 6000, 3000);

class InvestmentFund : public testing::Test, public TestUi {
 protected:
  InvestmentFund() { WindowTable::provide<RiskCapitalLayer>(WindowIds::WINDOW_RISKCAPITAL_LAYER); }

  // The default gold covers the dearest row, 2000, many times over; a test of a shortfall has to
  // pass its own.
  void enterWith(RecordList<InvestDB> bought, int vip = 0, int gold = 100'000) {
    auto record = newPlayer();
    record->InvestInfo = std::move(bought);
    record->VipLevel = vip;
    record->Gold = gold;
    enter(record);
    settle();
  }

  void offer(int secondsLeft, RecordList<InvestDB> rows = {rowA, rowB, rowC}) {
    auto info = make<InvestInfoDB>();
    // The start lies a minute back, so the offer is already running when it arrives and
    // secondsLeft alone decides when it is over.
    info->start_time = now() - 60;
    info->end_time = now() + secondsLeft;
    info->infos = std::move(rows);
    server.push().UpdateInvestInfo(info);
    settle();
  }

  // Gives null when no such window stands in the frame.
  Ref<RiskCapitalLayer> open() {
    windows()->open(WindowIds::WINDOW_RISKCAPITAL_LAYER);
    settle();
    const auto found = findAll<RiskCapitalLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }
};

TEST_F(InvestmentFund, TheRowOnSaleIsTheFirstNotBoughtWhateverItsLeastReturn) {
  // onSale is an index into A, B, C, and 3, one past the last, means that nothing is left. The
  // fourth case differs from A only in its least return, 1 against 800, and still counts as A.
  const std::pair<RecordList<InvestDB>, std::size_t> cases[] = {
      {{}, 0},
      {{rowA}, 1},
      // Bought out of order: the first row is still on sale.
      {{rowB}, 0},
      {{row(0, 500, 1500, 1)}, 1},
      {{rowA, rowB, rowC}, 3},
  };
  enterWith({});
  for (const auto& [bought, onSale] : cases) {
    // rowOnSale is handed the offered rows alone, so the bought ones are set on the player before
    // the call.
    player()->InvestInfo = bought;
    EXPECT_EQ(ui::riskcapital::rowOnSale({rowA, rowB, rowC}), onSale) << bought.size();
  }
}

TEST_F(InvestmentFund, APanelLiesBehindTheWholeWindow) {
  enterWith({});
  offer(3600);
  const auto window = open();
  ASSERT_TRUE(window);
  const auto behind = refCast<Scale9Image>(window->childAt(0));
  ASSERT_TRUE(behind) << "nothing of the town may show through the figures";
  EXPECT_EQ(behind->width(), RiskCapitalLayer::Width);
  EXPECT_EQ(behind->height(), RiskCapitalLayer::Height);
}

TEST_F(InvestmentFund, TheClockShowsDaysFromADayUpAndCountsDownBelow) {
  enterWith({});
  // A day or more is cut to whole days: 3 * 86400 + 5 drops its 5 seconds. Zero already counts as
  // over.
  const std::pair<int, std::string> cases[] = {{86400, "Time left: 1d "},
                                               {3 * 86400 + 5, "Time left: 3d "},
                                               {3599, "Time left: 59:59"},
                                               {5, "Time left: 00:05"},
                                               {0, "Over"},
                                               {-10, "Over"}};
  for (const auto& [left, text] : cases) {
    EXPECT_EQ(ui::riskcapital::timeLeftText(left), text) << left;
  }
}

TEST_F(InvestmentFund, ARowIsBoughtOnceUntilItsAnswerAndTheNoticeLeadsToTheNext) {
  enterWith({rowB});
  offer(7200);
  const auto window = open();
  EXPECT_EQ(window->shownRow()->cost_gold, 500);
  // The text is matched only to the tens of seconds, which leaves room for the few that settling
  // takes off the 7200.
  EXPECT_THAT(window->timeLabel()->text(), testing::StartsWith("Time left: 01:59:5"));
  EXPECT_EQ(window->vipNote()->text(), "");
  const std::string before = window->timeLabel()->text();
  advance(1);
  EXPECT_NE(window->timeLabel()->text(), before);

  tap(window->buyButton());
  // This tap falls while the first request is unanswered; the empty queue after take shows that it
  // sent nothing.
  tap(window->buyButton());
  auto sent = server.take<request::GetInvestReward>();
  EXPECT_EQ(sent.vipLevel, 0);
  EXPECT_EQ(sent.cost_gold, 500);
  EXPECT_EQ(sent.award_min, 800);
  EXPECT_EQ(sent.award_max, 1500);
  EXPECT_THAT(server.requests(), IsEmpty());
  // A reply without its row counts as the row sent.
  sent.reply(0, nullptr);
  settle();
  EXPECT_EQ(player()->InvestInfo.size(), 2u);
  EXPECT_TRUE(shows("Your return will reach you by mail."));
  // Thanks are told by the notice, not by the red box of a refusal.
  EXPECT_EQ(findAll<ConfirmPane>(stage.get()).size(), 1u);
  EXPECT_THAT(findAll<TextMsgPane>(stage.get()), IsEmpty());
  tap("OK");
  // B was bought before A: it shows as bought.
  EXPECT_EQ(window->shownRow()->cost_gold, 1000);
  EXPECT_EQ(window->buyButton()->label(), "Bought");
  EXPECT_FALSE(window->buyButton()->isEnabled());
  EXPECT_EQ(window->vipNote()->text(), "For VIP 9 and above");
}

TEST_F(InvestmentFund, ShortfallsAndTheEndAreRefusedHereAndARefusalGivesTheButtonBack) {
  // VIP 6 and 100 gold both fall short of B, which takes VIP 9 and 1000 gold; the VIP level is
  // what the player is told first.
  enterWith({rowA}, 6, 100);
  offer(30);
  const auto window = open();
  tap(window->buyButton());
  EXPECT_TRUE(shows(Lang::VipLevelNotEnough()));
  PopUpManager::removeAll();
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());

  server.push().VipLevelUpdated(9);
  tap(window->buyButton());
  EXPECT_TRUE(shows(Lang::GoldNotEnough_RechargeConfirm()));
  PopUpManager::removeAll();
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());

  server.push().GoldUpdated(5000, 0);
  settle();
  tap(window->buyButton());
  EXPECT_FALSE(window->buyButton()->isEnabled());
  // A result other than 0 is a refusal: no row is added, and the button can be used again.
  server.take<request::GetInvestReward>().reply(-3, nullptr);
  settle();
  EXPECT_TRUE(window->buyButton()->isEnabled());
  EXPECT_EQ(player()->InvestInfo.size(), 1u);

  // The offer had 30 seconds, so 31 pass its end whatever settling has used up.
  advance(31);
  EXPECT_EQ(window->timeLabel()->text(), "Over");
  tap(window->buyButton());
  EXPECT_TRUE(shows("Over"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(InvestmentFund, WithEveryRowBoughtOrNoOfferTheWindowShowsTheFundDone) {
  // No offer has been pushed at this point, and the window still has to open.
  enterWith({rowA, rowB, rowC});
  auto window = open();
  EXPECT_FALSE(window->buyButton());
  EXPECT_EQ(window->timeLabel()->text(), "Over");
  windows()->closeWindow();
  settle();

  // 90000 seconds are a day and an hour. The clock follows the offer even when there is nothing
  // left to buy.
  offer(90000);
  window = open();
  EXPECT_FALSE(window->buyButton());
  EXPECT_EQ(window->timeLabel()->text(), "Time left: 1d ");
  windows()->closeWindow();
  settle();

  offer(90000, {});
  window = open();
  EXPECT_FALSE(window->buyButton());
}

}  // namespace
}  // namespace pelor::test
