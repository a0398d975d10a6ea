#include <chrono>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/records/TurntableWinnerDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/RefusingStorage.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "tools/protocol/Requests.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/turntable/GolbCell.h"
#include "ui/turntable/Pinwheel.h"
#include "ui/turntable/PrizepoolBar.h"
#include "ui/turntable/TurnTablePlayersPane.h"
#include "ui/turntable/TurnTableRankCell.h"
#include "ui/turntable/TurnTableRankPane.h"
#include "ui/turntable/TurntableLayer.h"
#include "ui/turntable/WinnerListCell.h"
#include "ui/turntable/WinnerListPane.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

using namespace ui::turntable;
using namespace ui::wonderful;
namespace request = server::request;

class PrizeWheel : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  /// From the hall's event button through the wheel's row and its detail to the wheel.
  Ref<TurntableLayer> openWheel() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
    wait(0.5);
    const auto list = shown<WonderfulLayer>()->list();
    const ListCollection& entries = list->dataProvider();
    for (int index = 0; index < entries.length(); ++index) {
      const auto event = refCast<WonderfulGuideDB>(Ref<Object>(entries.itemAt(index).object()));
      if (!event || event->type != Config::TurntableActivity) continue;
      list->scrollToDisplayIndex(index);
      wait(0.5);
      for (const auto& row : findAll<WonderfulCell>(list)) {
        if (Ref<Object>(row->data().object()) == Ref<Object>(event)) tap(row);
      }
    }
    waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
    wait(0.3);
    tap(shown<WonderfulPane>()->item()->goTo());
    waitUntil([&] { return shown<TurntableLayer>() != nullptr; });
    wait(0.5);
    return shown<TurntableLayer>();
  }

  void closeWheel(const TurntableLayer& wheel) {
    tap(wheel.windowClose());
    waitUntil([&] { return shown<WonderfulLayer>() && !shown<TurntableLayer>(); });
    tap(shown<WonderfulLayer>()->windowClose());
    waitUntil([&] { return !shown<WonderfulLayer>(); });
  }

  static bool idle(const TurntableLayer& wheel) {
    return wheel.spinButton()->isEnabled() && wheel.rankButton()->isEnabled() &&
           wheel.windowClose()->isEnabled();
  }

  /// Spins, lets the wheel turn and takes the prize; the seconds from the reply to the pop-up.
  double spin(const TurntableLayer& wheel) {
    tap(wheel.spinButton());
    waitUntil([&] { return wheel.wheel()->isRuning(); });
    double seconds = 0;
    while (!shown<GetRewardPane>() && seconds < 20) {
      wait(0.1);
      seconds += 0.1;
    }
    wait(0.5);
    tap("OK");
    waitUntil([&] { return idle(wheel); });
    return seconds;
  }
};

TEST_F(PrizeWheel, TheVeteranSpinsFreeThenWithAVoucherThenWithGoldAndSeesTheRankings) {
  runtime.clock().setUtcOffsetMillis(3 * 3'600'000);
  enterAsVeteran();
  auto wheel = openWheel();
  waitUntil([&] { return heard<request::RequestTurntableInfo>() == 1; });
  wait(0.5);
  EXPECT_EQ(wheel->rankLine()->value(), Lang::NotonRank());
  EXPECT_EQ(wheel->scoreLine()->value(), "0");
  ASSERT_TRUE(wheel->poolCell());
  EXPECT_TRUE(wheel->priceCell()->showsFree());
  const std::int64_t gold = wheel->goldCell()->count();

  // The free spin: slot 3, with every button held until its prize has been shown.
  tap(wheel->spinButton());
  tap(wheel->spinButton());
  waitUntil([&] { return wheel->wheel()->isRuning(); });
  EXPECT_EQ(heard<request::BuyTurntableItem>(), 1);
  EXPECT_FALSE(wheel->spinButton()->isEnabled());
  EXPECT_FALSE(wheel->windowClose()->isEnabled());
  EXPECT_FALSE(wheel->rankButton()->isEnabled());
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  EXPECT_NEAR(
      std::remainder(wheel->wheel()->angle() + 3 * Pinwheel::radian(), 2 * 3.14159265358979), 0,
      1e-9);
  wait(0.5);
  tap("OK");
  waitUntil([&] { return idle(*wheel); });
  EXPECT_FALSE(wheel->priceCell()->showsFree());
  EXPECT_EQ(wheel->priceCell()->count(), 100);
  // The price says that it is gold's, paid only when no voucher is held, as the veteran holds one.
  EXPECT_THAT(textsWithin(wheel->priceCell()),
              testing::Contains(testing::HasSubstr("Without a voucher:")));
  EXPECT_EQ(wheel->scoreLine()->value(), "1");
  EXPECT_EQ(wheel->poolCell()->count(), 40);
  // The jackpot's bar rises by a tenth a spin, full as a tenth spin wins it.
  EXPECT_DOUBLE_EQ(wheel->poolBar()->percent(), 0.1);
  // The first spin has put the veteran on the ranking, behind every townsman who has spun.
  waitUntil([&] { return heard<request::RequestTurntableInfo>() == 2; });
  waitUntil([&] { return wheel->rankLine()->value() != Lang::NotonRank(); });
  EXPECT_EQ(wheel->rankLine()->value(), "13");

  // A voucher pays: the gold shown stays until the spin ends.
  ASSERT_GT(Global::bagMgr()->getItemCountById(Enums::TurntableItemId), 0);
  spin(*wheel);
  EXPECT_EQ(wheel->goldCell()->count(), player()->Gold.value());
  EXPECT_DOUBLE_EQ(wheel->poolBar()->percent(), 0.2);
  sandbox.game->act("heroes.give", {std::to_string(Enums::TurntableItemId), "-100"});
  waitUntil([&] { return Global::bagMgr()->getItemCountById(Enums::TurntableItemId) == 0; });

  // Gold pays, and the jackpot of this spin goes to the player.
  sandbox.game->act("wheel.jackpot", {});
  const std::int64_t before = wheel->goldCell()->count();
  tap(wheel->spinButton());
  waitUntil([&] { return wheel->wheel()->isRuning(); });
  EXPECT_EQ(wheel->goldCell()->count(), before - 100);
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  EXPECT_EQ(wheel->poolCell()->count(), 0);
  wait(0.5);
  tap("OK");
  waitUntil([&] { return idle(*wheel); });
  EXPECT_NE(wheel->goldCell()->count(), gold);

  // The rankings: the info and the places, then the winners in local time.
  tap(wheel->rankButton());
  waitUntil([&] { return shown<TurnTablePlayersPane>() != nullptr; });
  const auto pane = shown<TurnTablePlayersPane>();
  waitUntil([&] { return pane->rankPane()->list()->dataProvider().length() == 50; });
  EXPECT_EQ(heard<request::RequestTurntableRanks>(), 1);
  // Once at the opening, after each of the three spins, and for the pane.
  EXPECT_EQ(heard<request::RequestTurntableInfo>(), 5);
  int own = 0;
  const auto& places = pane->rankPane()->list()->dataProvider();
  for (int i = 0; i < places.length(); ++i) {
    const auto held = places.itemAt(i).tryAs<Ref<TurntablePlayerRankDB>>();
    if (held && (*held)->Id == player()->entityId) own = (*held)->Rank;
  }
  EXPECT_EQ(own, 13);
  EXPECT_EQ(wheel->rankLine()->value(), std::to_string(own)) << "the window and its ranking agree";
  EXPECT_THAT(pane->rankPane()->header()->text(), testing::HasSubstr("300"));
  tap(pane->tabs()->tabs().at(1));
  waitUntil([&] { return !findAll<WinnerListCell>(pane->winnerPane()->list()).empty(); });
  // Three hours east of the server's time.
  namespace chrono = std::chrono;
  const chrono::sys_seconds won(chrono::seconds(
      sandbox.game->visit().character->wheel.winners.at(0)->WinTime.value() + 3 * 3600));
  const auto day = chrono::floor<chrono::days>(won);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(won - day);
  EXPECT_EQ(findAll<WinnerListCell>(pane->winnerPane()->list()).at(0)->date()->text(),
            Common::Substitute(Lang::DateString3(), static_cast<unsigned>(date.month()),
                               static_cast<unsigned>(date.day()), time.hours().count(),
                               time.minutes().count()));
  tap(pane->closeButton());
  waitUntil([&] { return !shown<TurnTablePlayersPane>(); });
  closeWheel(*wheel);

  // Without the stop effect's clips, a spin ends as soon as the wheel has turned.
  Res::init(
      make<RefusingStorage>(Res::getStorageProvider(), std::vector<std::string>{"ui/turntable"}));
  {
    const ExpectedFaults faults("There is no resource \"ui/turntable\"");
    wheel = openWheel();
  }
  sandbox.game->act("heroes.wealth", {"100000", "1000"});
  waitUntil([&] { return player()->Gold == 1000; });
  EXPECT_LT(spin(*wheel), 7);
  closeWheel(*wheel);
}

}  // namespace
}  // namespace pelor::test
