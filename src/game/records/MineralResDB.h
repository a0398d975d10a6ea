#pragma once

#include "game/records/base/MineralResDBBase.h"

namespace pelor {

/// A mine. A free one, with `State` 0, still has an occupier and a thief, whose ids are empty.
class MineralResDB : public MineralResDBBase {
 public:
  /// The area, which is also the page type of the mine list.
  int MineralArea() const { return mode->MineralArea; }
  int MineralType() const { return mode->MineralType; }
};

}  // namespace pelor
