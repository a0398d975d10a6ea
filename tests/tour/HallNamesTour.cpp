#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/records/Player.h"
#include "tests/tour/HallTour.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {

double HallTour::riseOfTheOwnName() const {
  const auto scene = director()->combatScene();
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  if (!figure || !figure->unitTitle()) return 0;
  const auto& name = figure->unitTitle();
  const Rect shown = name->globalBounds();
  const double scale = shown.height / name->boundsIn(*name->parent()).height;
  return figure->localToGlobal({0, 0}).y - name->pivotY() * scale - shown.y;
}

void HallTour::standOnFootInTheHarbour(int sex, Point at) {
  auto record = TestModel::newPlayer();
  record->Sex = sex;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  director()->setHallPlayerPos(at);
  enterCity(SceneManager::kOtherCity);
  answerCityPlayers(0);
  advance(8);
  const auto scene = director()->combatScene();
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(figure && figure->unitTitle());
  const auto& name = figure->unitTitle();
  EXPECT_TRUE(name->alpha() == 1 || ownNameGivesWayToAFace(*scene));
  const Rect shown = name->globalBounds();
  const double rise = riseOfTheOwnName();
  double plateHeight = 0;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    const auto& plate = npc->textName();
    if (!plate || plate->alpha() <= 0) continue;
    EXPECT_TRUE(plate->globalBounds().intersection(shown).isEmpty()) << npc->npcData()->Name;
    plateHeight = plate->globalBounds().height;
  }
  EXPECT_LE(rise, plateHeight) << "the name stands over its figure";
}

void HallTour::arriveInTheHarbour(int mount, const std::string& shown) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  const auto harbour = SheetSceneData::findByPK(SceneManager::kOtherCity);
  ASSERT_TRUE(harbour);
  director()->setHallPlayerPos(
      Point{static_cast<double>(harbour->EnterPosX), static_cast<double>(harbour->EnterPosY)});
  enterCity(SceneManager::kOtherCity);
  answerCityPlayers(0);
  advance(8);
  const auto scene = director()->combatScene();
  const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(own && own->roleMC());
  Rect figure = own->roleMC()->globalBounds();
  if (own->mountRoleMC()) figure = figure.united(own->mountRoleMC()->globalBounds());
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    const int id = npc->npcData()->ID;
    if (id != 25 && id != 46) continue;
    SCOPED_TRACE(npc->npcData()->Name);
    ASSERT_TRUE(npc->textName());
    EXPECT_EQ(npc->textName()->alpha(), 1);
    EXPECT_TRUE(npc->textName()->globalBounds().intersection(figure).isEmpty());
    if (id == 25 && npc->roleMC()) {
      EXPECT_FALSE(figure.contains(npc->roleMC()->globalBounds().center())) << "she is seen";
    }
  }
  picture("hall-harbour-arrival-" + shown);
}

namespace {

// Probe: the own name and the plates at each figure's stand, on foot and riding.
/// The figures by whose plates the player's own name was met standing where it did not belong, on
/// foot and riding: the town's host, recruiter, steward, elder, merchant and scribe, and the
/// harbour's caravan master and hourglass keeper.
struct Stand {
  int npc;
  const char* picture;
};
constexpr Stand kStands[] = {{40, "odo"},   {48, "hale"},   {28, "pell"}, {7, "maren"},
                             {12, "tobin"}, {47, "wendel"}, {17, "sef"},  {25, "wen"}};

/// A place by a figure, `across` and `down` from its feet, and the figure whose plate rises over
/// the player's own name there, on foot and riding (0 for none), each with at most how far, in the
/// figure's units; then the same for the player who wears a title over the name (`titled`). Not
/// all are held riding (`heldRiding`).
struct Rise {
  int onFoot;
  double onFootAtMost;
  int riding;
  double ridingAtMost;
  /// The plates beside that find no room and give way, on foot and riding.
  std::array<int, 2> givesWay{};
  bool heldRiding = true;
  /// The plate beside, riding, that finds no room along its line and drops towards its figure's
  /// head instead, by no more than 12 units.
  int dropsRiding = 0;
  /// With a title, on foot and riding: the plate that would give way to the title, to which the
  /// title gives way, the name standing as it does alone; 0 where the title is read.
  std::array<int, 2> titleGivesWay{};
  /// Riding, the plate beside that the rider stood over, hiding it, which comes out from under the
  /// rider and its mount, along its line or up, by no more than 100 units.
  int outRiding = 0;
};
struct NamePlace {
  int npc;
  double across;
  double down;
  Rise bare;
  Rise titled;
  bool heldRiding = true;
  /// The name of the place's picture, where one is drawn.
  const char* shown = nullptr;
};
// Under each figure, where a walk to it ends: on foot no plate rises; riding, the name over the
// rider's head stands where that figure's plate is, which rises over it, and a plate beside that it
// then meets slides along its line out of the way (the host's beside the merchant). Beside
// figures, where the plate of the one beside rose over the name on foot (the steward's 41 units
// beside the merchant, the host's 51 by the gem cutter, the arena master's by the goldsmith) and
// was then left out under the plate of the figure stood at: the name takes its place and that plate
// slides along its line out of its way. Behind a figure, between two, there is no such place, and
// the plate of the figure in front rises: the scout's behind him by the mystic trader, the herald's
// behind her by the scribe on foot, the courier's behind her by the caravan master. Riding right
// behind the steward, by the crier, the crier's plate rises and the steward's, which stood just
// under the rider's name and gave way, drops towards his head, clear of it; so does the herald's
// by the scribe, riding, whose plate rises.
// With a title, which the plates make room for as for the name, there is no room between the
// name and a plate over it: under a figure that figure's plate rises over the title, on foot by
// some 30 to 50 units, riding by 60 to 80, and behind a figure the plate in front rises over both.
// Beside a figure, where its plate cannot slide far enough while it still stands over its figure,
// it rose over the title too, as far as 100 units over its place, high above its figure's head,
// over the player's title (the crier's left of her, the scout's right of him by the mystic trader,
// the hourglass keeper's right of her): there the title gives way to it, and the plate rises over
// the name alone, if at all, as it does where the player wears no title. Where a plate beside would
// then find no room and give way, on foot (the steward's by the merchant and by the crier, the
// host's right of the merchant, the arena master's by the goldsmith, the herald's under the scribe,
// the scribe's 40 left of him, the courier's by the caravan master), the title gives way to it
// instead and the name stands as it does alone: the player looks for the townsfolk by their plates.
// At the scribe's end of the town the plate that would rise over a rider's title runs under the
// buttons on a wide screen, not on a 4:3 one: there too the title gives way and the name has its
// place alone (the stand at each figure reads it): not held riding. At the fountain, where every
// entry puts the player and where the veteran starts riding with a title, no plate meets either.
// Riding beside a figure, the rider and its mount stood over the plate of the one beyond, hiding
// it (the arena master's right of the goldsmith, the host's left of the gem cutter, the courier's
// left of the caravan master): it comes out from under them, along its line or up over the name,
// and the title gives way to it where it would stand over the title.
constexpr NamePlace kNamePlaces[] = {
    // The market.
    // Under the elder, where the Quest button walks to, her plate would rise over the title onto
    // the quest mark over her head: the title gives way to it, the name standing as it does alone.
    {7, 0, 15, {0, 0, 7, 30}, {0, 0, 7, 30, {}, true, 0, {7, 7}}},
    {12, 0, 15, {0, 0, 12, 30}, {0, 0, 12, 30, {}, true, 0, {12, 12}}},
    {28, 0, 15, {0, 0, 28, 30}, {0, 0, 28, 30, {}, true, 0, {28, 28}}},
    {40, 0, 15, {0, 0, 40, 30}, {0, 0, 40, 30, {}, true, 0, {40, 40}}},
    {9, 0, 15, {0, 0, 9, 30}, {0, 0, 9, 30, {}, true, 0, {9, 9}}},
    {45, 0, 15, {0, 0, 45, 30}, {0, 0, 45, 30, {}, true, 0, {45, 45}}},
    {47, 0, 15, {0, 0, 47, 30}, {0, 0, 0, 0, {}, false, 0, {14, 0}}},
    {13, 0, 15, {0, 0, 13, 30}, {13, 35, 13, 62}},
    {12, -40, 15, {0, 0, 12, 30}, {0, 0, 12, 65, {}, true, 0, {28, 0}}},
    {12, 40, 15, {0, 0, 12, 30}, {0, 0, 12, 65, {}, true, 40, {40, 0}}},
    {27, 40, 15, {0, 0, 27, 30, {}, true, 28}, {0, 0, 27, 70, {}, true, 28, {28, 0}}},
    {8, -60, 15, {0, 0, 0, 0, {}, true, 0, {}, 40}, {0, 0, 0, 0, {}, true, 0, {}, 40}},
    {45, 40, 15, {0, 0, 45, 30, {}, true, 0, {}, 10}, {0, 0, 45, 73, {}, true, 0, {10, 10}, 10}},
    {11, -40, 15, {9, 30, 9, 55}, {9, 30, 9, 55, {}, true, 0, {9, 9}}},
    {47, -40, 15, {14, 38, 47, 30, {}, true, 14}, {14, 38, 0, 0, {}, false, 0, {47, 0}}},
    // Left of the crier, by the steward's and the merchant's plates, her plate rose over the title
    // too, far above her head: the title gives way to it.
    {27, -66, 0, {0, 0, 27, 35}, {0, 0, 27, 35, {}, true, 0, {27, 27}}, true, "left-of-the-crier"},
    {27, -50, 10, {0, 0, 27, 27}, {0, 0, 27, 27, {}, true, 0, {27, 27}}},
    // The fountain.
    {7, 80, 12, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // The harbour.
    {17, 0, 15, {0, 0, 17, 30, {}, true, 46}, {0, 0, 17, 30, {}, true, 46, {46, 17}}},
    {25, 0, 15, {0, 0, 25, 30}, {0, 0, 25, 30, {}, true, 0, {25, 25}}},
    {46, 0, 15, {0, 0, 46, 30}, {0, 0, 46, 30, {}, true, 0, {46, 46}}},
    {25, 60, 15, {0, 0, 0, 0}, {0, 0, 0, 0, {}, true, 0, {25, 0}}},
    {17,
     -40,
     15,
     {46, 40, 17, 32, {}, true, 0, {}, 46},
     {46, 40, 17, 83, {}, true, 0, {46, 46}, 46}},
};

}  // namespace

/// At each figure's stand, where a walk to it ends: the player's own name stands no higher than
/// where its figure puts it and clear of its own head, every plate shown is clear of it, and the
/// plate of the figure stood at is read whole, over that figure.
void HallTour::standAtEachFigure(int mount, const std::string& shown) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  enterWithATitle(record);
  int city = 0;
  for (const auto& [id, name] : kStands) {
    SCOPED_TRACE(name);
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    standAtTheFeetOf(*npc, city);
    const auto scene = director()->combatScene();
    advance(4);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle());
    const auto& own = figure->unitTitle();
    // Read, or given way to a face that it finds no place off, as on foot before Steward Pell.
    const double read = own->alpha();
    EXPECT_TRUE(read == 1 || ownNameGivesWayToAFace(*scene));
    const Rect ownAt = own->globalBounds();
    EXPECT_LE(riseOfTheOwnName(), 0.5) << "the name never climbs";
    double top = figure->roleMC()->globalBounds().y;
    if (figure->mountRoleMC()) top = std::min(top, figure->mountRoleMC()->globalBounds().y);
    // Before the elder, whose plate finds room under her quest mark only so, the Golden
    // Destrier's rider's name goes a few units onto the hair, and a flier's, which stands as high
    // as her mark, down onto the tips of the wings over the rider's hair.
    if (id == 7 && mount == 12) {
      EXPECT_LE(ownAt.bottom(), top + 8) << "the name stands on its own head";
    } else if (id == 7 && mount >= 13) {
      EXPECT_LE(ownAt.bottom(), figure->roleMC()->globalBounds().y + 8)
          << "the name stands on its own head";
    } else {
      EXPECT_LE(ownAt.bottom(), top) << "the name stands over its own head";
    }
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      const auto& plate = other->textName();
      if (!plate || !plate->visible()) continue;
      const Rect plateAt = plate->globalBounds();
      if (plate->alpha() > 0) {
        EXPECT_TRUE(plateAt.intersection(ownAt).isEmpty()) << other->npcData()->Name;
      }
      if (other->npcData()->ID != id) continue;
      EXPECT_EQ(plate->alpha(), 1) << "the plate of the figure stood at is read";
      EXPECT_LE(-150 - plate->y(), 40) << "the plate stands near its figure's head";
      EXPECT_TRUE(plateAt.intersection(ownAt).isEmpty());
      const double at = other->localToGlobal({0, 0}).x;
      EXPECT_TRUE(at > plateAt.x && at < plateAt.right()) << "the plate stands over its figure";
    }
    // And so it stays as the figures sway, the fliers hover and the marks bob.
    for (int step = 0; step < 8; ++step) {
      advance(0.25);
      EXPECT_EQ(own->alpha(), read) << "the name stays read, or given way";
      for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
        if (other->npcData()->ID != id || !other->textName()) continue;
        EXPECT_EQ(other->textName()->alpha(), 1) << "the plate stays read";
        EXPECT_TRUE(other->textName()->globalBounds().intersection(own->globalBounds()).isEmpty());
      }
    }
    picture("hall-own-name-" + shown + "-" + name);
  }
}

/// At each place: the plate named rises, by no more than its bound, and no other; every plate read
/// where the player's name is not shown is read with it, still over its figure, and clear of the
/// name, which never climbs.
void HallTour::standBesideAndUnderFigures(int mount, bool titled) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  record->DesignationId = titled ? 1 : 0;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  int city = 0;
  for (const auto& [id, across, down, bare, withTitle, heldRiding, shown] : kNamePlaces) {
    const Rise& rise = titled ? withTitle : bare;
    if (mount > 1 && !(heldRiding && rise.heldRiding)) continue;
    const int rises = mount > 1 ? rise.riding : rise.onFoot;
    const double atMost = mount > 1 ? rise.ridingAtMost : rise.onFootAtMost;
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    SCOPED_TRACE(fmt::format("{} {:+} {:+}", npc->Name, across, down));
    const Point at{npc->PosX + across, npc->PosY + down};
    if (npc->SceneId != city) {
      city = npc->SceneId;
      director()->setHallPlayerPos(at);
      enterCity(city);
      if (city == SceneManager::kMainCity) answerCityPlayers(0);
    }
    const auto scene = director()->combatScene();
    scene->playerRole()->moveMgr()->Teleport(at);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle());
    const auto& own = figure->unitTitle();
    own->setVisible(false);
    advance(3);
    const auto figures = findAll<ui::hall::NPCSceneUnit>(scene->unitLayer());
    std::vector<int> readWithout;
    for (const auto& other : figures) {
      if (other->textName() && other->textName()->alpha() > 0)
        readWithout.push_back(other->npcData()->ID);
    }
    own->setVisible(true);
    advance(1);
    // Read, or given way to a face that it finds no place off, the title with it.
    const bool gaveWay = ownNameGivesWayToAFace(*scene);
    EXPECT_TRUE(own->alpha() == 1 || gaveWay);
    EXPECT_LE(riseOfTheOwnName(), 0.5) << "the name never climbs";
    const Rect ownAt = own->globalBounds();
    // The title is read right over the name, moved with it: the plates make room for both, unless
    // it gives way.
    const auto& title = figure->designationImg();
    ASSERT_EQ(title != nullptr, titled);
    const int titleGivesWay = rise.titleGivesWay[mount > 1 ? 1 : 0];
    const Rect titleAt = title && title->alpha() > 0 ? title->globalBounds() : Rect{};
    if (title && (titleGivesWay || gaveWay)) {
      EXPECT_EQ(title->alpha(), 0) << "the title gives way";
    } else if (title) {
      EXPECT_EQ(title->alpha(), 1) << "the title is read";
      EXPECT_LE(titleAt.bottom(), ownAt.y + 1) << "the title stands over the name";
      EXPECT_GE(titleAt.bottom(), ownAt.y - 30) << "the title stands over the name";
      EXPECT_NEAR(titleAt.center().x, ownAt.center().x, 1) << "the title stands over the name";
    }
    for (const auto& other : figures) {
      const auto& plate = other->textName();
      if (!plate) continue;
      const int which = other->npcData()->ID;
      SCOPED_TRACE(other->npcData()->Name);
      const double risen = -150 - plate->y();
      if (which == rises) {
        EXPECT_GT(risen, 0);
        EXPECT_LE(risen, atMost);
      } else if (mount > 1 && which == rise.outRiding) {
        EXPECT_GE(risen, 0) << "out from under the rider";
        EXPECT_LE(risen, 100) << "out from under the rider";
        EXPECT_TRUE(plate->globalBounds().intersection(figure->roleMC()->globalBounds()).isEmpty())
            << "out from under the rider";
        EXPECT_TRUE(
            !figure->mountRoleMC() ||
            plate->globalBounds().intersection(figure->mountRoleMC()->globalBounds()).isEmpty())
            << "out from under the mount";
      } else if (mount > 1 && which == rise.dropsRiding) {
        EXPECT_LT(risen, 0) << "it drops";
        EXPECT_GE(risen, -12) << "it drops";
      } else {
        EXPECT_NEAR(risen, 0, 0.01) << "only the plate named rises";
      }
      if (std::ranges::find(readWithout, which) == readWithout.end()) continue;
      if (which == titleGivesWay) {
        EXPECT_EQ(plate->alpha(), 1) << "the title gives way to it";
      }
      const Rect plateAt = plate->globalBounds();
      // A plate that the camera has carried off the screen meanwhile is left out for that.
      const bool givesWay = std::ranges::find(rise.givesWay, which) != rise.givesWay.end();
      if (plate->alpha() == 0 && plateAt.x >= 0 && plateAt.right() <= 800 && !givesWay) {
        // Of two plates that meet, with the room that one left out needs to come back, the one
        // nearer the player's figure is read.
        const Rect room = Rect::fromEdges(plateAt.x - 10, plateAt.y - 6, plateAt.right() + 10,
                                          plateAt.bottom() + 6);
        EXPECT_TRUE(std::ranges::any_of(figures, [&](const auto& read) {
          const auto& by = read->textName();
          return by && by != plate && by->alpha() > 0 &&
                 !by->globalBounds().intersection(room).isEmpty();
        })) << "the player's name hides no plate";
      }
      if (plate->alpha() == 0) continue;
      EXPECT_TRUE(plateAt.intersection(ownAt).isEmpty());
      EXPECT_TRUE(plateAt.intersection(titleAt).isEmpty()) << "the plate is clear of the title";
      // One slid onto the screen at its edge may stand beside its figure there.
      if (plateAt.x < 5 || plateAt.right() > 795) continue;
      const double feet = other->localToGlobal({0, 0}).x;
      EXPECT_TRUE(feet > plateAt.x && feet < plateAt.right()) << "the plate stands over its figure";
    }
    if (shown) {
      picture(fmt::format("hall-own-name-{}-{}{}", shown, mount > 1 ? "riding" : "on-foot",
                          titled ? "-titled" : ""));
    }
  }
}

namespace {

// On foot in the harbour, where the plates of Wen, Tamsin and Sef stand close above one another:
// the player's own name stands just over the head, within a plate's height of where its figure
// puts it, the knight behind Tamsin and the mage before Wen, whose plate is read beside the name.
TEST_P(HallTour, OnFootInTheHarbour) {
  standOnFootInTheHarbour(0, Point{560, 262});
  picture("hall-on-foot-knight");
}

TEST_P(HallTour, OnFootInTheHarbourBeforeWen) {
  standOnFootInTheHarbour(1, Point{350, 272});
  picture("hall-on-foot-mage");
  const auto figures = findAll<ui::hall::NPCSceneUnit>(director()->combatScene()->unitLayer());
  const auto wen = std::ranges::find_if(
      figures, [](const auto& npc) { return npc->npcData() && npc->npcData()->ID == 25; });
  ASSERT_TRUE(wen != figures.end() && (*wen)->textName());
  EXPECT_EQ((*wen)->textName()->alpha(), 1) << "Wen's plate is read";
}

// Between Wen and Tamsin at the foot of the stairs, Wen's plate swaying over the edge of the name's
// room as the name stands under Tamsin's: the name stays where it stands, frame after frame, where
// it went up over Wen's plate and down again a few times a second.
TEST_P(HallTour, OnFootAtTheFootOfTheStairs) {
  standOnFootInTheHarbour(0, Point{450, 250});
  double lowest = riseOfTheOwnName();
  double highest = lowest;
  for (int frame = 0; frame < 60; ++frame) {
    advance(1.0 / 30);
    lowest = std::min(lowest, riseOfTheOwnName());
    highest = std::max(highest, riseOfTheOwnName());
  }
  EXPECT_LE(highest - lowest, 3) << "the name stands still";
  picture("hall-on-foot-by-the-stairs");
}

// Behind Tamsin, below Sef's plate: the name stands just over the head, under Tamsin's plate, the
// plate of the nearest figure, where it went up over Sef's, some 50 units over its place.
TEST_P(HallTour, OnFootBehindTamsinBelowSefsPlate) {
  standOnFootInTheHarbour(0, Point{510, 250});
  picture("hall-on-foot-behind-tamsin");
}

// On foot, where the name stood lifted over a plate that it only grazed, hiding it, at the
// merchant's, the scribe's, the caravan master's and the hourglass keeper's.
TEST_P(HallTour, TheOwnNameOnFootAtEachFigure) {
  standAtEachFigure(0, "on-foot");
}

// Riding, where the name stood 30 to 90 units over the head, lifted over the plate of the figure
// beside, which then read as its owner.
TEST_P(HallTour, TheOwnNameRidingAtEachFigure) {
  standAtEachFigure(4, "riding");
}

// On the first mount and on the stag, whose riders' names stand a few units higher than on the
// Snowmane: before the elder, where the Quest button walks to, her plate found no room between the
// name and her quest mark and gave way, the name standing in its place.
TEST_P(HallTour, TheOwnNameOnTheFirstMountAtEachFigure) {
  standAtEachFigure(2, "on-the-first-mount");
}

TEST_P(HallTour, TheOwnNameOnTheStagAtEachFigure) {
  standAtEachFigure(6, "on-the-stag");
}

// On the hart and the strider, whose riders' names stand 160 and 200 units over their feet, as on
// the other mounts: the plate of the figure stood at, hidden behind the rider, rose over the name
// and the title, 60 to 80 units over its place, high above its figure's head.
TEST_P(HallTour, TheOwnNameOnTheHartAtEachFigure) {
  standAtEachFigure(10, "on-the-hart");
}

TEST_P(HallTour, TheOwnNameOnTheStriderAtEachFigure) {
  standAtEachFigure(11, "on-the-strider");
}

// On the Golden Destrier, whose rider's name stands higher than on any mount that does not fly:
// before the elder, where the Quest button walks to, her plate found no room between the name gone
// down onto the rider's head and her quest mark, some 4 units short, and gave way.
TEST_P(HallTour, TheOwnNameOnTheGoldenDestrierAtEachFigure) {
  standAtEachFigure(12, "on-the-golden-destrier");
}

// On the winged mounts, whose riders' names stand some 60 to 80 units over their heads, at the
// height of the elder's quest mark: moved down off her mark, the name lay on her plate, which
// gave way, as after the Quest button's walk on the Skywing.
TEST_P(HallTour, TheOwnNameOnTheDuskwingAtEachFigure) {
  standAtEachFigure(13, "on-the-duskwing");
}

TEST_P(HallTour, TheOwnNameOnTheSkywingAtEachFigure) {
  standAtEachFigure(14, "on-the-skywing");
}

TEST_P(HallTour, TheOwnNameOnTheDawnwingAtEachFigure) {
  standAtEachFigure(15, "on-the-dawnwing");
}

TEST_P(HallTour, TheHarbourAsThePlayerArrivesOnFoot) {
  arriveInTheHarbour(0, "on-foot");
}

TEST_P(HallTour, TheHarbourAsThePlayerArrivesRiding) {
  arriveInTheHarbour(4, "riding");
}

// At the harbour's far left, under the column of buttons by its gate, the player's own name and
// title were both left out: beside the column they stood at the screen's edge without the room that
// a label left out needs to come back, and right under its first button the two found no place
// together. The name is read there, clear of the buttons and on the screen, and the title with it,
// or, where the two find no place together, the title gives way as it does to a plate.
struct ByTheGate {
  int mount;
  Point at;
  /// Whether the title is read, at 16:9 and at 4:3.
  std::array<bool, 2> titleRead;
};
constexpr ByTheGate kByTheGate[] = {
    {4, {40, 240}, {true, true}},
    {0, {40, 200}, {true, true}},
    {4, {40, 200}, {true, true}},
    {4, {40, 160}, {false, true}},
};

}  // namespace

void HallTour::standUnderTheButtonsByTheHarboursGate(int mount) {
  const bool wide = GetParam() == 450;
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  enterWithATitle(record);
  bool entered = false;
  for (const auto& [rowMount, at, titleRead] : kByTheGate) {
    if (rowMount != mount) continue;
    SCOPED_TRACE(fmt::format("at {} {}", at.x, at.y));
    if (!entered) {
      director()->setHallPlayerPos(at);
      enterCity(SceneManager::kOtherCity);
      answerCityPlayers(0);
      entered = true;
    }
    const auto scene = director()->combatScene();
    scene->playerRole()->moveMgr()->Teleport(at);
    advance(3);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle() && figure->designationImg());
    std::vector<Rect> buttons;
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      buttons.push_back(button->globalBounds());
    }
    ASSERT_FALSE(buttons.empty());
    const Rect screen{0, 0, 800, static_cast<double>(GetParam())};
    for (const DisplayObject* label :
         {figure->unitTitle().get(), static_cast<DisplayObject*>(figure->designationImg().get())}) {
      const bool isTitle = label != figure->unitTitle().get();
      if (isTitle && !titleRead[wide ? 0 : 1]) {
        EXPECT_EQ(label->alpha(), 0) << "the title gives way";
        continue;
      }
      EXPECT_EQ(label->alpha(), 1) << (isTitle ? "the title is read" : "the name is read");
      const Rect shown = label->globalBounds();
      EXPECT_TRUE(shown.x >= screen.x && shown.right() <= screen.right() && shown.y >= screen.y &&
                  shown.bottom() <= screen.bottom())
          << "on the screen";
      for (const Rect& button : buttons) EXPECT_TRUE(button.intersection(shown).isEmpty());
    }
    picture(fmt::format("hall-own-name-by-the-harbours-gate-{}-{}", mount, at.y));
  }
}

namespace {

TEST_P(HallTour, TheOwnNameAndTitleUnderTheButtonsByTheHarboursGateOnFoot) {
  standUnderTheButtonsByTheHarboursGate(0);
}

TEST_P(HallTour, TheOwnNameAndTitleUnderTheButtonsByTheHarboursGateRiding) {
  standUnderTheButtonsByTheHarboursGate(4);
}

TEST_P(HallTour, WhichPlateRisesOverTheOwnNameOnFoot) {
  standBesideAndUnderFigures(0, false);
}

TEST_P(HallTour, WhichPlateRisesOverTheOwnNameRiding) {
  standBesideAndUnderFigures(4, false);
}

// The title stood over the name where no plate met it and was left out wherever one did: by every
// figure, at the fountain, and where the veteran starts.
TEST_P(HallTour, WhichPlateRisesOverTheOwnNameAndTitleOnFoot) {
  standBesideAndUnderFigures(0, true);
}

TEST_P(HallTour, WhichPlateRisesOverTheOwnNameAndTitleRiding) {
  standBesideAndUnderFigures(4, true);
}

}  // namespace
}  // namespace pelor::test
