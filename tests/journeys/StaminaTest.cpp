#include <cstdio>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/journeys/HallJourney.h"
#include "tests/support/ui/Finder.h"
#include "ui/hall/overlay/ActivityResIconLable.h"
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

}  // namespace
}  // namespace pelor::test
