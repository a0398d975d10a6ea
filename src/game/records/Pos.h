#pragma once

#include "game/records/base/PosBase.h"

namespace pelor {

/// A point of the combat lane, in pixels.
class Pos : public PosBase {
 public:
  explicit Pos(int posX = 0, int posY = 0);

  static double distance(const Pos& p1, const Pos& p2);

  Ref<Pos> copy() const { return make<Pos>(x, y); }
  void reset() { x = y = 0; }
};

}  // namespace pelor
