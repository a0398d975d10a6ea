/*
 * Rasterises pictures on demand, cuts large ones into tiles, and finally packs everything into
 * textures. Each picture and tint gets one cached entry, whose pixmap the cutouts point into. A
 * cutout's number in the list is also its sprite number, handed out before any page exists.
 * Writing the pack then arranges each page set in its own atlas and fills in the sprites under
 * those numbers.
 */
#include "tools/content/animation/SpriteSheet.h"

#include <algorithm>
#include <bit>

#include "tools/content/animation/Clip.h"
#include "tools/content/art/PixelWork.h"
#include "tools/content/formats/AtfWriter.h"

namespace pelor::content {
namespace {

// 2048 - 2 * 2 = 2044 pixels, the longest side that fits a usual page together with its gutter.
constexpr int kLargestUncut = Atlas::kUsualSide - 2 * Atlas::kGutter;
/// With its gutter, a tile fills a sixteenth of a page.
constexpr int kTileSide = Atlas::kUsualSide / 4 - 2 * Atlas::kGutter;

// Walks a grid of 508 pixel squares and trims each to what is painted, dropping empty ones. An
// image 1100 pixels wide gives columns at 0, 508 and 1016, the last of them 84 wide.
std::vector<Region> cutUp(const Pixmap& image) {
  std::vector<Region> regions;
  for (int y = 0; y < image.height; y += kTileSide) {
    for (int x = 0; x < image.width; x += kTileSide) {
      const Region painted = paintedRegion(image, {x, y, std::min(kTileSide, image.width - x),
                                                   std::min(kTileSide, image.height - y)});
      if (painted.width > 0) regions.push_back(painted);
    }
  }
  return regions;
}

/// The largest part of the sprite at `region` of `page`, from its top left corner, that shows
/// opaque when smoothed: each of its pixels and their neighbours as they are sampled, the gutter's
/// included, are opaque.
Region smoothlyOpaque(const Pixmap& page, const Region& region) {
  // One pixel more on each side is enough for smoothing, and the gutter of 2 holds it.
  const Region sampled = grown(region, 1);
  const Region opaque = opaqueRegion(page, sampled);
  // An opaque pixel at the rim of the opaque area has a neighbour that may not be opaque, so one
  // pixel is taken off each side. If the area reaches into the gutter, the sprite's own edge is
  // the limit and nothing is lost.
  const int left = std::max(opaque.x + 1, region.x);
  const int top = std::max(opaque.y + 1, region.y);
  const int right = std::min(opaque.x + opaque.width - 1, region.x + region.width);
  const int bottom = std::min(opaque.y + opaque.height - 1, region.y + region.height);
  if (right <= left || bottom <= top) return {};
  return {left - region.x, top - region.y, right - left, bottom - top};
}

}  // namespace

// Shares its entry with the untinted tiles(). Had those been asked for first, a large picture
// would already be cut, and front() would be just its first tile.
size_t SpriteSheet::wholeSprite(const Picture& picture) {
  requireTextureScale(picture);
  return entryFor(picture, kNoTint, false).tiles.front().sprite;
}

const std::vector<SpriteSheet::Tile>& SpriteSheet::tiles(const Picture& picture, Pixel tint) {
  return entryFor(picture, tint, true).tiles;
}

SpriteSheet::Entry& SpriteSheet::entryFor(const Picture& picture, Pixel tint, bool mayCut) {
  const auto [slot, isNew] = entries_.try_emplace({&picture, std::bit_cast<uint32_t>(tint)});
  Entry& entry = slot->second;
  // An existing entry is returned as it is, so `mayCut` counts only on the first request.
  if (!isNew) return entry;

  PageSet& pages = pageSets_[picture.page];
  pages.dxt = pages.dxt || picture.dxt;
  // The smallest side that any picture of the set asks for wins; 0 asks for nothing.
  if (picture.pageSide > 0) pages.side = std::min(pages.side, picture.pageSide);
  entry.raster = rasterise(picture);
  auto& [pixmap, corner] = entry.raster;
  if (tint != kNoTint) applyTint(pixmap, tint);
  const bool cut = mayCut && std::max(pixmap.width, pixmap.height) > kLargestUncut;
  const double stretch = kTextureScale / picture.resolution;
  for (const Region& region : cut ? cutUp(pixmap) : std::vector{pixmap.whole()}) {
    // The matrix scales texture pixels to picture units and moves the tile to its place. At
    // resolution 2, a tile that starts at pixel 508 lies 254 units right of the raster's corner.
    entry.tiles.push_back({cutouts_.size(),
                           {stretch, 0, 0, stretch, corner.x + region.x / picture.resolution,
                            corner.y + region.y / picture.resolution}});
    pages.cutouts.push_back(cutouts_.size());
    // The pointer stays valid because a std::map does not move its entries; in a vector it would
    // dangle after growth.
    cutouts_.push_back({&pixmap, region});
  }
  return entry;
}

void SpriteSheet::writeTo(fle::Pack& pack) const {
  pack.sprites.resize(cutouts_.size());
  for (const auto& [name, set] : pageSets_) {
    std::vector<Cutout> cutouts;
    for (const size_t number : set.cutouts) cutouts.push_back(cutouts_[number]);
    const Atlas atlas = Atlas::pack(cutouts, set.dxt ? Atlas::kUsualSide : set.side);
    // Atlas pages count from 0 in each set. If earlier sets made 2 textures, page 0 of this one is
    // texture 2.
    const size_t first = pack.textures.size();
    for (size_t index = 0; index < atlas.pages.size(); ++index) {
      // Only the sprites of a page are ever drawn: the empty margin beyond them does not keep a
      // page of opaque pictures from DXT1.
      std::vector<Region> shown;
      for (const auto& [page, region] : atlas.placements) {
        if (page == index) shown.push_back(region);
      }
      pack.textures.push_back(
          writeAtf(atlas.pages[index], {formatFor(atlas.pages[index], set.dxt, shown)}));
    }
    for (size_t k = 0; k < set.cutouts.size(); ++k) {
      const auto& [page, region] = atlas.placements[k];
      pack.sprites[set.cutouts[k]] = {first + page, region, false,
                                      smoothlyOpaque(atlas.pages[page], region)};
    }
  }
}

}  // namespace pelor::content
