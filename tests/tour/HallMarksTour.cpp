#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/records/Player.h"
#include "tests/tour/HallTour.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

// The player's own name and title beside the townsfolk's quest marks, which bob over the heads of
// Elder Maren and Wayfarer Nell.

Rect grownBy(const Rect& rect, double by) {
  return Rect::fromEdges(rect.x - by, rect.y - by, rect.right() + by, rect.bottom() + by);
}

struct OwnLabels {
  Rect name;
  /// Empty where the title gives way.
  Rect title;
};

OwnLabels ownLabelsOf(const CommonScene& scene, const HallSceneUnit& figure) {
  OwnLabels labels;
  // Read, unless it gives way to a face that it finds no place off, as on foot before the elder.
  EXPECT_TRUE(figure.unitTitle()->alpha() == 1 || ownNameGivesWayToAFace(scene))
      << "the name is read";
  labels.name = figure.unitTitle()->globalBounds();
  if (const auto& title = figure.designationImg(); title && title->alpha() > 0)
    labels.title = title->globalBounds();
  return labels;
}

/// Neither the name nor the title stands over a quest mark, or so close beside one that the mark
/// reads as a letter of the name; neither covers a plate that is read; and no plate read covers a
/// mark. Gives the figures that bear a mark on the screen.
int expectMarksClear(const CommonScene& scene, const OwnLabels& own) {
  int marks = 0;
  const auto figures = findAll<ui::hall::NPCSceneUnit>(scene.unitLayer());
  for (const auto& npc : figures) {
    SCOPED_TRACE(npc->npcData()->Name);
    if (const auto& plate = npc->textName(); plate && plate->alpha() > 0) {
      EXPECT_TRUE(plate->globalBounds().intersection(own.name).isEmpty()) << "the plate is read";
      EXPECT_TRUE(plate->globalBounds().intersection(own.title).isEmpty()) << "the plate is read";
    }
    if (!npc->questMark()) continue;
    const Rect mark = npc->questMark()->globalBounds();
    if (mark.right() < 0 || mark.x > 800) continue;
    ++marks;
    // A letter's width apart at the least.
    EXPECT_TRUE(grownBy(mark, 10).intersection(own.name).isEmpty()) << "the name is clear of it";
    EXPECT_TRUE(grownBy(mark, 10).intersection(own.title).isEmpty()) << "the title is clear of it";
    for (const auto& other : figures) {
      const auto& plate = other->textName();
      if (!plate || plate->alpha() <= 0) continue;
      EXPECT_TRUE(plate->globalBounds().intersection(mark).isEmpty())
          << other->npcData()->Name << "'s plate is clear of the mark";
    }
  }
  return marks;
}

}  // namespace

void HallTour::walkWithTheQuestButton(int city, int mount, bool titled, int sex) {
  auto record = TestModel::newPlayer();
  record->Sex = sex;
  record->MountLevel = mount;
  record->DesignationId = titled ? 1 : 0;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  const auto entry = SheetSceneData::findByPK(city);
  ASSERT_TRUE(entry);
  director()->setHallPlayerPos(
      Point{static_cast<double>(entry->EnterPosX), static_cast<double>(entry->EnterPosY)});
  enterCity(city);
  answerCityPlayers(0);
  advance(3);
  const auto buttons = findAll<GameImageButton>(stage.get());
  const auto quest = std::ranges::max_element(buttons, {}, [](const auto& button) {
    return button->globalBounds().center().x - button->globalBounds().center().y;
  });
  ASSERT_NE(quest, buttons.end());
  tap(*quest);
  const auto maren = SheetNPCData::findByPK(7);
  ASSERT_TRUE(maren);
  const Point stand{static_cast<double>(maren->PosX), maren->PosY + 15.0};
  const auto standsThere = [&] {
    const auto scene = director()->combatScene();
    if (director()->hallSceneId() != maren->SceneId || !scene->playerRole()) return false;
    const Point at = scene->playerRole()->moveMgr()->position();
    return std::hypot(at.x - stand.x, at.y - stand.y) < 1;
  };
  for (int step = 0; step < 150 && !standsThere(); ++step) {
    advance(0.2);
    // A city switch on the way asks for the town's players again.
    const auto asked = server.requests();
    if (std::ranges::any_of(asked, [](const std::string& name) {
          return name.find("RequestCityPlayers") != std::string::npos;
        }))
      answerCityPlayers(0);
  }
  ASSERT_TRUE(standsThere()) << "the walk reached Maren";
  // Past the word that her window may show, as the player reads the town again.
  advance(3);
  if (windows()->windowIsOpen(WindowIds::WINDOW_TASK)) windows()->closeWindow();
  const auto scene = director()->combatScene();
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(figure && figure->unitTitle());
  EXPECT_EQ(figure->designationImg() != nullptr, titled);
  EXPECT_GE(expectMarksClear(*scene, ownLabelsOf(*scene, *figure)), 1);
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID != 7) continue;
    ASSERT_TRUE(npc->textName());
    EXPECT_EQ(npc->textName()->alpha(), 1) << "her plate is read";
  }
  picture(fmt::format("hall-own-name-at-the-quest-{}-{}{}{}", city, mount, titled ? "-titled" : "",
                      sex ? "-mage" : ""));
}

/// By the fountain, where every entry to the town puts the player and Wayfarer Nell's mark bobs
/// before Elder Maren's plate: on foot and riding, with a title, at the entry and along the way
/// past Nell.
void HallTour::standByTheFountain(int mount) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  record->DesignationId = 1;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  const auto entry = SheetSceneData::findByPK(SceneManager::kMainCity);
  ASSERT_TRUE(entry);
  const Point start{static_cast<double>(entry->EnterPosX), static_cast<double>(entry->EnterPosY)};
  director()->setHallPlayerPos(start);
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(0);
  const Point spots[] = {start, {400, 262}, {420, 262}, {440, 275}, {470, 262}, {500, 268}};
  for (const Point& at : spots) {
    SCOPED_TRACE(fmt::format("at {} {}", at.x, at.y));
    const auto scene = director()->combatScene();
    scene->playerRole()->moveMgr()->Teleport(at);
    advance(3);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle());
    const OwnLabels own = ownLabelsOf(*scene, *figure);
    // Riding, the name that finds no place clear of Nell's mark within a quarter of its length
    // stays over its figure by the mark, rather than leave it.
    if (mount == 0) {
      EXPECT_EQ(expectMarksClear(*scene, own), 2);
    } else {
      const Point feet = figure->localToGlobal({0, 0});
      EXPECT_LE(std::abs(own.name.center().x - feet.x), own.name.width / 2) << "over its figure";
      for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
        const auto& plate = npc->textName();
        if (plate && plate->alpha() > 0) {
          EXPECT_TRUE(plate->globalBounds().intersection(own.name).isEmpty()) << "plates read";
        }
        // By the mark, but never on it, and no plate over it.
        if (!npc->questMark()) continue;
        const Rect mark = npc->questMark()->globalBounds();
        EXPECT_TRUE(mark.intersection(own.name).isEmpty()) << npc->npcData()->Name << "'s mark";
        EXPECT_TRUE(mark.intersection(own.title).isEmpty()) << npc->npcData()->Name << "'s mark";
        for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
          const auto& over = other->textName();
          if (over && over->alpha() > 0) {
            EXPECT_TRUE(over->globalBounds().intersection(mark).isEmpty()) << "a plate on a mark";
          }
        }
      }
    }
    picture(fmt::format("hall-own-name-by-the-fountain-{}-{}", mount, at.x));
  }
}

namespace {

// The Quest button walks the player to Elder Maren, from either city: where the walk ends, right
// before her, her plate rose over the title that stood over the name and hid the mark over her
// head. There the name and the title, or the name alone where the title gives way, keep off her
// mark and off every plate, and her plate is read, clear of the mark.
TEST_P(HallTour, TheOwnNameWhereTheQuestButtonWalksToOnFoot) {
  walkWithTheQuestButton(SceneManager::kMainCity, 0, false);
}

TEST_P(HallTour, TheOwnNameAndTitleWhereTheQuestButtonWalksToOnFoot) {
  walkWithTheQuestButton(SceneManager::kMainCity, 0, true);
}

TEST_P(HallTour, TheOwnNameWhereTheQuestButtonWalksToRiding) {
  walkWithTheQuestButton(SceneManager::kMainCity, 4, false);
}

TEST_P(HallTour, TheOwnNameAndTitleWhereTheQuestButtonWalksToRiding) {
  walkWithTheQuestButton(SceneManager::kMainCity, 4, true);
}

// On the Skywing, whose rider's name stands as high as her mark: moved down off the mark it lay
// on her plate, which gave way.
TEST_P(HallTour, TheOwnNameAndTitleWhereTheQuestButtonWalksToOnTheSkywing) {
  walkWithTheQuestButton(SceneManager::kMainCity, 14, true);
}

// From the harbour, through its gate and on from Brightwater's.
TEST_P(HallTour, TheOwnNameWhereTheQuestButtonWalksToFromTheHarbourOnFoot) {
  walkWithTheQuestButton(SceneManager::kOtherCity, 0, false);
}

TEST_P(HallTour, TheNewMagesNameWhereTheQuestButtonWalksToFromTheHarbour) {
  walkWithTheQuestButton(SceneManager::kOtherCity, 0, false, 1);
}

TEST_P(HallTour, TheOwnNameAndTitleWhereTheQuestButtonWalksToFromTheHarbourRiding) {
  walkWithTheQuestButton(SceneManager::kOtherCity, 4, true);
}

// By the fountain, where the player starts, the name stood right before Nell's mark, which read
// as its last letter ("Lv10 S1.Ann!"): the name, and the title with it, keep a letter's width
// off it.
TEST_P(HallTour, TheOwnNameAndTitleBesideTheMarksByTheFountainOnFoot) {
  standByTheFountain(0);
}

TEST_P(HallTour, TheOwnNameAndTitleBesideTheMarksByTheFountainRiding) {
  standByTheFountain(4);
}

}  // namespace
}  // namespace pelor::test
