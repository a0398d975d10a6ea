#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "tests/ui/hall/HallFixture.h"
#include "ui/hall/NPCSceneUnit.h"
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

}  // namespace
}  // namespace pelor::ui::hall
