/*
 * Adds a small overlay of engine statistics to the stage. Every frame adds to a frame count and a
 * time sum, and once half a second has gathered, the text is rewritten and both start again from
 * zero.
 */
#include "engine/display/text/StatsDisplay.h"

#include <fmt/core.h>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/render/RootTexture.h"

namespace pelor {
namespace {

constexpr double plateWidth = 84;
constexpr double plateHeight = 50;
constexpr double refreshSeconds = 0.5;

}  // namespace

// Only direct children of the stage are searched, so calling this again adds no second one.
void StatsDisplay::showOn(Stage& stage) {
  for (const auto& child : stage.children()) {
    if (refCast<StatsDisplay>(child)) return;
  }
  stage.add<StatsDisplay>({.y = stage.height() - plateHeight, .touchable = false});
}

void StatsDisplay::onCreate() {
  Sprite::onCreate();
  add<Quad>({.alpha = 0.7}, plateWidth, plateHeight, kBlack);
  text_ = add<TextField>({.x = 2, .y = 1}, "", TextFormat{.size = 10, .color = kWhite});
  on(Event::EnterFrame, this, &StatsDisplay::onFrame);
}

// The position is set anew each frame so that the plate follows changes of the stage's height. The
// event carries the seconds since the last frame; 30 frames in 0.5 seconds show as 60.
void StatsDisplay::onFrame(Event& event) {
  setY(stage()->height() - plateHeight);
  ++frames_;
  seconds_ += event.data().as<double>();
  if (seconds_ < refreshSeconds) return;

  text_->setText(fmt::format("{:.0f} frames/s\n{} draw calls\n{} textures\n{} objects",
                             frames_ / seconds_, stage()->drawCallCount(), RootTexture::liveCount(),
                             Object::liveCount()));
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace pelor
