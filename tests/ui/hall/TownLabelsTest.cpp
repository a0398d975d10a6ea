#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/button/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "tests/support/ui/TestUi.h"
#include "tests/ui/hall/HallFixture.h"
#include "ui/hall/LabelRoom.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/TownLabels.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::ui::hall {
namespace {

// The events button, while it draws attention, is a container without a size of its own that
// reports the taps on the picture button it holds: a name over that picture gives way to it as to
// any button, and one beside it stays.
TEST(TownLabels, ANameGivesWayToTheButtonWithinAContainerThatReportsItsTaps) {
  const auto scene = make<Sprite>();
  const auto overlay = scene->add<Sprite>();
  const auto holder = overlay->add<SpriteButton>();
  holder->setPosition(100, 100);
  const auto picture = holder->add<Button>();
  picture->setWidth(60);
  picture->setHeight(60);
  const auto names = scene->add<Sprite>();
  const auto over = names->add<Quad>(100, 20);
  over->setPosition(130, 120);
  const auto beside = names->add<Quad>(100, 20);
  beside->setPosition(300, 120);
  const auto figures = scene->add<Sprite>();

  LabelReturns returns;
  keepLabelsClear(*scene, Rect{0, 0, 800, 450}, *overlay, *names, *figures, nullptr, nullptr,
                  returns);
  EXPECT_EQ(over->alpha(), 0);
  EXPECT_EQ(beside->alpha(), 1);
}

// The guide's bubble stands over the town: a name that would lie half under it is left out, and one
// clear of it stays, also one under its pointer's tap area, which is drawn clear.
TEST(TownLabels, ANameGivesWayToWhatStandsOverTheTown) {
  const auto scene = make<Sprite>();
  const auto overlay = scene->add<Sprite>();
  const auto bubble = make<Sprite>();
  bubble->setPosition(200, 250);
  bubble->add<Quad>(370, 176);
  const auto tapArea = bubble->add<Quad>(84, 84);
  tapArea->setPosition(360, 80);
  tapArea->setAlpha(0);
  const auto names = scene->add<Sprite>();
  const auto under = names->add<Quad>(100, 20);
  under->setPosition(250, 420);
  const auto clear = names->add<Quad>(100, 20);
  clear->setPosition(250, 200);
  const auto underTheTapArea = names->add<Quad>(60, 20);
  underTheTapArea->setPosition(600, 360);
  const auto figures = scene->add<Sprite>();

  LabelReturns returns;
  keepLabelsClear(*scene, Rect{0, 0, 800, 600}, *overlay, *names, *figures, nullptr, bubble.get(),
                  returns);
  EXPECT_EQ(under->alpha(), 0);
  EXPECT_EQ(clear->alpha(), 1);
  EXPECT_EQ(underTheTapArea->alpha(), 1);
}

// The black market's countdown reads under its button, in a container that is no button: a name
// over those digits gives way to them as to the button, and one beside them stays.
TEST(TownLabels, ANameGivesWayToTheCountBesideAButton) {
  const auto scene = make<Sprite>();
  const auto overlay = scene->add<Sprite>();
  const auto column = overlay->add<Sprite>();
  column->setPosition(10, 240);
  column->add<Button>()->add<Quad>(70, 70);
  column->add<Quad>({.x = 25, .y = 70}, 26.0, 17.0);
  const auto names = scene->add<Sprite>();
  const auto overTheCount = names->add<Quad>(100, 20);
  overTheCount->setPosition(45, 318);
  const auto beside = names->add<Quad>(100, 20);
  beside->setPosition(140, 318);
  const auto figures = scene->add<Sprite>();

  LabelReturns returns;
  keepLabelsClear(*scene, Rect{0, 0, 800, 450}, *overlay, *names, *figures, nullptr, nullptr,
                  returns);
  EXPECT_EQ(overTheCount->alpha(), 0);
  EXPECT_EQ(beside->alpha(), 1);
}

// Where the player stands by the column of buttons, as at the gate from the harbour, the player's
// own name moves along its line to the nearest place clear of them and is read there, while
// another's there gives way; once the column is gone, the own name is back over its figure.
TEST(TownLabels, ThePlayersOwnNameMovesAsideOffTheButtons) {
  const auto scene = make<Sprite>();
  const auto overlay = scene->add<Sprite>();
  const auto button = overlay->add<Button>();
  button->setPosition(85, 240);
  button->add<Quad>(70, 70);
  const auto names = scene->add<Sprite>();
  const auto own = names->add<Quad>(110, 20);
  own->setPosition(60, 280);
  const auto other = names->add<Quad>(110, 20);
  other->setPosition(60, 250);
  const auto figures = scene->add<Sprite>();

  LabelReturns returns;
  const auto lay = [&] {
    keepLabelsClear(*scene, Rect{0, 0, 800, 450}, *overlay, *names, *figures, own.get(), nullptr,
                    returns);
  };
  lay();
  EXPECT_EQ(own->alpha(), 1);
  EXPECT_EQ(own->y(), 280);
  EXPECT_TRUE(own->boundsIn(*scene).intersection(button->boundsIn(*scene)).isEmpty());
  EXPECT_LT(std::abs(own->x() - 60), 110) << "it still stands by its figure";
  EXPECT_EQ(other->alpha(), 0);
  lay();
  const double aside = own->x();
  EXPECT_NE(aside, 60) << "it stays where it moved to, frame after frame";

  button->removeFromParent();
  lay();
  EXPECT_EQ(own->x(), 60);
  EXPECT_EQ(own->alpha(), 1);
}

class TownLabelsBesideTheBubble : public testing::Test, public test::TestUi {};

// The sample's bubble draws Ilvane's portrait and the band of her words, and nothing above the band
// beside her: a name there stays in sight, and one over the band or her face gives way, facing
// either side.
TEST_F(TownLabelsBesideTheBubble, ANameOverTheEmptyCornerAboveTheBandStays) {
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    const auto scene = screen->add<Sprite>();
    const auto overlay = scene->add<Sprite>();
    const auto bubble = scene->add<Sprite>({.x = 200, .y = 250});
    bubble->addChild(Res::getMovieClip("ui/help", "desc_" + std::to_string(side)));
    settle();
    // In the bubble's space: the band from x 120 to 364 and y 82 to 170 beside a portrait 122
    // wide from y 30, mirrored when she faces left.
    const auto at = [&](double x, double y) {
      return Point{200 + (side == 0 ? x : 370 - x - 100), 250 + y};
    };
    const auto names = scene->add<Sprite>();
    const auto corner = names->add<Quad>(100, 20);
    corner->setPosition(at(200, 30));
    const auto overTheBand = names->add<Quad>(100, 20);
    overTheBand->setPosition(at(200, 120));
    const auto overHerFace = names->add<Quad>(100, 20);
    overHerFace->setPosition(at(10, 90));
    const auto figures = scene->add<Sprite>();

    LabelReturns returns;
    keepLabelsClear(*scene, Rect{0, 0, 800, 600}, *overlay, *names, *figures, nullptr, bubble.get(),
                    returns);
    EXPECT_EQ(corner->alpha(), 1);
    EXPECT_EQ(overTheBand->alpha(), 0);
    EXPECT_EQ(overHerFace->alpha(), 0);
    scene->removeFromParent();
  }
}

// Elder Maren and, 140 units to her left, Scout Corin, whose plates stand side by side over their
// heads.
class PlatesBesideAButton : public testing::Test, public HallFixture {
 public:
  PlatesBesideAButton()
      : HallFixture([](std::vector<SheetNPCData>& rows) {
          // Both bear plates, as in the sample world.
          for (auto& row : rows) {
            if (row.ID == 7) row.Type = 2, row.ActionId = 601;
            if (row.ID == 9) row.PosX = 560, row.PosY = 260;
          }
        }) {}
};

// A button over the end of the elder's plate, reaching far over and under it: the plate moves the
// least way clear of it along its line, towards the scout, as far as still spans her head, and is
// read there. It does not move onto his plate, where one of the two would give way, nor,
// while he bears no plate, onto his head, over which it would read as his: there it gives
// way to the button where it stands. His plate that gives way to a button of its own does not
// keep hers out as well.
TEST_F(PlatesBesideAButton, APlateMovesOffAButtonOnlyWhereItLandsOnNoNeighboursPlateOrHead) {
  enterHall();
  advance(0.2);
  const auto maren = npc(7);
  const auto scout = npc(9);
  ASSERT_TRUE(maren && maren->textName() && scout && scout->textName());
  DisplayObject& plate = *maren->textName();
  const Rect at = plate.boundsIn(*hall());
  const Rect beside = scout->textName()->boundsIn(*hall());
  ASSERT_GE(at.x - beside.right(), 2 * labels::kLabelRoomX) << "both read at rest";
  const double feet = hall()->globalToLocal(maren->localToGlobal({0, 0})).x;
  const Point scoutAt{scout->x(), scout->y()};
  const Point plateAt{plate.x(), plate.y()};

  struct Case {
    const char* what;
    bool scoutShown;
    bool scoutsPlate;
    double closer;
    bool back;
    bool moves;
    bool hisUnderAButton = false;
  };
  for (const auto& [what, scoutShown, scoutsPlate, closer, back, moves, hisUnderAButton] : {
           Case{"beside the scout's plate", true, true, 0, false, false},
           // His head so near hers that her plate would reach over it.
           Case{"beside the scout, who bears no plate", true, false, 40, false, false},
           // Further back up the street, his head at the height of her plate, his own over it.
           Case{"beside the scout's face", true, true, 60, true, false},
           Case{"alone", false, false, 0, false, true},
           Case{"beside the scout's plate under a button", true, true, 0, false, true, true},
       }) {
    SCOPED_TRACE(what);
    plate.setPosition(plateAt.x, plateAt.y);
    scout->setVisible(scoutShown);
    scout->textName()->setVisible(scoutsPlate);
    scout->setPosition(scoutAt.x + closer, scoutAt.y);
    if (back) {
      scout->setY(scoutAt.y + at.center().y - scout->roleMC()->boundsIn(*hall()).y - 10);
    }
    const Rect head = scout->roleMC()->boundsIn(*hall());
    ASSERT_LT(head.y - 70, at.y) << "her plate stands within a plate's height over his head";
    // Far enough over her plate's end that moved clear, it would stand 4 units into his plate, or
    // over his head, or 4 units past the middle of his face, and no further than still spans her
    // head.
    const double his = hall()->globalToLocal(scout->localToGlobal({0, 0})).x;
    const double reach = back                         ? his + 4
                         : scoutShown && !scoutsPlate ? head.right() - 4
                                                      : beside.right() - 4;
    const double by = at.x - reach;
    ASSERT_LT(feet, at.right() - by - 12) << "moved so far, it still spans her head";
    const auto overlay = make<Sprite>();
    const auto button = overlay->add<Quad>(60, at.height + 60);
    button->setPosition(at.right() + labels::kLabelRoomX + 4 - by, at.y - 30);
    // Over his plate but for its end towards her, short of where hers moves to, with its room.
    if (hisUnderAButton) {
      overlay->add<Quad>(beside.width - 16 + 30, beside.height + 60)
          ->setPosition(beside.x - 30, beside.y - 30);
    }
    LabelReturns returns;
    for (int frame = 0; frame < 8; ++frame) {
      keepLabelsClear(*hall(), Rect{0, 0, 1280, 720}, *overlay, *hall()->textLayer(),
                      *hall()->unitLayer(), nullptr, nullptr, returns);
    }
    const Rect now = plate.boundsIn(*hall());
    if (moves) {
      EXPECT_EQ(plate.alpha(), 1);
      EXPECT_LT(now.x, at.x) << "moved along its line off the button";
      EXPECT_TRUE(now.intersection(button->boundsIn(*hall())).isEmpty());
    } else {
      EXPECT_EQ(now, at) << "it stays where it stood";
      EXPECT_EQ(plate.alpha(), 0) << "and gives way to the button";
    }
    if (scoutsPlate) {
      EXPECT_EQ(scout->textName()->alpha(), hisUnderAButton ? 0 : 1) << "his plate is read";
    }
  }
}

}  // namespace
}  // namespace pelor::ui::hall
