/*
 * Builds a background, a title plate and a label over it, sized by the parent at the moment of
 * first entering the stage.
 */
#include "ui/toolkit/windows/Title_windows.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double plateWidth = 204;

}  // namespace

void Title_windows::onAddedToStage() {
  Sprite::onAddedToStage();
  // On a later entry the children are there already, and the first layout stays even if the
  // parent's size has changed.
  if (numChildren() > 0) return;

  const Size panel{parent()->width(), parent()->height()};
  // A parent 604 wide puts the plate at (604 - 204) / 2 = 200.
  const double plateX = (panel.width - plateWidth) / 2;
  addChild({.y = 20, .width = panel.width, .height = panel.height},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = plateX, .y = 8}, Res::getPackImage("ui/ui", "title_bg"));
  add<GameLabel>(
      {.x = plateX, .y = 12, .width = plateWidth}, title_,
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
}

}  // namespace pelor
