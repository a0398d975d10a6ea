/*
 * Draws three stripes of one tinted image from top to bottom, then the title over them if there is
 * one.
 */
#include "ui/toolkit/labels/DrawThreeLine.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double thickness = 2;

}  // namespace

void DrawThreeLine::onCreate() {
  SpritePane::onCreate();
  addStripe(0, thickness);
  // The middle band leaves a stripe and a gap free at both ends: at height 40 and gap 2 it starts
  // at 4 and is 32 high.
  addStripe(thickness + gap_, height() - 2 * (thickness + gap_));
  addStripe(height() - thickness, thickness);
  if (text_.empty()) return;
  add<GameLabel>(
      {.y = (height() - 22) / 2, .width = width()}, text_,
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18, .align = TextAlign::Center});
}

void DrawThreeLine::addStripe(double y, double height) {
  addChild({.y = y, .width = width(), .height = height}, Res::getImage("images/hook_bg"))
      ->setColor(color_);
}

}  // namespace pelor
