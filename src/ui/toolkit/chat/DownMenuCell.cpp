/*
 * Draws one menu entry as a centred label, with a highlight behind it while it is selected, and
 * passes a tap on to the list. commitData and commitSelection both end in paint, since the colour
 * depends on the entry as well as on the selection. Note that isDisable() is true here for an
 * entry that can be used.
 */
#include "ui/toolkit/chat/DownMenuCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr int labelSize = 16;
constexpr int smallestLabelSize = 12;

}  // namespace

void DownMenuCell::initialize() {
  setSize(cellWidth, cellHeight);
  label_ = add<GameLabel>({.touchable = false}, "", LabelStyle{.size = labelSize});
}

void DownMenuCell::commitData() {
  // A long entry takes a smaller font rather than losing its ends to the row's edges.
  label_->setText(item()->chatName());
  // The size is set back before each fit, or a short entry shown after a long one would keep the
  // smaller font.
  label_->setFontSize(labelSize);
  fitToWidth(*label_, cellWidth, smallestLabelSize);
  // Placed after the fit, which can change the label's size: a label 60 wide stands at x = 20.
  label_->setPosition((cellWidth - label_->width()) / 2, (cellHeight - label_->height()) / 2);
  paint();
}

void DownMenuCell::commitSelection() {
  if (isSelected() && !highlight_) {
    highlight_ = Res::getImage("classicon/geniusselectbg");
    highlight_->place({.width = cellWidth, .height = cellHeight, .touchable = false});
    // Index 0 puts the highlight beneath the label.
    addChildAt(highlight_, 0);
  } else if (!isSelected()) {
    disposeAndReset(highlight_);
  }
  paint();
}

void DownMenuCell::paint() {
  const auto entry = item();
  // The selection may be committed while the row has no entry.
  if (!entry) return;
  Rgb color = AssetsPack::LABEL_WHITE;
  // The first match wins, so this type stays green even when it is selected or cannot be used.
  if (entry->type() == DownMenuData::CHATMENU_MONTHCARD) {
    color = AssetsPack::LABEL_GREEN;
  } else if (!entry->isDisable()) {
    color = AssetsPack::DISABLE_COLOR;
  } else if (isSelected()) {
    color = AssetsPack::LABEL_YELLOW;
  }
  label_->setColor(color);
}

void DownMenuCell::TriggeredHander() {
  const auto entry = item();
  if (!entry || !entry->isDisable()) return;
  // The event goes out from the list, so one listener there serves all its rows.
  if (const auto list = owner()) list->dispatch(GameEvent::CHAT_MENU_CHANGE, entry);
}

void DownMenuCell::onDispose() {
  label_ = nullptr;
  highlight_ = nullptr;
  CellOf<DownMenuData>::onDispose();
}

}  // namespace pelor
