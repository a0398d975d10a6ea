/*
 * Draws a progress bar from a background, a fill and a highlight. The fraction and the textures
 * may come in either order: setPercent and the load callback both end in layOut, which does
 * nothing until the images exist.
 */
#include "ui/achievement/ExpBar.h"

#include <algorithm>

#include "engine/display/Image.h"

namespace pelor::ui::achievement {
namespace {

constexpr double fillX = 6;
constexpr double fillY = 4;

}  // namespace

ExpBar::ExpBar() = default;

ExpBar::~ExpBar() = default;

void ExpBar::setPercent(double fraction) {
  percent_ = std::clamp(fraction, 0.0, 1.0);
  layOut();
}

void ExpBar::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  load_.images({"achievement/exp_bg", "achievement/exp", "achievement/light"},
               {this, [this](const LatestLoad::Textures& textures) {
                  add<Image>(textures[0]);
                  fill_ = add<Image>({.x = fillX, .y = fillY}, textures[1]);
                  light_ = add<Image>({.y = fillY}, textures[2]);
                  // The full width is kept because layOut narrows the image and must be able to
                  // widen it again.
                  lightWidth_ = light_->width();
                  layOut();
                }});
}

void ExpBar::layOut() {
  if (!fill_ || !light_) return;
  // At 0.5 the fill is 149.5 wide; a highlight of 20 then starts at 6 + 149.5 - 20 = 135.5.
  const double width = FillWidth * percent_;
  fill_->setWidth(width);
  fill_->setVisible(width > 0);
  // The highlight sits at the fill's leading edge, never wider than the fill.
  const double lightWidth = std::min(lightWidth_, width);
  light_->setWidth(lightWidth);
  light_->setX(fillX + width - lightWidth);
  light_->setVisible(lightWidth > 0);
}

void ExpBar::onDispose() {
  load_.cancel();
  fill_ = nullptr;
  light_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::achievement
