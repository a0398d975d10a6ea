#pragma once

#include "game/records/ActivityGroupDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class GameLabel;
}  // namespace pelor

namespace pelor::ui::activitygroup {

/// A group of the activity window's column: its name, a red dot while something can be claimed in
/// it, and a highlight while it is the one shown. A group that the sheet lacks has no name.
class ActivityGroupCell : public CellOf<ActivityGroupDB> {
 public:
  static constexpr double Width = 156;
  static constexpr double Height = 62;

  /// Whether the red dot shows.
  bool hasDot() const { return dot_ != nullptr; }

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  Ref<GameLabel> name_;
  Ref<DisplayObject> dot_;
  Ref<DisplayObject> highlight_;
};

}  // namespace pelor::ui::activitygroup
