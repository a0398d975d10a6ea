/*
 * Draws the track and shows the bar through a clip rectangle on mask_, which each setter
 * recomputes, so the setters need the sprites that onCreate makes.
 */
#include "ui/update/ProgressBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "ui/update/Pictures.h"

namespace pelor::ui::update {

void ProgressBar::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  add<Image>(shippedPicture("trackSkin"));
  mask_ = add<Sprite>({.x = 22, .y = 13});
  bar_ = mask_->add<Image>(shippedPicture("barSkin"));
  refreshMask();
}

void ProgressBar::setMax(double max) {
  max_ = max;
  refreshMask();
}

void ProgressBar::setCurrent(double current) {
  current_ = current;
  refreshMask();
}

double ProgressBar::fraction() const {
  // A max of 0 is caught before the division; 50 of 40 is clamped to 1.
  return max_ == 0 ? 1 : std::clamp(current_ / max_, 0.0, 1.0);
}

void ProgressBar::refreshMask() {
  mask_->setClipRect(Rect{0, 0, fraction() * bar_->width(), bar_->height()});
}

}  // namespace pelor::ui::update
