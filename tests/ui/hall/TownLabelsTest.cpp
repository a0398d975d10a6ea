#include <gmock/gmock.h>

#include "engine/controls/button/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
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

}  // namespace
}  // namespace pelor::ui::hall
