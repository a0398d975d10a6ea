#include <gmock/gmock.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/InvestDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/protocol/Requests.h"
#include "ui/riskcapital/RiskCapitalLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

using ui::riskcapital::RiskCapitalLayer;
using namespace ui::wonderful;

class InvestmentFund : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  int buys() const { return sandbox.game->visit().heard<server::request::GetInvestReward>(); }

  /// From the hall's event button through the fund's row and its detail to the fund.
  Ref<RiskCapitalLayer> openFund() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
    wait(0.5);
    const auto list = shown<WonderfulLayer>()->list();
    const ListCollection& entries = list->dataProvider();
    for (int index = 0; index < entries.length(); ++index) {
      const auto event = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
      if (!event || event->type != Config::RiskCapitalActivity) continue;
      list->scrollToDisplayIndex(index);
      wait(0.5);
      for (const auto& row : findAll<WonderfulCell>(list)) {
        if (Ref<Object>(row->data().object()) != Ref<Object>(event)) continue;
        // The list counts every started minute: a fund just offered for two hours ends within
        // them, which the fund's own clock then counts to the second.
        EXPECT_EQ(row->countdown()->timeLab()->value(), "Ends within 2h 0m");
        tap(row);
      }
    }
    waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
    wait(0.3);
    // The detail names what is paid and where its figures stand: the entry carries none.
    EXPECT_TRUE(shows("Put in gold and get more back by mail: Invest shows its cost and return."));
    tap(shown<WonderfulPane>()->item()->goTo());
    waitUntil([&] { return shown<RiskCapitalLayer>() != nullptr; });
    wait(0.5);
    return shown<RiskCapitalLayer>();
  }
};

TEST_F(InvestmentFund, TheVeteranBuysTheFirstRowOnceAndTheSecondWaitsForAHigherVip) {
  enterAsVeteran();
  auto fund = openFund();
  ASSERT_TRUE(fund->shownRow());
  EXPECT_EQ(fund->shownRow()->cost_gold, 500);
  EXPECT_THAT(fund->timeLabel()->text(), testing::StartsWith("Time left: 01:5"));
  const int gold = player()->Gold;

  tap(fund->buyButton());
  tap(fund->buyButton());
  waitFor("Your return will reach you by mail.");
  EXPECT_EQ(buys(), 1);
  waitUntil([&] { return player()->Gold == gold - 500; });
  tap("OK");
  wait(0.5);
  EXPECT_EQ(fund->shownRow()->cost_gold, 1000);
  EXPECT_EQ(fund->vipNote()->text(), "For VIP 9 and above");

  tap(fund->buyButton());
  waitFor("Your VIP level is too low for this row.");
  EXPECT_EQ(buys(), 1);
  tap("Cancel");
  wait(0.5);

  // Bought elsewhere meanwhile: the fund shows that all is bought at its next opening, and its
  // close goes back to the list of events.
  sandbox.game->act("invest.bought", {"3"});
  wait(0.5);
  tap(fund->windowClose());
  waitUntil(
      [&] { return shown<WonderfulLayer>() != nullptr && shown<RiskCapitalLayer>() == nullptr; });
  tap(shown<WonderfulLayer>()->windowClose());
  waitUntil([&] { return shown<WonderfulLayer>() == nullptr; });
  fund = openFund();
  EXPECT_FALSE(fund->buyButton());
}

}  // namespace
}  // namespace pelor::test
