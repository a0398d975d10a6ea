/*
 * Stacks controls downwards by a running height; the frame is added only after init has run,
 * because its height is the sum of what init added.
 */
#include "ui/toolkit/tooltips/ToopTipDisplay.h"

#include <cmath>

namespace pelor {

void ToopTipDisplay::onCreate() {
  InfoCard::onCreate();
  init();
  addFrame(nextY_ + Margin);
}

void ToopTipDisplay::addToopDisplay(const Ref<Control>& display, bool isWorp) {
  addChild({.y = nextY_}, display)->validate();
  // Whole units only: a height of 22.7 moves the next line down by 22.
  if (isWorp) nextY_ += std::trunc(display->height());
}

void ToopTipDisplay::addLine(std::string text, const LabelStyle& style) {
  addToopDisplay(add<GameLabel>({.x = Margin}, std::move(text), style));
}

void ToopTipDisplay::addParagraph(std::string text, Rgb color, double width) {
  addToopDisplay(add<GameLabel>({.x = Margin, .width = width}, std::move(text),
                                LabelStyle{.color = color, .wrap = true}));
}

}  // namespace pelor
