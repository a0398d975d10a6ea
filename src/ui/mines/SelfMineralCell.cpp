/*
 * Draws a mine's picture between a backdrop and a star frame; both are built once and shown while
 * the cell is selected, whereas the picture is replaced with the data.
 */
#include "ui/mines/SelfMineralCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/mines/MineFacts.h"

namespace pelor::ui::mines {
namespace {

constexpr double pictureSize = 135;

}  // namespace

void SelfMineralCell::initialize() {
  setSize(Width, Height);
  back_ = addChild({.width = Width, .height = Height, .touchable = false},
                   Res::getImage("mineral/select"));
  star_ = addChild({.width = Width, .height = Height, .touchable = false},
                   Res::getImage("mineral/starimg"));
}

// The old picture goes first, so a cell given an unknown mine ends up without one instead of
// keeping the last mine's.
void SelfMineralCell::commitData() {
  const auto mine = item();
  if (picture_) picture_->dispose();
  picture_ = nullptr;
  if (!isKnown(mine)) return;
  picture_ = addChild({.x = (Width - pictureSize) / 2,
                       .y = (Height - pictureSize) / 2,
                       .width = pictureSize,
                       .height = pictureSize,
                       .touchable = false},
                      Res::getImage(pictureOf(*mine)));
  // Adding the star again brings it above the new picture, which would otherwise cover it.
  addChild(star_);
}

void SelfMineralCell::commitSelection() {
  back_->setVisible(isSelected());
  star_->setVisible(isSelected());
}

}  // namespace pelor::ui::mines
