#pragma once

#include <vector>

#include "engine/render/RenderDevice.h"

namespace pelor {

/// Finds what a picture drawn under opaque ones can still show. The opaque rectangles come in
/// the reverse order of drawing: each hides whatever was drawn before it.
class Occlusion {
 public:
  /// Forgets the rectangles added so far.
  void clear() { covers_.clear(); }

  /// Records that what was drawn before hides nothing within `opaque`, which is drawn on top.
  void add(const PixelRect& opaque);

  /// The smallest rectangle around the part of `bounds` that no rectangle added so far hides:
  /// empty when they hide all of it, and `bounds` itself when telling would cost too much.
  PixelRect uncovered(const PixelRect& bounds);

  /// At most this many rectangles are kept; beyond it the smallest give way.
  static constexpr std::size_t kMostCovers = 16;

 private:
  std::vector<PixelRect> covers_;
  std::vector<PixelRect> pieces_;
  std::vector<PixelRect> cut_;
};

}  // namespace pelor
