#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/tour/Tour.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr int kBrightwater = 2000;
constexpr int kLanternport = 2001;
constexpr int kHarbourRoad = 6;
constexpr int kMarketRoad = 16;
constexpr int kCourierTamsin = 46;

/// The veteran, riding, goes through the town's gates by their signs.
class HallTourOfTheGates : public testing::TestWithParam<int>, public Journey {
 protected:
  HallTourOfTheGates() : Journey(GetParam()) {}

  static Ref<ui::hall::HallScene> hall() {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  static Ref<ui::hall::NPCSceneUnit> figureOf(int id) {
    for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
      if (npc->npcData()->ID == id) return npc;
    }
    return nullptr;
  }

  bool shows(int city) {
    const auto scene = hall();
    return scene && scene->hallsceneId() == city && scene->playerRole() && scene->isOnStage() &&
           figureOf(city == kBrightwater ? kHarbourRoad : kMarketRoad);
  }

  /// Taps the gate's sign once, `along` from its middle, and waits for the other city.
  void tapTheSign(int gate, int city, double along = 0) {
    const auto figure = figureOf(gate);
    ASSERT_TRUE(figure && figure->sign());
    ride();
    // `along` in the figure's units, as the board's half length, some 50.
    const Rect board = figure->sign()->globalBounds();
    const Point sign{board.center().x + along * board.width / 106, board.center().y};
    const Point local = hall()->unitLayer()->globalToLocal(sign);
    const Point from = hall()->playerRole()->moveMgr()->position();
    stage.tap(sign);
    for (int tick = 0; tick < 200 && !shows(city); ++tick) wait(0.1);
    const Point at = hall()->playerRole()->moveMgr()->position();
    ASSERT_TRUE(shows(city)) << "one tap on the sign takes the road: tapped at " << local.x << ","
                             << local.y << " from " << from.x << "," << from.y << ", left at "
                             << at.x << "," << at.y;
    wait(1);
  }

  void picture(std::string_view name) { saveTourPicture(stage, name); }

  /// Puts the player's figure on `mount_`; each city makes the figure anew on the player's own.
  void ride() {
    if (mount_ == 0 || hall()->playerRole()->mountLevel() == mount_) return;
    hall()->playerRole()->setMountLevel(mount_);
    wait(1);
  }

  /// The mount that the player's figure rides at each tap; 0 keeps the veteran's own.
  int mount_ = 0;
};

// A tap anywhere along a gate's sign takes the road at once, riding, also in Lanternport after
// Courier Tamsin's window, from where a player taps "To the Market" on the way back: the sign
// stands within the gate's reach, and the walk there goes the whole way.
TEST_P(HallTourOfTheGates, OneTapOnEachGatesSignTakesTheRoad) {
  enterAsVeteran();
  waitUntil([&] { return shows(kBrightwater); });
  wait(1);
  // On foot, on the stag and on the veteran's own horse.
  for (const auto& [mount, along] :
       {std::pair{1, -45.0}, std::pair{1, 0.0}, std::pair{1, 45.0}, std::pair{6, -45.0},
        std::pair{6, 0.0}, std::pair{6, 45.0}, std::pair{0, -45.0}, std::pair{0, -25.0},
        std::pair{0, 0.0}, std::pair{0, 25.0}, std::pair{0, 45.0}}) {
    SCOPED_TRACE(fmt::format("mount {}, along {}", mount, along));
    mount_ = mount;
    hall()->playerRole()->moveMgr()->Teleport({300, 250});
    wait(1);
    tapTheSign(kHarbourRoad, kLanternport, along);
    // Courier Tamsin's window, opened and closed, as a player meets the harbour.
    ride();
    ASSERT_TRUE(walkToNpc(*this, kCourierTamsin));
    const int letters = SheetNPCData::findByPK(kCourierTamsin)->ActionId;
    const auto windows = Global::windowMgr();
    waitUntil([&] { return windows->windowIsOpen(letters); });
    windows->closeWindow();
    waitUntil([&] { return !windows->windowIsOpen(letters) && !hall()->isFrozen(); });
    wait(0.3);
    if (along == 0) picture(fmt::format("hall-gates-lanternport-after-courier-tamsin-{}", mount));
    tapTheSign(kMarketRoad, kBrightwater, along);
    // Back through the harbour gate, the player stands just before it, clear of its sign.
    const auto own = findAll<HallSceneUnit>(hall()->unitLayer());
    const auto player = std::ranges::find_if(
        own, [&](const auto& unit) { return unit->unitData() == hall()->playerRole(); });
    ASSERT_NE(player, own.end());
    const Rect board = figureOf(kHarbourRoad)->sign()->globalBounds();
    for (const auto& part : {(*player)->roleMC(), (*player)->mountRoleMC()}) {
      if (part) {
        EXPECT_TRUE(part->globalBounds().intersection(board).isEmpty());
      }
    }
  }
  picture("hall-gates-back-in-brightwater");
}

INSTANTIATE_TEST_SUITE_P(Screens, HallTourOfTheGates, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
