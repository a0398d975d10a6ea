#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Color.h"

namespace pelor {

/// The background of a scene: a container of animation clips that can be tinted together.
class MapLayer : public Sprite {
 public:
  /// Tints every clip among the children; white shows them as drawn.
  void setColor(Rgb color);
};

}  // namespace pelor
