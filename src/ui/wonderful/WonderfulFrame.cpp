/*
 * Draws the shared look of the timed-event windows in the order backdrop, plate, title, none of
 * which takes touches.
 */
#include "ui/wonderful/WonderfulFrame.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::wonderful {
namespace {

constexpr double plateWidth = 262;
constexpr double plateHeight = 33;

}  // namespace

void addWonderfulFrame(GameWindows& window, double width, double height, std::string title) {
  window.addChild({.width = width, .height = height, .touchable = false},
                  Res::getScale9Image("ui/ui", "challenge_level_bg"));
  // Centred from the given width: in a window 700 wide the plate starts at (700 - 262) / 2 = 219.
  window.addChild({.x = (width - plateWidth) / 2,
                   .y = 2,
                   .width = plateWidth,
                   .height = plateHeight,
                   .touchable = false},
                  Res::getScale9Image("ui/ui", "title_bg"));
  // The label is as wide as the window, so its centred text falls on the middle of the plate.
  window.add<GameLabel>(
      {.y = 8, .width = width, .touchable = false}, std::move(title),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
}

}  // namespace pelor::ui::wonderful
