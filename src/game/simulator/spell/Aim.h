#pragma once

#include <optional>

#include "game/simulator/core/Position.h"

namespace pelor::sim {

class Creature;

/// Where a cast or one of its shots goes: a unit, a point, both or neither.
struct Aim {
  Creature* target = nullptr;
  std::optional<Position> castPos;
};

}  // namespace pelor::sim
