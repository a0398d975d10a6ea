#pragma once

#include "game/data/ReturnChain.h"

namespace pelor {

/// The data of `GameEvent::WINDOW_OPEN`.
struct WindowRequest {
  int id = 0;
  Value data = {};
  ReturnChain lastAction = {};
};

}  // namespace pelor
