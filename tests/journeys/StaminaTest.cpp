#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/records/Player.h"
#include "tests/journeys/HallJourney.h"
#include "tests/support/ui/Finder.h"
#include "ui/hall/overlay/ActivityResIconLable.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"

namespace pelor::test {
namespace {

constexpr int point = 6 * 60;

class Stamina : public Hall {
 protected:
  Ref<ui::hall::ActivityResIconLable> bar() const {
    for (const auto& label : findAll<ui::hall::ActivityResIconLable>(stage.get())) {
      if (label->resType() == Enums::eResourceType_Power) return label;
    }
    return nullptr;
  }

  /// Opens the card from the top strip and reads the time that a line of it tells, in seconds;
  /// then closes it by a tap beside it.
  int cardSays(const std::string& caption) {
    tap(Ref<DisplayObject>(bar()));
    waitUntil([&] { return !findAll<PowerToolTip>(stage.get()).empty(); });
    wait(0.6);
    int seconds = -1;
    for (const auto& text : textsWithin(findAll<PowerToolTip>(stage.get()).front())) {
      int hours = 0;
      int minutes = 0;
      int secs = 0;
      if (text.starts_with(caption) &&
          std::sscanf(text.c_str() + caption.size(), "%d:%d:%d", &hours, &minutes, &secs) == 3)
        seconds = (hours * 60 + minutes) * 60 + secs;
    }
    stage.tap({40, 300});
    waitUntil([&] { return findAll<PowerToolTip>(stage.get()).empty(); });
    return seconds;
  }

  /// Enters the town at 14:00, when the midday meal that the test's noon serves is over: with no
  /// meal waiting, the "+" sells stamina.
  void enterTheTownAfterTheMeal() {
    sandbox.game->advance(std::chrono::hours(2));
    enterTheTown();
    ASSERT_TRUE(bar());
  }

  /// Opens the card from the top strip and says whether one of its lines reads `line`; then closes
  /// it by a tap beside it.
  bool cardShows(const std::string& line) {
    tap(Ref<DisplayObject>(bar()));
    waitUntil([&] { return !findAll<PowerToolTip>(stage.get()).empty(); });
    const auto texts = textsWithin(findAll<PowerToolTip>(stage.get()).front());
    const bool shown = std::ranges::find(texts, line) != texts.end();
    stage.tap({40, 300});
    waitUntil([&] { return findAll<PowerToolTip>(stage.get()).empty(); });
    return shown;
  }
};

// The veteran enters at 60 of 119: the points come back on the top strip as the clock runs, one
// every six minutes, and the card's "Full in" counts what is missing at that rate.
TEST_F(Stamina, TheVeteransPointsComeBackOnTheTopStripAsTheCardTells) {
  enterTheTown();
  ASSERT_TRUE(bar());
  EXPECT_TRUE(shows("60/119"));
  const int next = cardSays(Lang::Next_Recover_Time());
  EXPECT_GT(next, 0);
  EXPECT_LE(next, point);
  // Read a moment later: 59 points, the first on its way.
  EXPECT_NEAR(cardSays(Lang::All_Recover()), 58 * point + next, 3);

  wait(next + 1);
  EXPECT_EQ(player()->Power.value(), 61);
  EXPECT_TRUE(shows("61/119"));
  const int nextAgain = cardSays(Lang::Next_Recover_Time());
  EXPECT_GT(nextAgain, point - 5);
  EXPECT_NEAR(cardSays(Lang::All_Recover()), 57 * point + nextAgain, 3);

  // The operator moves the clock an hour on: the veteran enters again with ten points more.
  sandbox.game->act("clock.advance", {"1h"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  EXPECT_EQ(player()->Power.value(), 71);
  waitUntil([&] { return bar() && shows("71/119"); });
}

// The veteran, at VIP 6, may buy stamina seven times a day. Under a discount of 85 per cent the
// town's "+" asks 43 gold for each of the day's first two purchases and 85 for the third, and what
// the sandbox takes is what the dialog asked.
TEST_F(Stamina, TheTownsPlusBuysStaminaAtThePriceItAsksAndCountsWhatIsLeftToday) {
  enterTheTownAfterTheMeal();
  sandbox.game->act("events.discount", {std::to_string(Enums::DiscountAction_BuyPower), "85"});
  waitUntil([] { return Common::buyPowerCost() == 43; });
  const int gold = player()->Gold;

  const auto buy = [&](int power, int left, int price) {
    tap(bar()->plus());
    waitFor(Common::Substitute(Lang::PowerNotEnough_BuyPower_Confirm(), power, left, price));
    tap(Lang::OK());
    waitFor(Lang::GotSomePower());
    EXPECT_EQ(player()->Power.value(), power + 120);
    waitUntil([&] { return shows(std::to_string(power + 120) + "/119"); });
  };
  buy(player()->Power, 7, 43);
  EXPECT_EQ(player()->Gold.value(), gold - 43);
  EXPECT_EQ(player()->BoughtPowerTime.value(), 1);

  // Full, the "+" sells nothing; spent down, it sells the day's second at the same price.
  tap(bar()->plus());
  waitFor(Lang::Activity_PowerFull());
  sandbox.game->act("heroes.power", {"30"});
  waitUntil([&] { return player()->Power == 30; });
  wait(3);
  buy(30, 6, 43);
  EXPECT_EQ(player()->Gold.value(), gold - 86);

  // The third costs the next step, and a "no" buys nothing.
  sandbox.game->act("heroes.power", {"20"});
  waitUntil([&] { return player()->Power == 20; });
  tap(bar()->plus());
  waitFor(Common::Substitute(Lang::PowerNotEnough_BuyPower_Confirm(), 20, 5, 85));
  tap(Lang::Cancel());
  wait(1);
  EXPECT_EQ(player()->Gold.value(), gold - 86);
  EXPECT_EQ(player()->BoughtPowerTime.value(), 2);
}

// A day after a purchase the operator moves the clock on: the veteran enters again on the new day,
// and the town's "+" offers all seven of its purchases at the day's first price, as the card counts
// none bought, before any purchase of the day has been asked.
TEST_F(Stamina, AfterTheDaysTurnThePlusAndTheCardCountTheNewDay) {
  enterTheTownAfterTheMeal();
  tap(bar()->plus());
  waitFor(Common::Substitute(Lang::PowerNotEnough_BuyPower_Confirm(), player()->Power, 7, 50));
  tap(Lang::OK());
  waitFor(Lang::GotSomePower());
  waitUntil([&] { return player()->BoughtPowerTime == 1; });
  EXPECT_TRUE(cardShows(Lang::Power_Buy_Count() + "1/7"));

  // A day on, at 14:00 again.
  sandbox.game->act("clock.advance", {"24h"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  waitUntil([&] { return bar() != nullptr; });
  sandbox.game->act("heroes.power", {"30"});
  waitUntil([&] { return player()->Power == 30; });
  wait(3);
  EXPECT_TRUE(cardShows(Lang::Power_Buy_Count() + "0/7"));
  tap(bar()->plus());
  waitFor(Common::Substitute(Lang::PowerNotEnough_BuyPower_Confirm(), 30, 7, 50));
  tap(Lang::Cancel());
}

}  // namespace
}  // namespace pelor::test
