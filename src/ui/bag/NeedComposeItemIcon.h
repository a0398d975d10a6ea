#pragma once

#include "ui/toolkit/compose/MaterialIcon.h"

namespace pelor::ui::bag {

/// A material of an event's recipe at the full icon size, with the count held against the count
/// needed under it. Set the data again when the bag has changed.
class NeedComposeItemIcon : public MaterialIcon {
 public:
  NeedComposeItemIcon() : MaterialIcon(true, 1) {}
};

}  // namespace pelor::ui::bag
