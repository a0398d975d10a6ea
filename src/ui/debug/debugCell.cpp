/*
 * Builds one GM row from its Command and, on a press, passes the typed numbers to the command's
 * action.
 */
#include "ui/debug/debugCell.h"

#include <array>

#include "engine/base/Numbers.h"
#include "ui/toolkit/buttons/GameButton.h"

namespace pelor::ui::debug {

void debugCell::onCreate() {
  Sprite::onCreate();
  setPosition(command_.position);
  double x = 12;
  // x ends where the button goes: 87 after one input, 162 after two.
  for (int i = 0; i < command_.inputCount; ++i, x += 75) {
    inputs_.push_back(add<TextInput>({.x = x, .width = 70}));
    inputs_.back()->setAllowedCharacters(command_.isSigned ? "0-9\\- " : "0-9");
  }
  add<GameButton>({.x = x, .y = -2}, command_.label())
      ->on(Event::Triggered, this, &debugCell::send);
}

void debugCell::send() {
  // Zeros at the start give a row with one input its second value.
  std::array<int, 2> values{};
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    // A single empty input stops the whole row.
    if (inputs_[i]->text().empty()) return;
    values.at(i) = toInt32(parseNumber(inputs_[i]->text()));
  }
  command_.action(values[0], values[1]);
}

}  // namespace pelor::ui::debug
