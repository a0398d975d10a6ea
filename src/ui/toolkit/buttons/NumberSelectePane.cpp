/*
 * Keeps the amount as the text of the input and nowhere else: current parses it, and setCurrent
 * writes it and announces it. A tap on a step button and the ticker of a held one both run step,
 * which goes through those two. When the input reports a change, onTextChange cuts the number to
 * the maximum and decides what the last button offers.
 */
#include "ui/toolkit/buttons/NumberSelectePane.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "ui/toolkit/buttons/LongPressButton.h"

namespace pelor {
namespace {

constexpr double repeatSeconds = 0.1;
/// The strip, left to right: minus, the number, plus, and MAX or MIN, each a few units clear of the
/// next, so that no button reaches into its neighbour and a tap between two takes neither.
constexpr double stepWidth = 43;
// With their widths the parts cover 1 to 44, 47 to 93, 96 to 139 and 144 to 199, within the pane's
// 200.
constexpr double minusX = 1;
constexpr double inputX = 47;
constexpr double inputWidth = 46;
constexpr double plusX = 96;
constexpr double extremeX = 144;
constexpr double extremeWidth = 55;

}  // namespace

NumberSelectePane::NumberSelectePane(int min, int max)
    : SpritePane(200, 46), min_(min), max_(max) {}

NumberSelectePane::~NumberSelectePane() = default;

int NumberSelectePane::current() const {
  const double number = parseNumber(input_->text());
  // The clamp comes before the narrowing to int: a typed 9999999999 counts as 2147483647. NaN is
  // sorted out first, as it has no place in a range.
  return std::isnan(number) ? 0 : toInt32(std::clamp<double>(number, INT32_MIN, INT32_MAX));
}

void NumberSelectePane::setCurrent(int number) {
  input_->setText(std::to_string(number));
  dispatch(GameEvent::ADDNUMBERCHENG, current());
}

void NumberSelectePane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = width(), .height = height(), .alpha = 0.45},
           Res::getScale9Image("ui/ui", "descrip_pane"));
  addStepButton(minusX, "-", -1);
  addInput();
  addStepButton(plusX, "+", 1);

  extremeButton_ = add<GameButton>({.x = extremeX, .y = 1, .width = extremeWidth}, "MAX");
  extremeButton_->arg = max_;
  // The number is read from arg at the tap, so this one listener serves both MAX and MIN.
  extremeButton_->on(Event::Triggered, this, [this] { setCurrent(extremeButton_->arg.as<int>()); });
}

void NumberSelectePane::addStepButton(double x, const char* label, int direction) {
  const auto button = add<LongPressButton>({.x = x, .y = 1, .width = stepWidth}, label);
  button->setPaddingBottom(7);
  button->setPaddingLeft(10);

  const auto stepOnce = [this, direction] { step(direction); };
  button->on(Event::Triggered, this, stepOnce);
  // Both step buttons share repeat_, and the end event of the held one stops it.
  button->on(GameEvent::LONG_PRESS_BEGAIN, this,
             [this, stepOnce] { repeat_.start(repeatSeconds, {this, stepOnce}); });
  button->on(GameEvent::LONG_PRESS_END, this, [this] { repeat_.stop(); });
}

void NumberSelectePane::addInput() {
  input_ = add<TextInput>({.x = inputX, .y = 6, .width = inputWidth, .height = 38});
  input_->setAllowedCharacters("\\- 0-9");
  // The length alone does not keep the bound: a maximum of 250 allows three characters, so 999 can
  // be typed, and onTextChange cuts it.
  input_->setMaxChars(std::to_string(max_).size());
  input_->setTextAlign(TextAlign::Center);
  // The first text goes in before the listeners are bound, because onTextChange uses
  // extremeButton_, which onCreate makes after this method.
  input_->setText(std::to_string(min_));
  input_->setFocus();
  input_->on(Event::Change, this, &NumberSelectePane::onTextChange);
  // Typing within the bound is announced when the input loses focus, not at each key.
  input_->on(FocusEvent::FocusOut, this,
             [this] { dispatch(GameEvent::ADDNUMBERCHENG, current()); });
}

void NumberSelectePane::step(int direction) {
  const int number = current();
  // Just the bound ahead is checked, so from a typed 0 with a minimum of 1, plus still leads to 1
  // while minus does nothing.
  if (direction < 0 ? number > min_ : number < max_) setCurrent(number + direction);
}

void NumberSelectePane::onTextChange() {
  if (current() > max_) setCurrent(max_);
  const bool isAtMax = current() == max_;
  extremeButton_->setLabel(isAtMax ? "MIN" : "MAX");
  extremeButton_->arg = isAtMax ? 0 : max_;
}

}  // namespace pelor
