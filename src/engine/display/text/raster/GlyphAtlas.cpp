#include "engine/display/text/raster/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Bitmap.h"
#include "engine/render/PixelTexture.h"

namespace pelor {
namespace {

constexpr int side = 2048;
/// Empty pixels around each picture, so that smoothing finds nothing of a neighbour.
constexpr int margin = 1;
constexpr int shelfStep = 8;
/// A page of Chinese in a large window needs more than one, and must not be redone every frame.
constexpr std::size_t atlasesInUse = 3;

std::size_t atlasesMade = 0;

}  // namespace

Ref<GlyphAtlas> GlyphAtlas::current() {
  static Weak<GlyphAtlas> newest;
  Ref<GlyphAtlas> atlas = newest.lock();
  if (!atlas || atlas->isFull()) newest = atlas = make<GlyphAtlas>();
  return atlas;
}

GlyphAtlas::GlyphAtlas()
    : number_(++atlasesMade),
      texture_(make<PixelTexture>(
          Bitmap::fromBytes(side, side,
                            std::vector<std::uint8_t>(side * side * Bitmap::kBytesPerPixel)),
          AlphaMode::Premultiplied)) {}

bool GlyphAtlas::isRetired() const {
  return atlasesMade - number_ >= atlasesInUse;
}

std::size_t GlyphAtlas::effectFor(const std::vector<TextFilter>& filters, double scale) {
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
      pictures.push_back(store(layer));
    }
  }
  return pictures;
}

GlyphAtlas::Picture GlyphAtlas::store(const Mask& mask) {
  const int width = mask.width + 2 * margin;
  const int height = mask.height + 2 * margin;
  if (mask.empty() || width > side || height > side) return {};
  Shelf* shelf = shelfFor(width, height);
  if (!shelf) {
    isFull_ = true;
    return {};
  }

  Bitmap pixels(mask.width, mask.height);
  std::uint8_t* pixel = pixels.bytes().data();
  for (const std::uint8_t coverage : mask.coverage) {
    pixel = std::fill_n(pixel, Bitmap::kBytesPerPixel, coverage);
  }
  const int left = std::exchange(shelf->usedWidth, shelf->usedWidth + width);
  texture_->update(left + margin, shelf->top + margin, pixels);

  const auto rect = [&](double x, double y) { return Rect{x, y, 1.0 * width, 1.0 * height}; };
  return {rect(mask.left - margin, mask.top - margin),
          Matrix::scaling(1.0 / side, 1.0 / side).apply(rect(left, shelf->top))};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
  const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelfHeight && shelf.usedWidth + width <= side) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + shelfHeight > side) return nullptr;
  return &shelves_.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

}  // namespace pelor
