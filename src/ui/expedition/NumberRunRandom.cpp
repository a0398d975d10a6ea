/*
 * Rolls an amount in on a digit reel between a background and a mask, built once when the pane
 * first reaches the stage. isCanRemove then follows the reel.
 */
#include "ui/expedition/NumberRunRandom.h"

#include <algorithm>
#include <string>

#include "engine/display/Image.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::ui::expedition {

NumberRunRandom::NumberRunRandom(int num) : SpritePane(Width, Height), num_(num) {}

NumberRunRandom::~NumberRunRandom() = default;

bool NumberRunRandom::isCanRemove() const {
  return !odometer_ || !odometer_->isRuning();
}

void NumberRunRandom::onAddedToStage() {
  SpritePane::onAddedToStage();
  // The reel also marks the pane as built, so a second arrival on the stage adds nothing.
  if (odometer_) return;
  WayOut::keep(*this, KeptBy::Reveal);
  addChild({.touchable = false}, Common::gameImage("timerift/numrunbg"));
  addChild({.touchable = false}, Common::gameImage("canyon/item_0", 32, 61));
  // The amount is held at 0 or above, which keeps a minus sign out of the digits.
  odometer_ = addChild({.x = 112, .y = 21},
                       makeDigitReel(std::to_string(std::max(num_, 0)), 30, Columns, 120, 64));
  addChild({.touchable = false}, Common::gameImage("timerift/number_mask", 20, 19));
}

void NumberRunRandom::onDispose() {
  odometer_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::expedition
