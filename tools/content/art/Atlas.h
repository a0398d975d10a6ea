#pragma once

#include <vector>

#include "tools/content/formats/Pixmap.h"

namespace pelor::content {

/// A part of an image that is to go into an atlas.
struct Cutout {
  const Pixmap* source = nullptr;
  Region region;
  /// Cutouts of a lower family come first, so that a family shares as few pages as it can.
  int family = 0;
};

/// Cutouts arranged on as few and as small pages as a simple search finds, family by family and
/// the highest first within each. The sides of a page are powers of two. Around each cutout lies a
/// gutter that continues it, so that smoothing never picks up a neighbour.
struct Atlas {
  static constexpr int kGutter = 2;
  /// Pages are no larger than this, unless a cutout is.
  static constexpr int kUsualSide = 2048;
  static constexpr int kLargestSide = 4096;
  static constexpr int kLargestCutout = kLargestSide - 2 * kGutter;

  struct Placement {
    size_t page = 0;
    Region region;
  };

  /// Throws `Error` for a cutout with a side above kLargestCutout.
  static Atlas pack(const std::vector<Cutout>& cutouts, int pageSide = kUsualSide);

  std::vector<Pixmap> pages;
  /// In the order of the cutouts.
  std::vector<Placement> placements;
};

}  // namespace pelor::content
