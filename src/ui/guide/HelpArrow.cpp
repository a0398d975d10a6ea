/*
 * Draws the guide's pointer and reports taps on its hit area. The clip and hit area are built when
 * it first reaches the stage, while the frame waits for the first `frame` call.
 */
#include "ui/guide/HelpArrow.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::ui::guide {
namespace {

/// The room between a framed button and its frame.
constexpr double kFrameMargin = 4;

Ref<Quad> clearSquare() {
  auto square = make<Quad>(HelpArrow::kHitSize, HelpArrow::kHitSize, kBlack);
  square->setAlpha(0);
  return square;
}

}  // namespace

void HelpArrow::onAddedToStage() {
  Sprite::onAddedToStage();
  // The clip marks the pointer as built, so a second time on the stage adds nothing twice.
  if (!clip_) build();
}

void HelpArrow::build() {
  clip_ = addChild({.touchable = false},
                   Res::getMovieClip("ui/help", "cursor_" + std::to_string(direction_)));
  juggler().add(clip_);

  // With a side of 84, the area spans -40 to 44 both ways about the pointer's origin.
  const auto hit = add<GameImageButton>({.x = -40, .y = -40});
  hit->setDefaultSkin(clearSquare());
  hit->setDefaultIcon(clearSquare());
  hit->on(Event::Triggered, this, [this] { dispatch(Event::Triggered); });
}

void HelpArrow::frame(const Rect& control) {
  if (!framesItsControl()) return;
  if (!frame_) {
    frame_ = Res::getScale9Image("ui/help", "frame");
    frame_->setTouchable(false);
    addChild(frame_);
  }
  // A control of 80 x 40 at (-40, -20) gets a frame of 88 x 48 at (-44, -24).
  frame_->setPosition(control.x - kFrameMargin, control.y - kFrameMargin);
  frame_->setWidth(control.width + 2 * kFrameMargin);
  frame_->setHeight(control.height + 2 * kFrameMargin);
}

void HelpArrow::onDispose() {
  // The juggler would otherwise go on advancing the clip.
  if (const auto clip = std::exchange(clip_, nullptr)) clip->leaveJugglers();
  Sprite::onDispose();
}

}  // namespace pelor::ui::guide
