#pragma once

#include <array>
#include <span>

#include "engine/render/Bitmap.h"

namespace pelor::bench {

/// The yardstick for the renderer: tinted, blended quads of one texture, drawn on the current
/// context with the fewest GL calls that will do.
class BareGl {
 public:
  struct Corner {
    float x, y;  ///< -1 to 1 across the window.
    float u, v;
    Rgba color;
  };
  using Quad = std::array<Corner, 4>;

  BareGl(const Bitmap& texture, std::size_t quadCount);

  void drawFrame(std::span<const Quad> quads);
};

/// Waits until the current context has drawn everything.
void finishDrawing();

}  // namespace pelor::bench
