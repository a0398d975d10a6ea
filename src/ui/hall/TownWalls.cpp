/*
 * Builds the walk geometry from two fixed point lists, the wall line running from right to left
 * and then the detour points.
 */
#include "ui/hall/TownWalls.h"

namespace pelor::ui::hall {

ConvexHull townWalls() {
  // Two neighbours with the same x, such as {1680, 150} and {1680, 110}, make an upright step.
  return ConvexHull({{2280, 410},
                     {2280, 240},
                     {2040, 240},
                     {1680, 150},
                     {1680, 110},
                     {1400, 110},
                     {1340, 120},
                     {850, 170},
                     {750, 170},
                     {750, 200},
                     {380, 200},
                     {380, 120},
                     {-1, 140}},
                    {{1800, 240}, {2080, 270}, {1200, 210}, {800, 210}, {380, 210}});
}

}  // namespace pelor::ui::hall
