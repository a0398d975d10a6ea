#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Bitmap.h"
#include "game/data/WindowIds.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/ItemDB.h"
#include "tests/tour/Tour.h"
#include "ui/challenge/BossChallengeLayer.h"
#include "ui/challenge/ChallengeCell.h"
#include "ui/challenge/ChallengeClassificationLayer.h"
#include "ui/challenge/ChallengeDetailPane.h"
#include "ui/challenge/ChallengeDifficultyPane.h"
#include "ui/challenge/ChallengeLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::challenge;

/// The hub, the daily trials in each of their states, the difficulties and the boss of the day.
class ChallengeTour : public Tour {
 protected:
  ChallengeTour() {
    WindowTable::provide<ChallengeClassificationLayer>(WindowIds::WINDOW_CHALLENGE_CLASSIFICATION);
    WindowTable::provide<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
    WindowTable::provide<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
    enter();
    // One trial used up, one cooling down, one closed; the Death Lord is the boss of the day.
    RecordList<DailyActCombatData> counters;
    for (const auto& [type, times, cooldown] : {std::tuple{1, 0, 0},
                                                {2, 0, 3000},
                                                {3, 2, 0},
                                                {5, 1, 0},
                                                {6, 0, 0},
                                                {9, 0, 0},
                                                {10, 0, 0},
                                                {11, 0, 0}}) {
      counters.push_back(record<DailyActCombatData>([&](auto& c) {
        c.Type = type;
        c.Times = times;
        c.CDTime = cooldown > 0 ? now() + cooldown : 0;
      }));
    }
    server.push().InitDailyActivityCombatTimes(counters);
    advance(0.1);
  }

  void open(int id, Value arg = {}) {
    windows()->open(id, std::move(arg));
    advance(1.5);
  }
};

TEST_P(ChallengeTour, Hub) {
  open(WindowIds::WINDOW_CHALLENGE_CLASSIFICATION);
  picture("challenge-hub");
  // The Boss of the Day's door shows a dragon in the blue of ice, as the Ice Dragon is drawn, where
  // it showed the green drake that no boss is.
  const auto hub = findAll<ChallengeClassificationLayer>(stage.get()).at(0);
  const auto door =
      std::find_if(hub->entries().begin(), hub->entries().end(),
                   [](const auto& entry) { return entry->url() == "challenge/challenge_boss"; });
  ASSERT_NE(door, hub->entries().end());
  const Bitmap shown = stage.picture();
  const double pixels = shown.width() / stage->width();
  const Rect drawn = (*door)->globalBounds();
  int blue = 0;
  int green = 0;
  for (int y = static_cast<int>(drawn.y * pixels); y < static_cast<int>(drawn.bottom() * pixels);
       ++y) {
    for (int x = static_cast<int>(drawn.x * pixels); x < static_cast<int>(drawn.right() * pixels);
         ++x) {
      const Rgba pixel = shown.pixel(x, y);
      if (pixel.green > pixel.red + 40 && pixel.green > pixel.blue + 40) ++green;
      if (pixel.blue > pixel.red + 40 && pixel.blue > pixel.green + 20) ++blue;
    }
  }
  EXPECT_GT(blue, 100 * green) << blue << " blue and " << green << " green";
  EXPECT_GT(blue, 1000);
}

TEST_P(ChallengeTour, DailyTrials) {
  open(WindowIds::WINDOW_CHALLENGE);
  picture("challenge-daily");
}

TEST_P(ChallengeTour, BossCards) {
  open(WindowIds::WINDOW_CHALLENGE, 2);
  picture("challenge-boss-cards");
}

TEST_P(ChallengeTour, Details) {
  open(WindowIds::WINDOW_CHALLENGE);
  windows()->toopTip(make<ChallengeDetailPane>(SheetDailyActivityTypeData::findByPK(1)));
  advance(1);
  picture("challenge-details");
}

// Entered from the first card: the difficulties with one close in sight, theirs.
TEST_P(ChallengeTour, Difficulties) {
  open(WindowIds::WINDOW_CHALLENGE);
  const auto trials = findAll<ChallengeLayer>(stage.get()).at(0);
  tap(refCast<ChallengeCell>(trials->list()->rowAt(0))->enterButton());
  advance(1);
  picture("challenge-difficulties");
  EXPECT_FALSE(trials->closeButtonVisible());
}

TEST_P(ChallengeTour, BossDifficulties) {
  open(WindowIds::WINDOW_BOSSCHALLENGE);
  const auto boss = findAll<BossChallengeLayer>(stage.get()).at(0);
  tap(boss->enterButton());
  advance(1);
  picture("challenge-boss-difficulties");
  EXPECT_FALSE(boss->closeButtonVisible());
}

// The boss of the day with its one try used: a Boss Summons pays, as the choice says.
TEST_P(ChallengeTour, BossDifficultyForATicket) {
  server.push().InitDailyActivityCombatTimes({record<DailyActCombatData>([](auto& c) {
    c.Type = 10;
    c.Times = 1;
  })});
  server.push().UpdateOneBagItem(ItemDB::Item(267, 2), 0);
  advance(0.1);
  open(WindowIds::WINDOW_BOSSCHALLENGE);
  windows()->popUp(make<ChallengeDifficultyPane>(10));
  advance(1);
  picture("challenge-boss-ticket");
}

// The Death Lord's day: the Deep Boar comes tomorrow, its long name in two lines above the day
// after's boss.
TEST_P(ChallengeTour, BossOfTheDayBeforeTheDeepBoar) {
  server.push().InitDailyActivityCombatTimes(
      {record<DailyActCombatData>([](auto& c) { c.Type = 9; })});
  advance(0.1);
  open(WindowIds::WINDOW_BOSSCHALLENGE);
  advance(1);
  picture("challenge-boss-beast-next");
}

TEST_P(ChallengeTour, BossOfTheDay) {
  // The Deep Boar is the boss of the day.
  server.push().InitDailyActivityCombatTimes(
      {record<DailyActCombatData>([](auto& c) { c.Type = 10; })});
  advance(0.1);
  open(WindowIds::WINDOW_BOSSCHALLENGE);
  advance(1);
  picture("challenge-boss");
  // The backdrop's colour changes its pace nowhere at once, which reads as an edge across the
  // screen: down the strip left of the words, below the title, the slope over one stretch of 96
  // pixels and over the next differ by at most a tenth of a level a pixel.
  const Bitmap shown = stage.picture();
  std::vector<double> light;
  for (int y = 0; y < shown.height(); ++y) {
    double sum = 0;
    for (int x = 0; x < 48; ++x) {
      const Rgba pixel = shown.pixel(x, y);
      sum += 0.3 * pixel.red + 0.59 * pixel.green + 0.11 * pixel.blue;
    }
    light.push_back(sum / 48);
  }
  constexpr int stretch = 96;
  double sharpest = 0;
  int where = 0;
  for (int y = shown.height() / 4; y + 2 * stretch < shown.height(); y += 8) {
    const double before = (light[y + stretch] - light[y]) / stretch;
    const double after = (light[y + 2 * stretch] - light[y + stretch]) / stretch;
    if (std::abs(after - before) > sharpest) {
      sharpest = std::abs(after - before);
      where = y + stretch;
    }
  }
  EXPECT_LT(sharpest, 0.1) << sharpest << " at " << where << " of " << shown.height();
}

TEST_P(ChallengeTour, BossDetails) {
  open(WindowIds::WINDOW_BOSSCHALLENGE);
  windows()->toopTip(make<ChallengeDetailPane>(SheetDailyActivityTypeData::findByPK(9)));
  advance(1);
  picture("challenge-boss-details");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ChallengeTour, testing::Values(450, 600));

}  // namespace pelor::test
