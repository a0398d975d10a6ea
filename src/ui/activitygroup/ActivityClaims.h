#pragma once

#include "engine/base/Ref.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class List;
}

namespace pelor::ui::activitygroup {

/// One claim of an activity at a time, across every pane and row of the window: a pane shown again
/// or a row used for another activity sends nothing while a claim waits for its answer.
class ActivityClaims : public Object {
 public:
  InFlight claiming;
  /// The activities of the pane shown now, whose row of a claimed activity shows the claim.
  Weak<List> shown;
};

}  // namespace pelor::ui::activitygroup
