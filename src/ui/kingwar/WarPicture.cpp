/*
 * Adds a window's backdrop, enlarged where the screen is taller than 450.
 */
#include "ui/kingwar/WarPicture.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/data/Enums.h"

namespace pelor::ui::kingwar {
namespace {

constexpr double width = 800;
constexpr double height = 450;

}  // namespace

void addWarPicture(Sprite& window, const std::string& picture) {
  // A full height of 540 gives a scale of 1.2: 960 × 540, placed at -80, -45. The lower bound of 1
  // keeps the picture from shrinking on shorter screens.
  const double scale = std::max(1.0, Enums::fullHeight / height);
  window.addChild({.x = width * (1 - scale) / 2,
                   .y = height * (1 - scale) / 2,
                   .width = width * scale,
                   .height = height * scale,
                   .touchable = false},
                  Res::getImage(picture));
}

}  // namespace pelor::ui::kingwar
