#pragma once

#include "game/records/ItemDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Event;
class Image;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::bag {

/// One stack of the bag's grid. A tap on its icon selects the stack for the whole bag, through
/// `BAGICON_SELECTED_CHANGED` on the bag manager; the cell whose stack is the selected record
/// carries the mark.
class BagIcon : public CellOf<ItemDB> {
 public:
  static constexpr double Side = 85;
  /// The guide points at the first item of this id in the grid.
  static constexpr int GuidedItem = 7;
  static constexpr int GuideAction = 114;

  BagIcon();
  ~BagIcon() override;

  /// Whether the cell shows the selected stack.
  bool isMarked() const;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onSelected(const Event& event);
  void showMark();

  Ref<TriggeredIcon> icon_;
  Ref<Image> mark_;
};

}  // namespace pelor::ui::bag
