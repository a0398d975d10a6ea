/*
 * Draws one group's row from its entry. initialize() makes the label once, while commitData() runs
 * for new data and again when the window reports a changed row, so it replaces the picture and
 * only updates the rest.
 */
#include "ui/goldgroup/GoldGroupCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::goldgroup {

GoldGroupCell::~GoldGroupCell() = default;

void GoldGroupCell::initialize() {
  setSize(Width, Height);
  remaining_ = add<GameLabel>({.x = 10, .y = Height - 26, .width = Width - 20, .touchable = false},
                              "", LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16});
}

void GoldGroupCell::commitData() {
  const GoldGroupEntry& entry = *item();
  if (picture_) picture_->dispose();
  picture_ = Common::gameImage("goldgroup/picture/" + std::to_string(entry.row->Icon));
  picture_->setTouchable(false);
  // Index 0 keeps the new picture behind the frame, the shade and the label, which may exist
  // already.
  addChildAt(picture_, 0);
  // Made with the first data and kept, so later updates only switch which of the two is visible.
  if (!frame_) {
    frame_ = addChild({.width = Width, .height = Height, .touchable = false},
                      Res::getScale9Image("ui/ui", "goldgroup_selected"));
    shade_ = addChild({.touchable = false}, make<Quad>(Width, Height, 0x000000));
    shade_->setAlpha(0.5);
  }
  frame_->setVisible(entry.selected);
  shade_->setVisible(!entry.selected);
  // With 3 joins allowed and 1 used, the numbers read 2 / 3.
  remaining_->setText(Lang::RemainTimes() + std::to_string(entry.remaining()) + " / " +
                      std::to_string(entry.row->JoinTime));
  // The label stays above the shade.
  addChild(remaining_);
}

bool GoldGroupCell::showsSelected() const {
  // Before the first data there is no frame, and the cell counts as not selected.
  return frame_ && frame_->visible();
}

void GoldGroupCell::onDispose() {
  picture_ = nullptr;
  frame_ = nullptr;
  shade_ = nullptr;
  remaining_ = nullptr;
  CellOf<GoldGroupEntry>::onDispose();
}

}  // namespace pelor::ui::goldgroup
