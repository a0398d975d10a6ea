/*
 * Builds the quads of a text once, in pixels, so that drawing only has to undo the scale and
 * submit them. Outline glyphs come first, with their filter layers from the atlas, then bitmap
 * glyphs, then underlines, and later quads lie over earlier ones. Neighbouring quads of one
 * texture share a batch. The mesh holds references to its textures, so it can still be drawn after
 * the atlas has moved to another.
 */
#include "engine/display/text/raster/TextMesh.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/display/text/font/BitmapFont.h"
#include "engine/display/text/raster/GlyphAtlas.h"
#include "engine/render/PixelTexture.h"

namespace pelor {
namespace {

bool isPixelForPixel(const Matrix& matrix) {
  // The tolerance is for the scale, which comes from multiplying with `1 / scale_` in `draw` and
  // may miss 1 by a rounding error.
  constexpr double tolerance = 1e-6;
  return matrix.b == 0 && matrix.c == 0 && std::abs(matrix.a - 1) < tolerance &&
         std::abs(matrix.d - 1) < tolerance;
}

// `layers` points at what `pictures` returned, which belongs to the atlas, so the atlas is held
// along with it.
struct StoredGlyph {
  Ref<GlyphAtlas> atlas;
  const std::vector<GlyphAtlas::Picture>* layers;
};

/// Puts the glyphs into the current atlas, and goes on in the next when that runs full.
std::vector<StoredGlyph> store(const std::vector<PixelGlyph>& glyphs,
                               const std::vector<TextFilter>& filters, double scale) {
  Ref<GlyphAtlas> atlas = GlyphAtlas::current();
  std::size_t effect = atlas->effectFor(filters, scale);
  std::vector<StoredGlyph> stored;
  stored.reserve(glyphs.size());
  for (const PixelGlyph& glyph : glyphs) {
    const auto* layers = &atlas->pictures(glyph.variant, effect);
    // The glyph that found the atlas full is stored again in the next one. The filters are looked
    // up anew, because an effect's number holds only in the atlas that gave it out.
    if (atlas->isFull()) {
      atlas = GlyphAtlas::current();
      effect = atlas->effectFor(filters, scale);
      layers = &atlas->pictures(glyph.variant, effect);
    }
    stored.push_back({atlas, layers});
  }
  return stored;
}

}  // namespace

TextMesh::TextMesh(const TextLayout& layout, const std::vector<TextFilter>& filters, double scale,
                   double lastBaseline)
    : scale_(scale) {
  addOutlineGlyphs(layout, filters, lastBaseline);
  addBitmapGlyphs(layout, lastBaseline);

  for (const TextLayout::Underline& underline : layout.underlines()) {
    // The underline does not say which line it belongs to, so that is found through the caret at
    // its height.
    const TextLayout::Line& line =
        layout.lines()[layout.lineOf(layout.caretAt({0, underline.area.y}))];
    if (line.baseline > lastBaseline) continue;
    addQuad(nullptr, underlinePixels(underline, scale), {}, underline.color);
  }
}

bool TextMesh::isOutdated() const {
  return atlas_ && (atlas_->isRetired() || atlas_->texture() != atlasTexture_);
}

void TextMesh::addOutlineGlyphs(const TextLayout& layout, const std::vector<TextFilter>& filters,
                                double lastBaseline) {
  std::vector<PixelGlyph> glyphs = pixelGlyphs(layout, scale_);
  // Glyph positions are already rounded to pixels, hence the one pixel of room: at scale 1 a
  // baseline of 10.6 has become 11, which must not count as below a `lastBaseline` of 10.6.
  std::erase_if(glyphs,
                [&](const PixelGlyph& glyph) { return glyph.y > lastBaseline * scale_ + 1; });
  if (glyphs.empty()) return;

  const std::vector<StoredGlyph> stored = store(glyphs, filters, scale_);
  atlas_ = stored.back().atlas;
  // Read only after every glyph is stored, since the texture is replaced when the atlas grows.
  atlasTexture_ = atlas_->texture();
  // Layer by layer, so that no glow covers a neighbouring glyph.
  for (std::size_t layer = 0; layer <= filters.size(); ++layer) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const PixelGlyph& glyph = glyphs[i];
      const auto& [place, textureArea] = (*stored[i].layers)[layer];
      addQuad(stored[i].atlas->texture(),
              {glyph.x + place.x, glyph.y + place.y, place.width, place.height}, textureArea,
              layerColor(glyph, filters, layer));
    }
  }
}

void TextMesh::addBitmapGlyphs(const TextLayout& layout, double lastBaseline) {
  for (const TextLayout::Glyph& glyph : layout.glyphs()) {
    if (glyph.face || glyph.y > lastBaseline) continue;
    // A glyph without a face must belong to a run with a `BitmapFont`: the cast throws otherwise.
    const auto& font = dynamic_cast<const BitmapFont&>(layout.fontOfRun(glyph.run));
    const TextFormat& format = layout.text().runs()[glyph.run].format;
    const Matrix toPixels =
        Matrix::translation(glyph.x, glyph.y).then(Matrix::scaling(scale_, scale_));
    addQuad(font.texture(), toPixels.apply(font.placeOf(glyph.id, format.size)),
            font.textureAreaOf(glyph.id), format.color);
  }
}

void TextMesh::addQuad(const Ref<Texture>& texture, const Rect& pixels, const Rect& textureArea,
                       Rgb color) {
  if (pixels.isEmpty()) return;
  // Only the last batch is joined, never an earlier one of the same texture, as that would change
  // what lies over what.
  if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}});
  // The corners go top left, top right, bottom left, bottom right.
  for (const double down : {0, 1}) {
    for (const double across : {0, 1}) {
      batches_.back().vertices.push_back(
          {.x = static_cast<float>(pixels.x + across * pixels.width),
           .y = static_cast<float>(pixels.y + down * pixels.height),
           .u = static_cast<float>(textureArea.x + across * textureArea.width),
           .v = static_cast<float>(textureArea.y + down * textureArea.height),
           .color = color});
    }
  }
}

void TextMesh::draw(Painter& painter) const {
  const Painter::Scope scope(painter);
  painter.transform(Matrix::scaling(1 / scale_, 1 / scale_));
  if (const Matrix& matrix = painter.matrix(); isPixelForPixel(matrix)) {
    // At one to one, a text at 10.3 is moved by -0.3 onto whole pixels, so that its glyphs are not
    // smeared over two. At other scales or when turned it stays where it is.
    painter.transform(Matrix::translation(roundHalfUp(matrix.tx) - matrix.tx,
                                          roundHalfUp(matrix.ty) - matrix.ty));
  }
  for (const Batch& batch : batches_) painter.drawQuads(batch.vertices, batch.texture.get());
}

}  // namespace pelor
