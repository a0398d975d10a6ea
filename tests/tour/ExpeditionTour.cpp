#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gmock/gmock.h>

#include "engine/controls/button/Button.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/render/Bitmap.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/expedition/BurningExpEnterLayer.h"
#include "ui/expedition/BurningExpeditionLayer.h"
#include "ui/expedition/ExpeditionButton.h"
#include "ui/expedition/ExpedititonBg.h"
#include "ui/expedition/ItemRandom.h"
#include "ui/expedition/NumberRunRandom.h"
#include "ui/expedition/StageRunLayer.h"
#include "ui/expedition/TimeRiftCreateTeam.h"
#include "ui/expedition/TimeRiftLayer.h"
#include "ui/expedition/TimeriftLife.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::expedition::BurningExpeditionLayer;
using ui::expedition::ItemRandom;
using ui::expedition::NumberRunRandom;
using ui::expedition::StageRunLayer;
using ui::expedition::TimeRiftCreateTeam;
using ui::expedition::TimeRiftLayer;
using ui::expedition::TimeriftLife;

RecordList<ExpeditionMonsterDB> band() {
  RecordList<ExpeditionMonsterDB> enemies;
  for (int i = 0; i < 5; ++i) {
    enemies.push_back(record<ExpeditionMonsterDB>([&](auto& enemy) {
      enemy.RoleId = 106 + i;
      enemy.HpRate = i == 1 ? 0 : 10000 - 1500 * i;
      enemy.Level = 12;
      enemy.QualityLevel = 3;
    }));
  }
  return enemies;
}

RecordList<RoleDyncDB> wounds() {
  RecordList<RoleDyncDB> states;
  for (const auto& [hero, hp] : {std::pair{101, 0}, {102, 4200}, {103, 8000}}) {
    states.push_back(record<RoleDyncDB>([&](auto& state) {
      state.RoleId = hero;
      state.HpRate = hp;
      state.Mp = 400;
    }));
  }
  return states;
}

// With no reset left, the line under the count says when they come back as a sentence, and stays
// left of the Reset button beside it.
void expectRefreshLine(const StageRunLayer& layer) {
  ASSERT_TRUE(layer.resetWarning());
  EXPECT_THAT(layer.resetWarning()->text(), testing::EndsWith(" at 4:00: Refresh"));
  EXPECT_LE(layer.resetWarning()->globalBounds().right(), layer.resetButton()->globalBounds().x);
}

/// The expedition and the time rift part way through a run, their enemy pane and the rift's teams.
class ExpeditionTour : public Tour {
 protected:
  ExpeditionTour() {
    WindowTable::provide<BurningExpeditionLayer>(WindowIds::WINDOW_BURNINGEXPEDITION);
    WindowTable::provide<TimeRiftLayer>(WindowIds::WINDOW_TIMERIFT);
    WindowTable::provide<ui::expedition::BurningExpEnterLayer>(
        WindowIds::WINDOW_BURNINGEXPENTERLAYER);
    RecordList<Role> heroes;
    // The second team's first has five stars, the fullest row of plain ones.
    for (int id = 101; id <= 112; ++id) heroes.push_back(sampleHero(id, 20, id == 106 ? 5 : 2, 3));
    enter(newPlayer(), heroes);
  }

  void openExpedition(int step, int box, int resets) {
    windows()->open(WindowIds::WINDOW_BURNINGEXPEDITION);
    server.take<request::RequestExpeditionInfo>().reply(step, box, resets, wounds(), band(),
                                                        nullptr, nullptr);
    advance(1.5);
  }

  void openRift(int step, int box, int resets = 1) {
    const auto team = [](int index, int first) {
      return record<TimeRiftCombatConfigDB>([&](auto& team) {
        team.index = index;
        for (int i = 0; i < 5; ++i) team.EnabledRoles.push_back(first + i);
      });
    };
    windows()->open(WindowIds::WINDOW_TIMERIFT);
    server.take<request::RequestTimeRiftInfo>().reply(
        step, box, resets, RecordList<TimeRiftCombatConfigDB>{team(0, 101), team(1, 106)}, wounds(),
        band());
    advance(1.5);
  }
};

TEST_P(ExpeditionTour, Chooser) {
  windows()->open(WindowIds::WINDOW_BURNINGEXPENTERLAYER);
  advance(1);
  picture("expedition-chooser");
}

TEST_P(ExpeditionTour, ExpeditionWithABoxToTake) {
  openExpedition(6, 0, 0);
  picture("expedition-box");
}

TEST_P(ExpeditionTour, ExpeditionEnemiesWithoutResets) {
  openExpedition(4, 1, 3);
  const auto layer = findAll<BurningExpeditionLayer>(frame).front();
  tap(layer->marker(5));
  advance(1);
  picture("expedition-enemies");
  expectRefreshLine(*layer);
}

// A run near its end scrolls the map as far as it goes: its ground reaches the screen's right edge,
// where the stage's own colour showed a column of what lies behind the window.
TEST_P(ExpeditionTour, TheMapsReachTheRightEdgeAtTheEndOfTheRun) {
  const auto pixelsShowingBehind = [&] {
    const Bitmap shown = stage.picture();
    int behind = 0;
    for (int y = shown.height() / 4; y < shown.height() * 3 / 4; ++y) {
      for (int x = shown.width() - 3; x < shown.width(); ++x) {
        const Rgba pixel = shown.pixel(x, y);
        if (pixel.red == 0x3A && pixel.green == 0x4A && pixel.blue == 0x38) ++behind;
      }
    }
    return behind;
  };
  openExpedition(15, 1, 1);
  picture("expedition-end");
  EXPECT_EQ(pixelsShowingBehind(), 0);
  openRift(15, 1);
  picture("timerift-end");
  EXPECT_EQ(pixelsShowingBehind(), 0);
}

// The map's three pictures meet with no edge: its dunes and its track run on across each seam,
// where every picture drew dunes of its own, cut off at its sides.
TEST_P(ExpeditionTour, TheMapsRunOnAcrossTheSeamsOfTheirPictures) {
  // Rows of the ground in which the colour jumps across the seam in sight, from the last column of
  // one picture to the first of the next, by more than it changes between the two columns before.
  const auto rowsWithAnEdge = [&] {
    const Bitmap shown = stage.picture();
    const double pixels = shown.width() / stage->width();
    const auto jump = [&](int x, int y) {
      const Rgba left = shown.pixel(x - 1, y);
      const Rgba right = shown.pixel(x, y);
      return std::max({std::abs(left.red - right.red), std::abs(left.green - right.green),
                       std::abs(left.blue - right.blue)});
    };
    int seams = 0;
    int edges = 0;
    for (const auto& map : findAll<ui::expedition::ExpedititonBg>(frame)) {
      // Its pictures are its first three children; the second and third each begin a seam.
      for (int i = 1; i < 3; ++i) {
        const Rect drawn = map->childAt(i)->globalBounds();
        const int x = static_cast<int>(drawn.x * pixels + 0.5);
        if (x < 2 || x + 1 >= shown.width()) continue;
        ++seams;
        const int top = std::max(0, static_cast<int>((drawn.y + drawn.height * 0.6) * pixels));
        const int bottom = std::min(shown.height(), static_cast<int>(drawn.bottom() * pixels));
        for (int y = top; y < bottom; ++y) {
          if (jump(x, y) > jump(x - 1, y) + 12) ++edges;
        }
      }
    }
    EXPECT_EQ(seams, 1);
    return edges;
  };
  // The first seam in sight on the expedition's map, the second on the rift's.
  openExpedition(5, 1, 1);
  EXPECT_EQ(rowsWithAnEdge(), 0) << "the expedition";
  openRift(10, 1);
  EXPECT_EQ(rowsWithAnEdge(), 0) << "the time rift";
}

// However far the map is scrolled, one sun at most stands in its sky: the three pictures each had
// one, and two of them showed side by side.
TEST_P(ExpeditionTour, OneSunAtMostIsInSightWhereverTheMapIsScrolled) {
  openExpedition(6, 1, 1);
  const auto map = findAll<BurningExpeditionLayer>(frame).front()->map();
  // The map alone, without the window's bar and close above it.
  for (Ref<DisplayObject> shown = map; shown->parent(); shown = shown->parent()) {
    for (const auto& sibling : shown->parent()->children()) {
      if (sibling != shown) sibling->setVisible(false);
    }
  }
  for (double scrolled = 0; scrolled <= 1600; scrolled += 100) {
    map->setHorizontalScrollPosition(std::min(scrolled, 1598.0));
    const Bitmap shown = stage.picture();
    const double pixels = shown.width() / stage->width();
    // The columns of the sky that show the pale middle of a sun, gathered into suns where they lie
    // together.
    const Rect sky = map->globalBounds();
    std::vector<int> columns;
    for (int x = 0; x < shown.width(); ++x) {
      for (int y = std::max(0, static_cast<int>(sky.y * pixels));
           y < std::min(shown.height(), static_cast<int>((sky.y + 150) * pixels)); ++y) {
        const Rgba pixel = shown.pixel(x, y);
        if (pixel.red >= 250 && pixel.green >= 215 && pixel.green <= 245 && pixel.blue >= 150 &&
            pixel.blue <= 200) {
          columns.push_back(x);
          break;
        }
      }
    }
    int suns = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i == 0 || columns[i] - columns[i - 1] > shown.width() / 8) ++suns;
    }
    EXPECT_LE(suns, 1) << "scrolled to " << scrolled;
  }
}

TEST_P(ExpeditionTour, TimeRiftAndItsTeams) {
  openRift(0, 0);
  picture("timerift");
  const auto teams = make<TimeRiftCreateTeam>(TimeRiftCreateTeam::CREATETEAM_TIMERIFT, false);
  windows()->popUp(teams);
  advance(1);
  picture("timerift-teams");
  // The pop-up stands nearly as high as a wide screen, its close button by the rift's own.
  const auto rift = findAll<TimeRiftLayer>(frame).front();
  ASSERT_TRUE(rift->windowClose() && teams->closeButton());
  EXPECT_TRUE(rift->windowClose()
                  ->globalBounds()
                  .intersection(teams->closeButton()->globalBounds())
                  .isEmpty());
}

TEST_P(ExpeditionTour, TimeRiftWithoutResets) {
  openRift(3, 0, 2);
  picture("timerift-no-resets");
  expectRefreshLine(*findAll<TimeRiftLayer>(frame).front());
}

TEST_P(ExpeditionTour, TheRiftsBoxReveals) {
  openRift(5, 0);
  windows()->toopTip(make<NumberRunRandom>(8000));
  advance(0.6);
  picture("timerift-silver-rolling");
  advance(15);
  picture("timerift-silver");
  windows()->toopTip(make<ItemRandom>(ResourceDB::create(7, 3, 23)));
  advance(15);
  picture("timerift-item");
  windows()->toopTip(make<TimeriftLife>(RecordList<ResourceDB>{ResourceDB::create(12, 1, 201),
                                                               ResourceDB::create(12, 1, 302),
                                                               ResourceDB::create(12, 1, 403)}));
  advance(15);
  picture("timerift-stones");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ExpeditionTour, testing::Values(450, 600));

}  // namespace pelor::test
