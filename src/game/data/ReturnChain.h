#pragma once

#include <vector>

#include "engine/base/Value.h"

namespace pelor {

/// One of `WindowIds`, and the argument to open it with.
struct WindowLink {
  int id = 0;
  Value data = {};
};

/// The way back from a window: closing it opens the first link, which inherits the rest.
using ReturnChain = std::vector<WindowLink>;

}  // namespace pelor
