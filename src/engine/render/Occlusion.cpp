/*
 * Keeps a short list of opaque rectangles and cuts them, one after another, out of the bounds
 * asked about. What survives is a list of separate pieces, and the answer is the rectangle around
 * them. Forgetting a cover or giving up early only makes that answer larger, so nothing visible is
 * lost.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>

namespace pelor {
namespace {

/// Beyond this many pieces of what is left, finding out is given up.
constexpr std::size_t kMostPieces = 64;

/// Adds to `out` the parts of `area` outside `hole`: up to four rectangles.
void subtract(const PixelRect& area, const PixelRect& hole, std::vector<PixelRect>& out) {
  const PixelRect common = area.intersection(hole);
  if (common.isEmpty()) {
    out.push_back(area);
    return;
  }
  const auto keep = [&](int x, int y, int width, int height) {
    if (width > 0 && height > 0) out.push_back({x, y, width, height});
  };
  // The strips above and below take the full width, those at the sides only the common rows, so no
  // two overlap. A 10 by 10 area with a 2 by 2 hole at (4, 4) leaves two of 10 by 4 and two of 4
  // by 2.
  keep(area.x, area.y, area.width, common.y - area.y);
  keep(area.x, common.bottom(), area.width, area.bottom() - common.bottom());
  keep(area.x, common.y, common.x - area.x, common.height);
  keep(common.right(), common.y, area.right() - common.right(), common.height);
}

}  // namespace

void Occlusion::add(const PixelRect& opaque) {
  if (opaque.isEmpty()) return;
  if (covers_.size() < kMostCovers) {
    covers_.push_back(opaque);
    return;
  }
  const auto smallest = std::ranges::min_element(
      covers_, [](const PixelRect& a, const PixelRect& b) { return a.area() < b.area(); });
  if (smallest->area() < opaque.area()) *smallest = opaque;
}

PixelRect Occlusion::uncovered(const PixelRect& bounds) {
  if (bounds.isEmpty()) return {};
  pieces_.assign(1, bounds);
  for (const PixelRect& cover : covers_) {
    if (cover.intersection(bounds).isEmpty()) continue;
    cut_.clear();
    for (const PixelRect& piece : pieces_) subtract(piece, cover, cut_);
    if (cut_.size() > kMostPieces) return bounds;
    std::swap(pieces_, cut_);
    if (pieces_.empty()) return {};
  }
  PixelRect around;
  for (const PixelRect& piece : pieces_) around = around.united(piece);
  return around;
}

}  // namespace pelor
