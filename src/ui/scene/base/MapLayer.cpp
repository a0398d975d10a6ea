/*
 * Passes one colour to the direct children that are movie clips and skips the others.
 */
#include "ui/scene/base/MapLayer.h"

#include "assets/res/fle/MovieClip.h"

namespace pelor {

void MapLayer::setColor(Rgb color) {
  for (const auto& child : children()) {
    if (const auto clip = refCast<MovieClip>(child)) clip->setColor(color);
  }
}

}  // namespace pelor
