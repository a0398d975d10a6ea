/*
 * Shows a property's picture scaled to 35 by 35, with its name clip 2 to the right; both are found
 * by names derived from the property id.
 */
#include "ui/talent/PropCell.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "ui/talent/TalentRules.h"

namespace pelor::ui::talent {
namespace {

constexpr double side = 35;

}  // namespace

void PropCell::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  addChild({.width = side, .height = side}, Res::getPackImage(TalentPack, propImageName(propId_)));
  addChild({.x = side + 2, .y = 8}, Res::getMovieClip(TalentPack, propTextName(propId_)));
}

}  // namespace pelor::ui::talent
