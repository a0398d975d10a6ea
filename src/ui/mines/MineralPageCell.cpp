/*
 * Draws a page number over one of two stacked skins. Both skins and the label are built once at
 * the cell's size; later data only changes the text, and a selection change only swaps which skin
 * is visible.
 */
#include "ui/mines/MineralPageCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::mines {

void MineralPageCell::initialize() {
  setSize(Width, Height);
  skin_ = addChild({.width = Width, .height = Height, .touchable = false},
                   Res::getImage("mineral/default_skin"));
  selectedSkin_ = addChild({.width = Width, .height = Height, .touchable = false},
                           Res::getImage("mineral/select_skin"));
  number_ = add<GameLabel>(
      {.y = 12, .width = Width}, "",
      LabelStyle{
          .color = kWhite, .size = 24, .filter = FilterType::Outline, .align = TextAlign::Center});
  // A tap on the digits has to reach the cell, so the label takes no touches, like the skins
  // beneath it.
  number_->setTouchable(false);
}

void MineralPageCell::commitData() {
  number_->setText(std::to_string(item()));
}

void MineralPageCell::commitSelection() {
  skin_->setVisible(!isSelected());
  selectedSkin_->setVisible(isSelected());
}

}  // namespace pelor::ui::mines
