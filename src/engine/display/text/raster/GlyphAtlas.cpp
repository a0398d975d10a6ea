/*
 * Packs the pictures of glyphs into one coverage texture and remembers where each lies, so that a
 * glyph variant is rasterised once for each effect. Pictures stand side by side on shelves of
 * equal height, which are stacked downwards while the texture doubles its height as needed. Once
 * no shelf can be had, the atlas counts as full and `current` makes a new one for later callers. A
 * running count of atlases tells an old one when it is retired.
 */
#include "engine/display/text/raster/GlyphAtlas.h"

#include <algorithm>

#include "engine/base/Trace.h"
#include "engine/render/PixelTexture.h"

namespace pelor {
namespace {

constexpr int side = 2048;
/// Most atlases of a long session never need more: a window's texts and a fight's take fewer rows.
constexpr int firstHeight = 256;
/// Empty pixels around each picture, so that smoothing finds nothing of a neighbour.
constexpr int margin = 1;
constexpr int shelfStep = 8;
/// A page of Chinese in a large window needs more than one, and must not be redone every frame.
constexpr std::size_t atlasesInUse = 3;

std::size_t atlasesMade = 0;

Ref<PixelTexture> blankTexture(int height) {
  auto texture = make<PixelTexture>(
      TextureData{PixelFormat::Alpha8, side, height, std::vector<std::uint8_t>(side * height)},
      AlphaMode::Coverage);
  texture->setName("glyph atlas");
  return texture;
}

}  // namespace

Ref<GlyphAtlas> GlyphAtlas::current() {
  // A weak reference, so that this function alone does not keep an atlas alive.
  static Weak<GlyphAtlas> newest;
  Ref<GlyphAtlas> atlas = newest.lock();
  if (!atlas || atlas->isFull()) newest = atlas = make<GlyphAtlas>();
  return atlas;
}

GlyphAtlas::GlyphAtlas() : number_(++atlasesMade), texture_(blankTexture(firstHeight)) {
  trace("glyph atlas {} made, {} x {}", number_, side, firstHeight);
}

bool GlyphAtlas::isRetired() const {
  // Atlas 1 is retired when atlas 4 is made, since 4 - 1 reaches 3.
  return atlasesMade - number_ >= atlasesInUse;
}

std::size_t GlyphAtlas::effectFor(const std::vector<TextFilter>& filters, double scale) {
  // Without filters the scale has no influence, so it is set to 0 and all plain texts share one
  // effect.
  const Effect wanted{filters, filters.empty() ? 0 : scale};
  const auto index =
      static_cast<std::size_t>(std::ranges::find(effects_, wanted) - effects_.begin());
  if (index == effects_.size()) effects_.push_back(wanted);
  return index;
}

const std::vector<GlyphAtlas::Picture>& GlyphAtlas::pictures(const GlyphVariant& variant,
                                                             std::size_t effect) {
  std::vector<Picture>& pictures = pictures_[{variant, effect}];
  if (pictures.empty()) {
    const auto& [filters, scale] = effects_.at(effect);
    for (const Mask& layer : rasterizeLayers(variant, filters, scale)) {
      // Each picture must be in the map before the next is stored: `store` may grow the texture,
      // and `grow` corrects only the pictures it finds there.
      pictures.push_back(store(layer));
    }
  }
  return pictures;
}

GlyphAtlas::Picture GlyphAtlas::store(const Mask& mask) {
  const int width = mask.width + 2 * margin;
  const int height = mask.height + 2 * margin;
  // A picture wider or higher than the largest texture would not fit in a new atlas either, so it
  // is left empty without marking this one as full.
  if (mask.empty() || width > side || height > side) return {};
  Shelf* shelf = shelfFor(width, height);
  if (!shelf) {
    isFull_ = true;
    return {};
  }

  const int left = std::exchange(shelf->usedWidth, shelf->usedWidth + width);
  texture_->update(left + margin, shelf->top + margin,
                   TextureData{PixelFormat::Alpha8, mask.width, mask.height, mask.coverage});

  const auto rect = [&](double x, double y) { return Rect{x, y, 1.0 * width, 1.0 * height}; };
  // Read only after `shelfFor`, which may have grown the texture. This picture is not in the map
  // yet, so its area has to be worked out from the new height.
  const double textureHeight = texture_->pixelHeight();
  return {rect(mask.left - margin, mask.top - margin),
          Matrix::scaling(1.0 / side, 1.0 / textureHeight).apply(rect(left, shelf->top))};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
  // Rounded up to a multiple of 8, so that pictures of similar height share shelves: 14 gives 16,
  // and 17 gives 24.
  const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelfHeight && shelf.usedWidth + width <= side) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  // The height doubles from 256 and so reaches 2048 exactly, which is also the limit here; the
  // growing below cannot overshoot it.
  if (top + shelfHeight > side) return nullptr;
  while (top + shelfHeight > texture_->pixelHeight()) grow();
  return &shelves_.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

void GlyphAtlas::grow() {
  const int height = texture_->pixelHeight();
  TextureData pixels = texture_->pixels();
  pixels.height = 2 * height;
  // The width stays the same, so bytes added at the end are empty rows at the bottom and no pixel
  // has to move.
  pixels.bytes.resize(static_cast<std::size_t>(side) * pixels.height);
  texture_ = make<PixelTexture>(std::move(pixels), AlphaMode::Coverage);
  texture_->setName("glyph atlas");
  trace("glyph atlas {} grows to {} x {}", number_, side, 2 * height);
  // Rows keep their place; their share of the height halves.
  for (auto& [glyph, pictures] : pictures_) {
    for (Picture& picture : pictures) {
      // Row 128 is at 0.5 of 256 rows, but at 0.25 of 512.
      picture.textureArea.y /= 2;
      picture.textureArea.height /= 2;
    }
  }
}

}  // namespace pelor
