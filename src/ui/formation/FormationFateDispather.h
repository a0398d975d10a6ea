#pragma once

#include "engine/base/EventDispatcher.h"

namespace pelor::ui::formation {

class FormationFateTipCell;

/// What the cells of the fate list share: which group has its details open, and which cell was
/// tapped last.
///
/// Events: `GameEvent::UPDATE_FORMATIONFATE_SELECED`, with the group now open (0 for none).
class FormationFateDispather : public EventDispatcher {
 public:
  /// The cell tapped last, or none.
  Weak<FormationFateTipCell> clickFormationFateTip;

  int selectedGroupId() const { return selectedGroupId_; }
  /// Announces a different group; the same one again changes nothing.
  void setSelectedGroupId(int groupId);

 private:
  int selectedGroupId_ = 0;
};

}  // namespace pelor::ui::formation
