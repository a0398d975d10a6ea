#include <gmock/gmock.h>

#include "engine/runtime/Http.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TimedEvents.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/welfare/AllPlayerRewardCell.h"
#include "ui/welfare/GrowthFunCell.h"
#include "ui/welfare/GrowthFundLayer.h"
#include "ui/welfare/PlayerReturnAllCell.h"
#include "ui/welfare/PlayerSelfCell.h"
#include "ui/welfare/PlayersReturnLayer.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;
using ui::welfare::PlayerReturnAllCell;
using ui::welfare::PlayerSelfCell;

/// The growth fund, which a newcomer of Dawnmere finds in the town's column, and the returning
/// players' rewards, reached from the timed events.
class Welfare : public testing::Test, public Journey {
 protected:
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  template <class Window>
  bool isOpen() const {
    return !findAll<Window>(stage.get()).empty();
  }

  /// The first enabled claim button of the cells of that kind.
  template <class Cell>
  Ref<GameImageButton> claimable() const {
    for (const auto& cell : findAll<Cell>(stage.get())) {
      if (cell->button()->url() == "growth/get") return cell->button();
    }
    return nullptr;
  }

  template <class Cell>
  std::vector<std::string> pictures() const {
    std::map<int, std::string> byPlace;
    for (const auto& cell : findAll<Cell>(stage.get()))
      byPlace[cell->index()] = cell->button()->url();
    std::vector<std::string> shown;
    for (const auto& [place, picture] : byPlace) shown.push_back(picture);
    return shown;
  }

  void closeRewards() {
    waitUntil([&] { return isOpen<GetRewardPane>(); });
    wait(0.5);
    tap("OK");
    waitUntil([&] { return !isOpen<GetRewardPane>(); });
  }

  void selectTab(int tab) {
    tap(findAll<GameTabBar>(stage.get()).at(0)->tabs().at(static_cast<std::size_t>(tab)));
    wait(0.5);
  }

  /// Pays at the page that the checkout opened, as the player's browser would.
  void payAtCheckout() {
    waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
    bool paid = false;
    const auto transfer =
        HttpTransfer::fetch({.url = runtime.application().openedAddresses.back()},
                            {client.get(), [&](const HttpResponse&) { paid = true; }});
    waitUntil([&] { return paid; });
  }

  /// Closes what the purchase opened, by the way each shows, until the fund shows again: the first
  /// purchase's gift took the VIP window's place, and closing it brings the VIP window back over
  /// the fund that it came from, and closing that the fund.
  void backToTheFund() {
    for (int i = 0; i < 5 && (isOpen<ui::recharge::VIPLayer>() ||
                              (isOpen<GameWindows>() && !isOpen<ui::welfare::GrowthFundLayer>()));
         ++i) {
      if (isOpen<ui::recharge::VIPLayer>()) {
        tap(findAll<ui::recharge::VIPLayer>(stage.get()).back()->closeButton());
        wait(1);
        continue;
      }
      Ref<DisplayObject> way;
      for (const auto& window : findAll<GameWindows>(stage.get())) {
        for (Ref<DisplayObject> frame = window; frame && !way; frame = frame->parent())
          way = WayOut::find(*frame);
      }
      ASSERT_TRUE(way);
      tap(way);
      wait(1);
    }
    wait(2);
    waitUntil([&] { return isOpen<ui::welfare::GrowthFundLayer>(); });
    wait(1);
  }
};

TEST_F(Welfare, TheFundIsBoughtAfterARechargeOncePaysByLevelAndTheWelfareForAllFollows) {
  enterAsNewcomer("Wenna");
  tapPicture("hall/941");
  // The fund says what recharge it asks for before Buy is tapped.
  waitFor("64 players have bought the fund, open from 300 gold recharged in all");
  EXPECT_EQ(heard<request::GetBuyFundPeopleNum>(), 1);

  // Below the recharge the fund needs, the recharge is offered and nothing is sent.
  tap("Buy");
  waitFor("Recharge 300 gold in all to buy the growth fund.");
  tap("Recharge");
  waitFor("300 gold");
  tap("300 gold");
  payAtCheckout();
  waitUntil([&] { return player()->TotalRecharge >= 300 && player()->Gold >= 250; });
  wait(1);
  backToTheFund();
  EXPECT_EQ(heard<request::BuyGrowthFund>(), 0);
  EXPECT_FALSE(player()->IsBuyGrowthFund);

  const int gold = player()->Gold;
  waitFor("Buy");
  // Twice, before the answer can come.
  const auto buy = findText("Buy");
  stage.tap(buy);
  stage.tap(buy);
  waitUntil([&] { return player()->IsBuyGrowthFund; });
  waitFor("65 players have bought the fund, open from 300 gold recharged in all");
  EXPECT_EQ(heard<request::BuyGrowthFund>(), 1);
  waitUntil([&] { return player()->Gold == gold - 250; });

  // A newcomer is at the first payment's level.
  const auto payout = claimable<ui::welfare::GrowthFunCell>();
  ASSERT_TRUE(payout);
  tap(payout);
  closeRewards();
  EXPECT_EQ(heard<request::GetGrowthFundReward>(), 1);
  EXPECT_EQ(player()->Gold, gold - 250 + 100);
  EXPECT_EQ(pictures<ui::welfare::GrowthFunCell>().front(), "growth/is_get");

  selectTab(ui::welfare::GrowthFundLayer::Welfare);
  waitUntil([&] { return static_cast<bool>(claimable<ui::welfare::AllPlayerRewardCell>()); });
  tap(claimable<ui::welfare::AllPlayerRewardCell>());
  closeRewards();
  EXPECT_EQ(heard<request::GetWelfareReward>(), 1);
  EXPECT_THAT(player()->WelfareProgress, testing::ElementsAre(1));
}

TEST_F(Welfare, AReturnerTakesTheDayFromTheTimedEventsAndTheServerRewardsFromTheCount) {
  enterAsVeteran();
  tapPicture("hall/911");
  tapTimedEventRow(*this, "Homecoming");
  waitFor("Collect");
  tap("Collect");
  waitUntil([&] { return isOpen<ui::welfare::PlayersReturnLayer>(); });
  wait(0.5);
  EXPECT_EQ(pictures<PlayerSelfCell>(),
            (std::vector<std::string>{"growth/get", "growth/un_get", "growth/un_get"}));

  tap(claimable<PlayerSelfCell>());
  closeRewards();
  EXPECT_EQ(heard<request::ActivityBackRequestDayRewards>(), 1);
  EXPECT_EQ(pictures<PlayerSelfCell>(),
            (std::vector<std::string>{"growth/is_get", "growth/un_get", "growth/un_get"}));

  selectTab(ui::welfare::PlayersReturnLayer::Server);
  waitUntil([&] { return heard<request::ActivityBackRequestBackPlayerNum>() == 1; });
  wait(0.5);
  EXPECT_EQ(pictures<PlayerReturnAllCell>(),
            (std::vector<std::string>{"growth/get", "growth/un_get"}));
  tap(claimable<PlayerReturnAllCell>());
  waitFor("For the town's homecoming you receive:");
  closeRewards();
  EXPECT_EQ(heard<request::ActivityBackRequestServerRewards>(), 1);
  EXPECT_EQ(pictures<PlayerReturnAllCell>(),
            (std::vector<std::string>{"growth/is_get", "growth/un_get"}));

  // The server forgets the claims; the window opened again shows none. Closing it goes back to
  // the timed events.
  sandbox.game->act("welfare.clean", {});
  wait(0.5);
  tap(findAll<ui::welfare::PlayersReturnLayer>(stage.get()).at(0)->windowClose());
  waitUntil([&] { return !isOpen<ui::welfare::PlayersReturnLayer>(); });
  tapTimedEventRow(*this, "Homecoming");
  waitFor("Collect");
  tap("Collect");
  waitUntil([&] { return isOpen<ui::welfare::PlayersReturnLayer>(); });
  wait(0.5);
  EXPECT_EQ(pictures<PlayerSelfCell>().front(), "growth/un_get");
  selectTab(ui::welfare::PlayersReturnLayer::Server);
  wait(0.5);
  EXPECT_EQ(pictures<PlayerReturnAllCell>().front(), "growth/get");
}

}  // namespace
}  // namespace pelor::test
