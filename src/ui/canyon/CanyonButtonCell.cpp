/*
 * Builds a dice button and, for a throw with a price, the label beneath it, and passes a tap on as
 * an event of the cell that carries its `CanyonInfo`.
 */
#include "ui/canyon/CanyonButtonCell.h"

#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor::ui::canyon {
namespace {

constexpr double buttonWidth = 120;
constexpr double buttonHeight = 44;
constexpr double priceY = 48;

}  // namespace

void CanyonButtonCell::initialize() {
  setWidth(Width);
  button_ = add<GameButton>(
      {.x = (Width - buttonWidth) / 2, .width = buttonWidth, .height = buttonHeight},
      info_.buttonLable);
  // The cell may have been disabled before the button existed, when `setEnabled` could change just
  // the cell itself.
  button_->setEnabled(isEnabled());
  button_->on(Event::Triggered, this, [this] { dispatch(Event::Triggered, info_); });
  if (info_.isFree) return;
  price_ = add<ResIconLabel>({.y = priceY},
                             ResourceAmount{.type = info_.eResourceType, .count = info_.price});
  price_->setIconScale(0.8);
  price_->setGap(10);
  price_->setWidth(Width);
  price_->setTouchable(false);
}

void CanyonButtonCell::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (button_) button_->setEnabled(enabled);
}

}  // namespace pelor::ui::canyon
