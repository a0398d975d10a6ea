#include <functional>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "tests/ui/hall/HallFixture.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/OwnNamePlace.h"
#include "ui/hall/PlateUnderOwnFigure.h"
#include "ui/hall/TownLabels.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {
namespace {

class OwnNameTest : public testing::Test, public HallFixture {};

// The player's own name goes down over its figure off what the overlay draws, and again off a quest
// mark that it then meets: both moves together take it no lower than its figure's feet. The elder
// stands before the player, her mark just over the player's feet, and a band over the town covers
// the name's line and all beside it down to just over the mark, so that the name comes clear of the
// band right on the mark; the place clear of both lay below the player's feet.
TEST_F(OwnNameTest, TheNameThatGoesDownTwiceStaysOverItsFigure) {
  enterHall();
  const auto elder = npc(7);
  ASSERT_TRUE(elder && elder->questMark());
  const Point elderAt = elder->unitData()->moveMgr()->position();
  // The player's feet just under her mark.
  const Rect markAt = elder->questMark()->boundsIn(*hall()->unitLayer());
  avatar()->moveMgr()->Teleport({elderAt.x, markAt.bottom() + 4});
  advance(0.05);
  const auto figure = avatarSprite();
  ASSERT_TRUE(figure && figure->unitTitle());
  DisplayObject& own = *figure->unitTitle();

  const Rect name = own.boundsIn(*hall());
  const Rect mark = elder->questMark()->boundsIn(*hall());
  const double feet = hall()->globalToLocal(figure->localToGlobal({0, 0})).y;
  ASSERT_LT(name.bottom(), mark.y) << "the name stands clear over the mark";
  ASSERT_LT(mark.bottom(), feet + 8) << "the mark bobs just over the feet";
  const auto overlay = make<Sprite>();
  const auto band =
      overlay->add<Quad>(name.width * 4, mark.center().y - name.height / 2 - 6 - (name.y - 10));
  band->setPosition(name.x - name.width * 1.5, name.y - 10);

  LabelReturns returns;
  keepLabelsClear(*hall(), Rect{0, 0, 800, 600}, *overlay, *hall()->textLayer(),
                  *hall()->unitLayer(), &own, nullptr, returns);
  const Rect placed = own.boundsIn(*hall());
  EXPECT_GT(placed.y, name.y) << "it went down off the band";
  EXPECT_LE(placed.bottom(), feet) << "no lower than its figure's feet";
}

// Standing before a townsperson a head taller than the player's figure, as where a walk to
// Steward Pell ends, the name over the figure lies across her face and finds no place off it, along
// its line or down: it gives way while the figure stands there. It stays read while the figure
// walks, across her face too, and comes back as soon as the figure walks off, or once the face is
// gone.
TEST_F(OwnNameTest, TheNameGivesWayToAFaceThatItFindsNoPlaceOffWhileItsFigureStands) {
  enterHall();
  const auto elder = npc(7);
  ASSERT_TRUE(elder && elder->roleMC());
  const Point feet = elder->unitData()->moveMgr()->position();
  avatar()->moveMgr()->Teleport({feet.x, feet.y + 15});
  advance(0.5);
  const auto figure = avatarSprite();
  ASSERT_TRUE(figure && figure->unitTitle());
  DisplayObject& own = *figure->unitTitle();
  // The town lays its labels out at each frame, as under its overlay.
  const auto overlay = make<Sprite>();
  LabelReturns returns;
  const auto frames = [&](double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      advance(1.0 / 60);
      keepLabelsClear(*hall(), Rect{0, 0, 1200, 800}, *overlay, *hall()->textLayer(),
                      *hall()->unitLayer(), &own, nullptr, returns);
    }
  };
  // The spot from which the name stands over the middle of her head, the top of her figure.
  const auto inLayer = [&](Point at) {
    return hall()->unitLayer()->globalToLocal(hall()->localToGlobal(at));
  };
  // Her head: of the parts that her figure draws, the highest, her quest mark left out.
  const Rect mark = elder->questMark() ? elder->questMark()->boundsIn(*hall()) : Rect{};
  Rect head;
  std::function<void(const DisplayObject&)> highest = [&](const DisplayObject& part) {
    const auto* sprite = dynamic_cast<const Sprite*>(&part);
    if (sprite && sprite->numChildren()) {
      for (const auto& child : sprite->children()) highest(*child);
      return;
    }
    const Rect at = part.boundsIn(*hall());
    if (at.isEmpty() || mark.contains(at.center())) return;
    if (head.isEmpty() || at.y < head.y) head = at;
  };
  highest(*elder->roleMC());
  ASSERT_FALSE(head.isEmpty());
  const Point nameAt = own.boundsIn(*hall()).center();
  const Point figureAt = hall()->globalToLocal(figure->localToGlobal({0, 0}));
  const Point before =
      inLayer({head.center().x + figureAt.x - nameAt.x, head.center().y + figureAt.y - nameAt.y});
  const auto standBefore = [&] {
    avatar()->moveMgr()->Teleport(before);
    frames(0.5);
  };
  standBefore();
  ASSERT_GT(own.boundsIn(*hall()).intersection(head).width, head.width / 2) << "across her face";
  EXPECT_EQ(own.alpha(), 0) << "standing before her face";
  frames(2);
  EXPECT_EQ(own.alpha(), 0) << "while the figure stands there";

  // Walking across her face from the side, the name stays read.
  const Point left{before.x - 150, before.y}, right{before.x + 150, before.y};
  avatar()->moveMgr()->Teleport(left);
  frames(0.5);
  ASSERT_EQ(own.alpha(), 1) << "clear of her face";
  hall()->playerMovePoint(right, left);
  for (int frame = 0; frame < 40; ++frame) {
    frames(1.0 / 60);
    EXPECT_EQ(own.alpha(), 1) << "walking, at frame " << frame;
  }

  // Before her again, then walking off: the name is back a few frames after the first step.
  standBefore();
  ASSERT_EQ(own.alpha(), 0);
  hall()->playerMovePoint(right, before);
  frames(0.15);
  EXPECT_EQ(own.alpha(), 1) << "as the figure walks off";
  frames(3);
  EXPECT_EQ(own.alpha(), 1) << "standing clear of her";

  // Before her again, and her figure gone: the face is clear.
  standBefore();
  ASSERT_EQ(own.alpha(), 0);
  elder->setVisible(false);
  frames(0.15);
  EXPECT_EQ(own.alpha(), 1) << "once the face is clear";
}

// A plate that the player's own figure hides rises out from under it only as far as it stays under
// its own figure's quest mark: risen over the mark, Elder Maren's plate stood far over her head
// beside the rider at the fountain and read as the name of the house behind. Where the figure
// leaves no place under the mark, the plate does not rise over it.
class PlateUnderTheOwnFigure : public testing::Test, public HallFixture {
 public:
  PlateUnderTheOwnFigure()
      : HallFixture([](std::vector<SheetNPCData>& rows) {
          // The elder bears a plate, as in the sample world.
          for (auto& row : rows) {
            if (row.ID == 7) row.Type = 2, row.ActionId = 601;
          }
        }) {}
};

TEST_F(PlateUnderTheOwnFigure, APlateHiddenByTheOwnFigureRisesNoHigherThanItsQuestMark) {
  enterHall();
  advance(0.2);
  const auto elder = npc(7);
  ASSERT_TRUE(elder && elder->questMark());
  ASSERT_TRUE(elder->textName());
  DisplayObject& plate = *elder->textName();
  const Point from = plate.position();
  const Rect at = plate.boundsIn(*hall());
  const Rect mark = elder->questMark()->boundsIn(*hall());
  ASSERT_LT(mark.bottom(), at.y) << "her mark bobs over her plate";
  struct Case {
    const char* what;
    double riderTop;
    bool rises;
  };
  const Case cases[] = {
      {"the rider over the lower half of the plate", at.y + at.height / 2 - 1, true},
      {"the rider up to the mark", mark.y - 4, false},
  };
  for (const auto& [what, riderTop, rises] : cases) {
    SCOPED_TRACE(what);
    plate.setPosition(from.x, from.y);
    labels::OwnFigure figure;
    figure.rider = {at.x - 10, riderTop, at.width + 20, at.bottom() + 10 - riderTop};
    figure.drawn = figure.rider;
    figure.feet = {at.center().x, at.bottom() + 10};
    figure.standing = true;
    LabelReturns state;
    const Rect far{-1e5, -1e5, 2e5, 2e5};
    labels::clearOfOwnFigure(*hall(), far, {mark}, {&plate}, figure, Rect{far.x, far.y, 1, 1},
                             Rect{}, {}, state);
    const Rect now = plate.boundsIn(*hall());
    EXPECT_GT(now.bottom(), mark.y) << "not over her mark";
    EXPECT_EQ(now.y < at.y, rises);
  }
}

}  // namespace
}  // namespace pelor::ui::hall
