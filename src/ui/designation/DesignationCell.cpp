/*
 * Draws one row of the list: a name fitted to its space, a background that follows the selection,
 * and at most one mark at the left edge. Ownership is not stored here; showMarks asks isOwned and
 * stateOf afresh each time, on new data and on the two data events.
 */
#include "ui/designation/DesignationCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "ui/designation/DesignationState.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::designation {
namespace {

/// The worn mark and the lock share the row's left edge; the name is centred in the rest.
constexpr double markX = 2;
constexpr double nameX = 30;
constexpr double nameWidth = DesignationCell::Width - nameX - 4;
constexpr int nameSize = 16;
constexpr int smallestNameSize = 12;

}  // namespace

void DesignationCell::initialize() {
  setSize(Width, Height);
  name_ = add<GameLabel>({.y = 8, .touchable = false}, "", LabelStyle{.size = nameSize});
  const auto data = Global::dataMgr();
  // An event can arrive while the cell holds no row, and showMarks reads item(), so both handlers
  // test it first.
  data->on(GameEvent::DATA_DESIGNATIONID, this, [this] {
    if (item()) showMarks();
  });
  data->on(GameEvent::UPDATE_DESIGNATIONDATE, this, [this](Event& event) {
    if (item() && event.data().is<int>() && event.data().as<int>() == item()->ID) showMarks();
  });
}

void DesignationCell::commitData() {
  name_->setText(item()->Name);
  // Start from full size again, or a name shrunk for an earlier row would leave this one small.
  name_->setFontSize(nameSize);
  const double taken = fitToWidth(*name_, nameWidth, smallestNameSize);
  // With 126 to fill, a name 100 wide starts at 30 + 13 = 43.
  name_->setX(nameX + (nameWidth - taken) / 2);
  name_->setY((Height - name_->height()) / 2);
  showMarks();
}

void DesignationCell::commitSelection() {
  if (background_) background_->dispose();
  background_ = Res::getImage(isSelected() ? "designation/select" : "designation/unselect");
  background_->setSize(Width, Height);
  // Index 0 keeps the new background beneath the name and marks.
  addChildAt(background_, 0);
  name_->setColor(isSelected() ? AssetsPack::LABEL_YELLOW : AssetsPack::LABEL_LIGHTBROWN);
  // The selected row waits for another to be chosen.
  setTouchable(!isSelected());
}

void DesignationCell::showMarks() {
  disposeAndReset(worn_);
  disposeAndReset(lock_);
  const int id = item()->ID;
  // The lock wins: an id missing from the owned list gets no worn mark.
  if (!isOwned(id)) {
    lock_ = addChild({.x = markX, .y = 3, .touchable = false}, Res::getImage("designation/lock"));
    return;
  }
  if (stateOf(id) == DesignationState::Worn) {
    worn_ = addChild(
        {.x = markX, .y = (Height - 21) / 2, .width = 23, .height = 21, .touchable = false},
        Res::getImage("roleIcon/enabled_icon"));
  }
}

}  // namespace pelor::ui::designation
