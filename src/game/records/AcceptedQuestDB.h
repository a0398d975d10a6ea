#pragma once

#include "game/records/base/AcceptedQuestDBBase.h"

namespace pelor {

/// A quest that the player has accepted.
class AcceptedQuestDB : public AcceptedQuestDBBase {
 public:
  /// A quest that the sheet lacks is never complete.
  bool questIsComplete() const { return Model && TargetNum >= Model->TargetNum; }
};

}  // namespace pelor
