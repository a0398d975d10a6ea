/*
 * Packs cutouts into pages by a skyline search on a grid of 4 pixel cells. The cutouts are sorted
 * once, then pages are filled until none is waiting. For each page, ever larger sizes are tried
 * with all the waiting cutouts; if none takes them all, a page of the full size keeps what fits
 * and the rest wait for the next one.
 */
#include "tools/content/art/Atlas.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/Error.h"
#include "tools/content/art/PixelWork.h"

namespace pelor::content {
namespace {

/// DXT compresses blocks of 4 x 4 pixels, and no block may hold parts of two cutouts.
constexpr int kCell = 4;

// Adds the gutter on both sides and rounds up to whole cells: 10 pixels need 14, so 4 cells.
int cellsFor(int pixels) {
  return (pixels + 2 * Atlas::kGutter + kCell - 1) / kCell;
}

/// A page that is filled from the top, each cutout at the highest place where it fits.
class Page {
 public:
  Page(int width, int height) : depths_(width / kCell), rows_(height / kCell) {}

  int width() const { return static_cast<int>(depths_.size()) * kCell; }
  int height() const { return rows_ * kCell; }
  /// By the numbers of the cutouts.
  const std::map<size_t, Region>& placed() const { return placed_; }

  // A cutout that does not fit is left out without an error; the caller sees that it is missing
  // from placed(). Smaller ones after it may still fit.
  void tryToPlace(size_t number, const Region& size) {
    const int columns = cellsFor(size.width);
    const int rows = cellsFor(size.height);
    std::optional<int> bestColumn;
    // One more than the deepest start that leaves enough rows, so the comparison below also
    // rejects places that run off the page.
    int bestDepth = rows_ - rows + 1;
    for (int column = 0; column + columns <= std::ssize(depths_); ++column) {
      // Starting one column further left is never deeper here: it gives up the last column for one
      // as deep as the first. Skipping saves time and changes nothing.
      if (column > 0 && depths_[column] == depths_[column - 1]) continue;
      const int depth = std::ranges::max(std::span(depths_).subspan(column, columns));
      if (depth < bestDepth) {
        bestDepth = depth;
        bestColumn = column;
      }
    }
    if (!bestColumn) return;
    // Gaps below the cutout count as used, since only one depth is kept for each column.
    std::fill_n(depths_.begin() + *bestColumn, columns, bestDepth + rows);
    placed_[number] = {*bestColumn * kCell + Atlas::kGutter, bestDepth * kCell + Atlas::kGutter,
                       size.width, size.height};
  }

 private:
  /// How many cells of each column are used up.
  std::vector<int> depths_;
  int rows_;
  std::map<size_t, Region> placed_;
};

/// The smallest page that takes all the waiting cutouts, or else a full one of the largest size.
Page fillPage(const std::vector<Cutout>& cutouts, const std::vector<size_t>& waiting, int side) {
  int widest = side;
  int highest = side;
  int64_t area = 0;
  for (const size_t number : waiting) {
    const int width = cellsFor(cutouts[number].region.width) * kCell;
    const int height = cellsFor(cutouts[number].region.height) * kCell;
    // A cutout too large for `side` raises the limit to the next power of two: 2500 pixels take
    // 2504 with the gutter, and so a side of 4096.
    widest = std::max(widest, static_cast<int>(std::bit_ceil<unsigned>(width)));
    highest = std::max(highest, static_cast<int>(std::bit_ceil<unsigned>(height)));
    area += width * height;
  }
  const auto filled = [&](int width, int height) {
    Page page(width, height);
    for (const size_t number : waiting) page.tryToPlace(number, cutouts[number].region);
    return page;
  };
  // Tries areas from the smallest power of two that could hold everything, and for each the widest
  // shape first. With a side of 2048, an area of 600000 starts at 1048576 and tries 2048 x 512,
  // 1024 x 1024 and 512 x 2048.
  for (auto size = static_cast<int64_t>(std::bit_ceil<uint64_t>(area)); size < widest * highest;
       size *= 2) {
    for (int width = widest; width >= kCell && size / width <= highest; width /= 2) {
      Page page = filled(width, static_cast<int>(size / width));
      if (page.placed().size() == waiting.size()) return page;
    }
  }
  return filled(widest, highest);
}

}  // namespace

Atlas Atlas::pack(const std::vector<Cutout>& cutouts, int pageSide) {
  for (const auto& [source, region, family] : cutouts) {
    if (std::max(region.width, region.height) > kLargestCutout) {
      throw Error("an image of {} x {} pixels fits no texture", region.width, region.height);
    }
  }
  std::vector<size_t> waiting(cutouts.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  // Height is negated to put the highest first. Being stable, the sort keeps equal cutouts in the
  // order they were given.
  std::ranges::stable_sort(waiting, std::less(), [&](size_t number) {
    return std::pair(cutouts[number].family, -cutouts[number].region.height);
  });

  Atlas atlas;
  atlas.placements.resize(cutouts.size());
  // Ends because each page takes at least one cutout: the first one waiting fits an empty page of
  // the full size.
  while (!waiting.empty()) {
    const Page page = fillPage(cutouts, waiting, pageSide);
    Pixmap pixels(page.width(), page.height());
    for (const auto& [number, region] : page.placed()) {
      copyRegion(*cutouts[number].source, grown(cutouts[number].region, kGutter), pixels,
                 region.x - kGutter, region.y - kGutter);
      // The page is added only after this loop, so the current count of pages is its index.
      atlas.placements[number] = {atlas.pages.size(), region};
    }
    atlas.pages.push_back(std::move(pixels));
    std::erase_if(waiting, [&](size_t number) { return page.placed().contains(number); });
  }
  return atlas;
}

}  // namespace pelor::content
