#pragma once

#include "ui/hall/ConvexHull.h"

namespace pelor::ui::hall {

/// The walk geometry that both cities share, in the unit layer's frame. The wall line is the upper
/// edge of the ground, which lies below it; the detour points stand on the ground under its bends.
ConvexHull townWalls();

}  // namespace pelor::ui::hall
