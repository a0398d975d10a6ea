/*
 * Works out the overlap and the common bounds of pixel rectangles.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace pelor {

PixelRect PixelRect::intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int width = std::min(right(), other.right()) - left;
  const int height = std::min(bottom(), other.bottom()) - top;
  // Both sides must become zero even if just the height runs out: `Painter::isClippedAway` looks
  // at the width alone.
  if (width <= 0 || height <= 0) return {};
  return {left, top, width, height};
}

PixelRect PixelRect::united(const PixelRect& other) const {
  // Otherwise the position of an empty rectangle would stretch the result.
  if (other.isEmpty()) return *this;
  if (isEmpty()) return other;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

}  // namespace pelor
