/*
 * Keeps a grey, silent look apart from the button's real state, so that taps still arrive while
 * looksEnabled_ is false.
 */
#include "ui/partner/SpellCellUpButton.h"

#include "engine/display/Quad.h"

namespace pelor::ui::partner {
namespace {

constexpr Rgb pressedTint = 0x818181;
constexpr Rgb greyTint = 0x999999;

}  // namespace

void SpellCellUpButton::setLooksEnabled(bool enabled) {
  if (looksEnabled_ == enabled) return;
  looksEnabled_ = enabled;
  refreshIcon();
}

// Calling Button directly passes over GameImageButton's own handling of the state.
void SpellCellUpButton::setCurrentState(ButtonState state) {
  // A button that looks disabled makes no sound.
  if (!looksEnabled_) return Button::setCurrentState(state);
  GameImageButton::setCurrentState(state);
}

void SpellCellUpButton::refreshIcon() {
  GameImageButton::refreshIcon();
  // Tinted after the base refresh, on the default icon; anything but a Quad is left as it is.
  const auto picture = refCast<Quad>(icons().defaultValue);
  if (!picture) return;
  if (!looksEnabled_ || currentState() == ButtonState::Disabled) {
    picture->setColor(greyTint);
  } else {
    // White takes away an earlier tint.
    picture->setColor(currentState() == ButtonState::Down ? pressedTint : kWhite);
  }
}

}  // namespace pelor::ui::partner
