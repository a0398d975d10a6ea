/*
 * Shows a member's name centred on a plate that tells whether the row is chosen. The name follows
 * the data and the plate follows the selection, each through its own commit method.
 */
#include "ui/guild/combat/PlayerNameCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb chosenColor = 0x00FF00;
constexpr Rgb otherColor = 0xE5BD7C;

}  // namespace

PlayerNameCell::PlayerNameCell() = default;

PlayerNameCell::~PlayerNameCell() = default;

void PlayerNameCell::initialize() {
  setSize(Width, Height);
  name_ = add<GameLabel>({.x = 0, .y = 13, .width = Width, .touchable = false}, "",
                         LabelStyle{.size = 16, .align = TextAlign::Center});
}

void PlayerNameCell::commitData() {
  name_->setText(item()->playerName());
}

void PlayerNameCell::commitSelection() {
  // The plate is a different picture for each state, so it is replaced, not recoloured. It is null
  // before the first call.
  if (plate_) plate_->dispose();
  plate_ = Res::getScale9Image("ui/ui", isSelected() ? "name_selected" : "name_not_selected");
  // Index 0 keeps the new plate beneath the name, which was added earlier.
  addChildAt(plate_, 0);
  plate_->setTouchable(false);
  plate_->setSize(Width, Height);
  name_->setColor(isSelected() ? chosenColor : otherColor);
}

}  // namespace pelor::ui::guild
