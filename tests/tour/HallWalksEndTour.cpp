#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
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

/// How far into a face a name reaches where it lies across it: a letter's width.
constexpr double kOnAFace = 8;

/// The townsfolk at whose feet a walk to them ends, the player's figure before their faces.
struct WalksEnd {
  int npc;
  const char* picture;
};
constexpr WalksEnd kWalksEnds[] = {{7, "maren"},   {28, "pell"}, {48, "hale"}, {27, "wynn"},
                                   {11, "trader"}, {30, "nell"}, {25, "wen"},  {43, "ansel"}};

}  // namespace

void HallTour::standAtTheWalksEnd(const std::string& name, int level, const std::string& shown) {
  auto record = TestModel::newPlayer();
  record->Name = name;
  record->Level = level;
  enterWithATitle(record);
  int city = 0;
  for (const auto& [id, who] : kWalksEnds) {
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    SCOPED_TRACE(npc->Name);
    const Point stand = standAtTheFeetOf(*npc, city);
    const auto scene = refCast<ui::hall::HallScene>(director()->combatScene());
    ASSERT_TRUE(scene);
    advance(4);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->roleMC() && figure->unitTitle() && figure->designationImg());
    const auto& own = figure->unitTitle();
    const auto& title = figure->designationImg();
    const Rect drawn = figure->roleMC()->globalBounds();
    // The name and title, where read, lie across no face that the figure leaves in sight; where
    // no place clears the faces, the two give way while the figure stands there, and stay so as
    // the heads sway, without blinking.
    const bool read = own->alpha() > 0;
    double onFace = 0, titleOnFace = 0;
    std::string across;
    bool blinks = false, titleRead = false, plateRead = true, plateOnName = false;
    for (int frame = 0; frame < 12; ++frame) {
      if (frame > 0) advance(0.25);
      blinks = blinks || (own->alpha() > 0) != read;
      titleRead = titleRead || (title->visible() && title->alpha() > 0);
      for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
        const auto face = faceOnScreen(*other);
        if (!face || drawn.contains(face->center())) continue;
        const double by = own->alpha() > 0 ? own->globalBounds().intersection(*face).width : 0;
        if (by > onFace) onFace = by, across = other->npcData()->Name;
        if (title->visible() && title->alpha() > 0)
          titleOnFace = std::max(titleOnFace, title->globalBounds().intersection(*face).width);
      }
      // The plate of the one walked to is read, off the name.
      for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
        const auto& plate = other->textName();
        if (other->npcData()->ID != id || !plate || !plate->visible()) continue;
        plateRead = plateRead && plate->alpha() == 1;
        plateOnName =
            plateOnName || (own->alpha() > 0 &&
                            !plate->globalBounds().intersection(own->globalBounds()).isEmpty());
      }
    }
    EXPECT_LT(onFace, kOnAFace) << "the name across the face of " << across;
    EXPECT_LT(titleOnFace, kOnAFace) << "the title across a face";
    EXPECT_FALSE(blinks) << "the name keeps to being read or given way as the heads sway";
    if (!read) {
      EXPECT_FALSE(titleRead) << "the title goes with the name";
    }
    EXPECT_TRUE(plateRead) << "the plate of the one walked to is read";
    EXPECT_FALSE(plateOnName) << "the plate of the one walked to is clear of the name";
    picture(fmt::format("hall-walks-end-{}-{}", shown, who));
    // As the figure walks off, the name comes back at once, over its figure.
    const double off = stand.x < 1200 ? 160 : -160;
    scene->playerMovePoint({stand.x + off, stand.y + 20}, stand);
    advance(0.3);
    ASSERT_NE(scene->playerRole()->moveMgr()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
    EXPECT_EQ(own->alpha(), 1) << "the name is back as the figure walks off";
    const Rect back = own->globalBounds();
    const double feet = figure->localToGlobal({0, 0}).x;
    EXPECT_TRUE(back.x < feet && back.right() > feet) << "over its figure";
    for (int step = 0; step < 30; ++step) {
      advance(0.2);
      if (scene->playerRole()->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP) break;
    }
  }
}

void HallTour::standAtTheEntry(const std::string& name, int level, bool titled) {
  auto record = TestModel::newPlayer();
  record->Name = name;
  record->Level = level;
  record->DesignationId = titled ? 1 : 0;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  const auto entry = SheetSceneData::findByPK(SceneManager::kMainCity);
  ASSERT_TRUE(entry);
  director()->setHallPlayerPos(
      Point{static_cast<double>(entry->EnterPosX), static_cast<double>(entry->EnterPosY)});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(0);
  advance(4);
  const auto scene = refCast<ui::hall::HallScene>(director()->combatScene());
  ASSERT_TRUE(scene);
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(figure && figure->roleMC() && figure->unitTitle());
  const auto& own = figure->unitTitle();
  const Rect drawn = figure->roleMC()->globalBounds();
  const double feet = figure->localToGlobal({0, 0}).x;
  bool read = true;
  double onFace = 0;
  std::string across;
  for (int frame = 0; frame < 12; ++frame) {
    if (frame > 0) advance(0.25);
    read = read && own->alpha() > 0;
    const Rect at = own->globalBounds();
    EXPECT_TRUE(at.x < feet && at.right() > feet) << "over its figure";
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      const auto face = faceOnScreen(*other);
      if (!face || drawn.contains(face->center()) || own->alpha() <= 0) continue;
      const double by = at.intersection(*face).width;
      if (by > onFace) onFace = by, across = other->npcData()->Name;
    }
  }
  EXPECT_TRUE(read) << "the name is read at the entry, standing";
  EXPECT_LT(onFace, kOnAFace) << "the name across the face of " << across;
  picture(fmt::format("hall-entry-{}-{}", name, titled ? "titled" : "untitled"));
}

namespace {

// On foot where a walk to a townsperson ends, or a tap on the ground just before one, the figure
// stands before the face, a head taller, and the name over it lay across the forehead, eyes or
// mouth of Elder Maren, Steward Pell, Recruiter Hale, Festival Crier Wynn, the Mystic Trader,
// Wayfarer Nell and Hourglass Keeper Wen, for as long as the player stayed: no place along its
// line that still spans its feet, and none a few units down, clears a face some 60 wide right
// over the feet. There the name gives way with the title while the player stands.
TEST_P(HallTour, AtTheWalksEndBeforeEachTownspersonWithAShortName) {
  standAtTheWalksEnd("Ann", 10, "short");
}

// A long name, as "Lv60 S1.Wendeline", reaches further along its line, and still found no gap
// between faces as wide as itself, as before Loremaster Ansel.
TEST_P(HallTour, AtTheWalksEndBeforeEachTownspersonWithALongName) {
  standAtTheWalksEnd("Wendeline", 60, "long");
}

// At the town's entry, some 120 right of Elder Maren and not before any face, a long name, as
// "Lv9 S1.Wilhelmineth", lay a few units across her head at its left end and gave way for as long
// as the player stood there, where a short one was read: between her head and Festival Crier
// Wynn's hat, the gap clear of both as they sway is a few units short of its length. There it is
// read, over its figure, with a title worn and without.
TEST_P(HallTour, AtTheEntryWithALongNameAndATitle) {
  standAtTheEntry("Wilhelmineth", 9, true);
}

TEST_P(HallTour, AtTheEntryWithALongName) {
  standAtTheEntry("Wilhelmineth", 9, false);
}

}  // namespace
}  // namespace pelor::test
