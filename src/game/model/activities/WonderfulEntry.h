#pragma once

#include "engine/base/Object.h"
#include "game/data/Row.h"

namespace pelor {

struct SheetActivityConfigData;

/// What the entries of the timed-event list share, apart from the quests among them.
class WonderfulEntry : public Object {
 public:
  /// How entries of this type are presented. Empty if the sheet lacks the type; throws `Error`
  /// while `type` is 0.
  virtual Row<SheetActivityConfigData> activityConfig() const;

  /// One of the kinds in Config.h.
  int type = 0;
};

}  // namespace pelor
