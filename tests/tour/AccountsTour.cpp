#include "engine/controls/input/TextInput.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/render/Bitmap.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/records/InvestDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/accounts/AccountsLayer.h"
#include "ui/accounts/BugLayer.h"
#include "ui/accounts/GiftBagLayer.h"
#include "ui/collection/CollectionLayer.h"
#include "ui/riskcapital/RiskCapitalLayer.h"
#include "ui/strategy/StrategyLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// The invite code, the gift codes and the bug report; the newbie book, the strategy guide and the
/// investment fund, with the rows of the sample world.
class AccountsTour : public Tour {
 protected:
  AccountsTour() {
    WindowTable::provide<ui::accounts::AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
    WindowTable::provide<ui::accounts::GiftBagLayer>(WindowIds::WINDOW_GIFTBAG_LAYER);
    WindowTable::provide<ui::accounts::BugLayer>(WindowIds::WINDOW_BUG_LAYER);
    WindowTable::provide<ui::collection::CollectionLayer>(WindowIds::WINDOW_COLLECTION_LAYER);
    WindowTable::provide<ui::strategy::StrategyLayer>(WindowIds::WINDOW_STRATEGY_LAYER);
    WindowTable::provide<ui::riskcapital::RiskCapitalLayer>(WindowIds::WINDOW_RISKCAPITAL_LAYER);
    auto record = newPlayer();
    record->InviteCode = 50007;
    record->MaxNormalDungeonId = 3;
    enter(record);
  }

  template <class T>
  Ref<T> open(int id) {
    windows()->open(id);
    advance(1.5);
    const auto found = findAll<T>(frame);
    return found.empty() ? nullptr : found.front();
  }
};

Ref<InvestDB> investRow(int vip, int cost, int most, int least) {
  return record<InvestDB>([&](InvestDB& row) {
    row.vip_level = vip;
    row.cost_gold = cost;
    row.award_gold_max = most;
    row.award_gold_min = least;
  });
}

TEST_P(AccountsTour, InviteCode) {
  const auto window = open<ui::accounts::AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
  window->input()->setText("12345");
  advance(0.2);
  picture("accounts-invite");
}

TEST_P(AccountsTour, InviteCodeTaken) {
  const auto window = open<ui::accounts::AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
  window->input()->setText("12345");
  tap("OK");
  server.take<request::SubmitInviteCode>().reply(0);
  advance(0.5);
  picture("accounts-invite-taken");
  // The toast stands clear of the field and its caption.
  const auto toasts = findAll<TextPopupPane>(stage.get());
  ASSERT_EQ(toasts.size(), 1u);
  const Rect toast = toasts[0]->globalBounds();
  EXPECT_TRUE(toast.intersection(window->input()->globalBounds()).isEmpty());
  EXPECT_TRUE(toast.intersection(window->caption()->globalBounds()).isEmpty());
}

TEST_P(AccountsTour, InviteCodeUsed) {
  server.push().UpdatePlayerState(Player::PlayerState_InviteCode, 1);
  open<ui::accounts::AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
  picture("accounts-invite-used");
}

TEST_P(AccountsTour, GiftCode) {
  const auto window = open<ui::accounts::GiftBagLayer>(WindowIds::WINDOW_GIFTBAG_LAYER);
  window->input()->setText("SPRING");
  tap(window->button());
  server.take<request::ActivitySubmitCard>().reply(-2, "", std::nullopt);
  advance(0.5);
  picture("accounts-gift");
}

TEST_P(AccountsTour, BugReport) {
  data()->lastSendBugTime = Common::now() - 18'000;
  open<ui::accounts::BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  picture("accounts-bug");
}

TEST_P(AccountsTour, NewbieBook) {
  open<ui::collection::CollectionLayer>(WindowIds::WINDOW_COLLECTION_LAYER);
  picture("newbie-book");
}

// The page's text stands clear of the board's gold line: the page starts 10 units in from the
// board's sides, and nothing of the line is drawn from 1 to 8 units off the text on either side
// (its rounded corners aside), where it ran 4 units from the text and across the heading.
TEST_P(AccountsTour, StrategyGuide) {
  const auto guide = open<ui::strategy::StrategyLayer>(WindowIds::WINDOW_STRATEGY_LAYER);
  ASSERT_NE(guide, nullptr);
  picture("strategy-guide");
  const Bitmap shown = stage.picture();
  const double pixels = shown.width() / stage->width();
  const double margin = ui::strategy::StrategyLayer::margin;
  const double right = guide->width();
  int lit = 0;
  for (double y = 8; y < guide->height() - 8; y += 0.5) {
    for (const double from : {margin - 8, right - margin + 1}) {
      for (double x = from; x < from + 7; x += 0.5) {
        const Point at = guide->localToGlobal({x, y});
        const Rgba pixel =
            shown.pixel(static_cast<int>(at.x * pixels), static_cast<int>(at.y * pixels));
        if (pixel.red > 100) ++lit;
      }
    }
  }
  EXPECT_EQ(lit, 0) << "points of the gold line from 1 to 8 units off the page's text";
}

// Further down, the banners of the spells' reach and of the healers, each named once.
TEST_P(AccountsTour, StrategyGuideReach) {
  const auto guide = open<ui::strategy::StrategyLayer>(WindowIds::WINDOW_STRATEGY_LAYER);
  guide->page()->setVerticalScrollPosition(300);
  picture("strategy-guide-reach");
}

TEST_P(AccountsTour, InvestmentFund) {
  auto offer = make<InvestInfoDB>();
  offer->start_time = now() - 60;
  offer->end_time = now() + 7200;
  offer->infos = {investRow(0, 500, 1500, 800), investRow(9, 1000, 3200, 1600)};
  server.push().UpdateInvestInfo(offer);
  server.push().UpdateInvestStateInfo({investRow(0, 500, 1500, 800)});
  const auto window = open<ui::riskcapital::RiskCapitalLayer>(WindowIds::WINDOW_RISKCAPITAL_LAYER);
  picture("investment-fund");
  // The price stands on its caption's line, right after it, where a wide gap left the caption
  // on its own; the two stand about the button's middle.
  const Rect caption = window->costCaption()->boundsIn(*window);
  const Rect price = window->price()->iconLabel()->boundsIn(*window);
  EXPECT_NEAR(price.center().y, caption.center().y, 2);
  EXPECT_NEAR(price.x - caption.right(), 8, 1);
  EXPECT_NEAR((caption.right() + price.x) / 2, window->buyButton()->boundsIn(*window).center().x,
              30);
}

// The thanks after a purchase, told as good news and not in a refusal's red.
TEST_P(AccountsTour, InvestmentFundThanks) {
  auto offer = make<InvestInfoDB>();
  offer->start_time = now() - 60;
  offer->end_time = now() + 7200;
  offer->infos = {investRow(0, 500, 1500, 800), investRow(9, 1000, 3200, 1600)};
  server.push().UpdateInvestInfo(offer);
  player()->Gold = 1000;
  const auto window = open<ui::riskcapital::RiskCapitalLayer>(WindowIds::WINDOW_RISKCAPITAL_LAYER);
  tap(window->buyButton());
  server.take<request::GetInvestReward>().reply(0, investRow(0, 500, 1500, 800));
  advance(1);
  picture("investment-fund-thanks");
}

TEST_P(AccountsTour, InvestmentFundAllBought) {
  open<ui::riskcapital::RiskCapitalLayer>(WindowIds::WINDOW_RISKCAPITAL_LAYER);
  picture("investment-fund-done");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, AccountsTour, testing::Values(450, 600));

}  // namespace pelor::test
