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
#include "ui/hall/TownLabels.h"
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

}  // namespace
}  // namespace pelor::ui::hall
