#pragma once

#include "game/records/MineralResDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Image;
}

namespace pelor::ui::mines {

/// One of the player's own mines in the own-mines pane: its picture, framed while selected.
class SelfMineralCell : public CellOf<MineralResDB> {
 public:
  static constexpr double Width = 184;
  static constexpr double Height = 177;

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  Ref<Image> back_;
  Ref<Image> picture_;
  Ref<Image> star_;
};

}  // namespace pelor::ui::mines
