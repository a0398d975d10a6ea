#pragma once

#include <cmath>
#include <limits>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "engine/base/Value.h"

namespace pelor {
class UnitData;
}

namespace pelor::ui::hall {

class BotState;

/// A task of a wandering avatar: called with the avatar's state and the argument it was given.
using BotTask = Callback<void(const Ref<BotState>&, const Value&)>;

/// One wandering avatar: its unit model, where it was first placed, and its one pending task.
class BotState : public Object {
 public:
  double posX = 0;
  double posY = 0;
  Ref<UnitData> unitData;

  /// Local-clock seconds at which the next task falls due; NaN while none is pending.
  double nextTaskTime = std::numeric_limits<double>::quiet_NaN();
  BotTask nextTaskFn;
  Value nextTaskFnArg;

  bool hasTask() const { return !std::isnan(nextTaskTime); }
  void clearTask() {
    nextTaskTime = std::numeric_limits<double>::quiet_NaN();
    nextTaskFn.reset();
    nextTaskFnArg = {};
  }
};

}  // namespace pelor::ui::hall
