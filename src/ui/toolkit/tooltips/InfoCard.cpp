/*
 * Supplies the cards' common background; addFrame needs the final height, so a card calls it once
 * its content is measured.
 */
#include "ui/toolkit/tooltips/InfoCard.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"

namespace pelor {

Ref<DisplayObject> InfoCard::makeFrame() {
  return Res::getScale9Image("ui/ui", "challenge_level_bg");
}

void InfoCard::addFrame(double height) {
  setReportedSize({width(), height});
  const auto frame = makeFrame();
  frame->setSize(width(), height);
  addChildAt(frame, 0);
}

}  // namespace pelor
