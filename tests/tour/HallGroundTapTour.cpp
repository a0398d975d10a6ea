#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/records/Player.h"
#include "tests/tour/HallTour.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

/// Where a plate stands over its figure before any moves it.
constexpr double kPlateAt = -150;
/// How far into a head's box a plate reaches where it reads as that one's: a letter's width.
constexpr double kOnAHead = 8;
/// The tour's screens are as wide at either shape.
constexpr double kScreenWidth = 800;

/// A tap on the ground, from where the player stands: where the walk ends, by the tap or one unit
/// below the wall, the player's own figure may stand over a townsperson's plate.
struct GroundTap {
  int city;
  /// The townsperson whose stand the player starts from, 15 before the feet.
  int from;
  /// The tap, across the screen from its left, in its width, and at the height of the ground.
  double across;
  double groundY;
  const char* shown;
  /// Whether the name, where the walk ends, would lie across the face of a townsperson behind the
  /// figure, with room beside it or under it to come clear over the rider's head; the title read
  /// over it keeps off the faces too.
  bool offFaces = false;
  /// Whether the name, where the walk ends, stands before a townsperson's face, off it or not, and
  /// so must keep still as the face and the figure sway, not step between the two.
  bool keepsStill = offFaces;
};
constexpr GroundTap kGroundTaps[] = {
    // From Scout Corin, at the screen's right edge, onto Goldsmith Orla's and Arena Master Dorn's
    // plates by the wall.
    {SceneManager::kMainCity, 9, 0.99, 200, "right-of-corin-by-the-wall"},
    {SceneManager::kMainCity, 9, 0.99, 250, "right-of-corin"},
    {SceneManager::kMainCity, 9, 0.9, 230, nullptr},
    // Before Gem Cutter Ilsa, where the name over the rider lay across her face.
    {SceneManager::kMainCity, 8, 0.5, 290, "before-ilsa", true},
    // In Lanternport, left of the market's gate and before the hourglass keeper.
    {SceneManager::kOtherCity, 25, 0.15, 230, "left-of-the-market"},
    {SceneManager::kOtherCity, 25, 0.3, 240, nullptr},
    // Before Mine Foreman Gorrik, whose helmet and face reach from over the name to under the top
    // of the rider: riding, the name finds its place along its line, over the stag's antlers.
    {SceneManager::kOtherCity, 19, 0.55, 280, "before-gorrik", true},
};

}  // namespace

/// After each walk to the ground: every plate that the player's own figure, rider and mount,
/// covers where it stands over its figure is read off the figure, still over its own figure and
/// clear of the player's name, and a tap where it is read reaches its figure.
void HallTour::tapTheGroundByPlates(int mount) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  enterWithATitle(record);
  int city = 0;
  int hidden = 0;
  for (const auto& [inCity, from, across, groundY, shown, offFaces, keepsStill] : kGroundTaps) {
    const auto npc = SheetNPCData::findByPK(from);
    ASSERT_TRUE(npc);
    SCOPED_TRACE(fmt::format("from {}, at {} of the screen, {} down", npc->Name, across, groundY));
    ASSERT_EQ(npc->SceneId, inCity);
    standAtTheFeetOf(*npc, city);
    const auto scene = refCast<ui::hall::HallScene>(director()->combatScene());
    ASSERT_TRUE(scene);
    advance(3);
    // Where each plate stands over its figure, along its line, before the player comes.
    std::map<int, double> plateX;
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      if (other->textName()) plateX[other->npcData()->ID] = other->textName()->x();
    }
    const Point ground = scene->unitLayer()->localToGlobal({0, groundY});
    tap(Point{kScreenWidth * across, ground.y});
    for (int step = 0; step < 60; ++step) {
      advance(0.2);
      if (scene->playerRole()->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP) break;
    }
    advance(1);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->roleMC() && figure->unitTitle());
    std::vector<Rect> parts{figure->roleMC()->globalBounds()};
    if (figure->mountRoleMC()) parts.push_back(figure->mountRoleMC()->globalBounds());
    const auto covers = [&](const Rect& at) {
      return std::ranges::any_of(
          parts, [&](const Rect& part) { return !part.intersection(at).isEmpty(); });
    };
    // Over a quarter of its length and half its height: a box that clips only a plate's end or
    // edge, as a blade's or the antlers', leaves it read.
    const auto hides = [&](const Rect& at) {
      return std::ranges::any_of(parts, [&](const Rect& part) {
        const Rect over = part.intersection(at);
        return !over.isEmpty() && over.width >= at.width / 4 && over.height >= at.height / 2;
      });
    };
    const Rect ownAt = figure->unitTitle()->globalBounds();
    // Read, or given way to a face that it finds no place off, as on foot before Pell.
    const bool gaveWay = ownNameGivesWayToAFace(*scene);
    EXPECT_TRUE(figure->unitTitle()->alpha() == 1 || gaveWay) << "the name is read";
    // Over the head of a townsperson who bears no plate, as the Mystic Trader's beside the
    // goldsmith, a plate reads as that one's: from the top of the hood to a plate's height over it.
    // A plate moved out of the way of the name slides along its line, not up: it keeps off the
    // head itself, from the hood down.
    struct BareHead {
      std::string name;
      Rect over;
      Rect head;
    };
    std::vector<BareHead> bareHeads;
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      if ((other->textName() && other->textName()->visible()) || !other->roleMC()) continue;
      const Rect drawn = other->roleMC()->globalBounds();
      const double scale = drawn.height / other->roleMC()->boundsIn(*other).height;
      bareHeads.push_back({other->npcData()->Name,
                           Rect{drawn.x, drawn.y - 50 * scale, drawn.width, 80 * scale},
                           Rect{drawn.x, drawn.y, drawn.width, 60 * scale}});
    }
    // Drawn over every figure, the name keeps off the face of a townsperson that stands behind
    // the figure, taller, and shows over it: the part of its figure that stands highest, the quest
    // mark that some draw in their pictures left out (a gate has no face).
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      if (!offFaces) continue;
      const auto face = faceOnScreen(*other);
      if (!face || covers(Rect{face->center().x, face->center().y, 1, 1})) continue;
      EXPECT_LT(ownAt.intersection(*face).width, kOnAHead)
          << "the name across the face of " << other->npcData()->Name;
      const auto& title = figure->designationImg();
      if (title && title->visible() && title->alpha() > 0) {
        EXPECT_LT(title->globalBounds().intersection(*face).width, kOnAHead)
            << "the title across the face of " << other->npcData()->Name;
      }
    }
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      const auto& plate = other->textName();
      if (!plate || !plate->visible() || !plateX.contains(other->npcData()->ID)) continue;
      SCOPED_TRACE(other->npcData()->Name);
      const Rect at = plate->globalBounds();
      const double scale = at.height / plate->boundsIn(*plate->parent()).height;
      const Rect ownPlace{at.x + (plateX[other->npcData()->ID] - plate->x()) * scale,
                          at.y + (kPlateAt - plate->y()) * scale, at.width, at.height};
      // Every plate read where something moved it, out from under the figure or out of the way
      // of the name, keeps off those heads; the picture's box takes in what the figure holds, so
      // a plate that meets its edge by less than a letter is not on the head.
      const bool moved = std::abs(at.x - ownPlace.x) >= 1 || std::abs(at.y - ownPlace.y) >= 1;
      if (moved && plate->alpha() > 0) {
        for (const auto& bare : bareHeads) {
          EXPECT_LT(at.intersection(bare.head).width, kOnAHead)
              << "moved onto the head of " << bare.name;
        }
      }
      if (!hides(ownPlace) || ownPlace.x < 0 || ownPlace.right() > kScreenWidth) continue;
      ++hidden;
      EXPECT_EQ(plate->alpha(), 1) << "the plate is read";
      EXPECT_FALSE(covers(at)) << "out from under the player's own figure";
      EXPECT_TRUE(at.intersection(ownAt).isEmpty()) << "clear of the name";
      const double feet = other->localToGlobal({0, 0}).x;
      EXPECT_TRUE(feet > at.x && feet < at.right()) << "still over its figure";
      const auto tapped = scene->npcAt(scene->unitLayer()->globalToLocal(at.center()));
      EXPECT_EQ(tapped ? tapped->ID : 0, other->npcData()->ID) << "a tap on it reaches it";
    }
    if (shown) picture(fmt::format("hall-ground-tap-{}-{}", shown, mount));
    // Before a face, the name keeps its place as the townsfolk sway, off the face or not, the title
    // given way or not.
    const auto& name = figure->unitTitle();
    for (int frame = 0; keepsStill && frame < 12; ++frame) {
      advance(0.25);
      const Rect now = name->globalBounds();
      EXPECT_LE(std::hypot(now.x - ownAt.x, now.y - ownAt.y), 0.5)
          << "the name keeps still, at frame " << frame << ": " << ownAt.x << "," << ownAt.y
          << " to " << now.x << "," << now.y;
      EXPECT_EQ(name->alpha(), 1) << "the name stays read";
    }
  }
  EXPECT_GT(hidden, 0) << "the figure stood over a plate";
}

// A walk to the ground ends where the player tapped, and the player's own figure, drawn over the
// townsfolk, stood over Goldsmith Orla's plate, hiding it, after a tap at the screen's right edge
// from Scout Corin.
TEST_P(HallTour, APlateThatTheOwnFigureHidesAfterAGroundTapComesOutOnFoot) {
  tapTheGroundByPlates(0);
}

TEST_P(HallTour, APlateThatTheOwnFigureHidesAfterAGroundTapComesOutOnTheStag) {
  tapTheGroundByPlates(6);
}

}  // namespace pelor::test
