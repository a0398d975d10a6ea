/*
 * Shows one centred picture that takes no touches, and turns it a little on each frame.
 */
#include "ui/update/LoadingMc.h"

#include <numbers>

#include "engine/display/Image.h"
#include "ui/update/Pictures.h"

namespace pelor::ui::update {
namespace {

// Three quarters of a turn per second.
constexpr double kRadiansPerSecond = 1.5 * std::numbers::pi;

}  // namespace

void LoadingMc::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  add<Image>(shippedPicture("LoadingMc"))->centerPivot();
  on(Event::EnterFrame, this, [this](Event& event) { turn(event.data().as<double>()); });
}

void LoadingMc::turn(double seconds) {
  // Scaled by the frame's length, so the speed doesn't depend on the frame rate.
  setRotation(rotation() + seconds * kRadiansPerSecond);
}

}  // namespace pelor::ui::update
