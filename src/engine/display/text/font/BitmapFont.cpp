/*
 * Reads a BMFont descriptor into tables of glyphs and kernings, and answers layout and drawing
 * from them. Everything is stored in texture pixels and converted to design units on each request,
 * so one font serves all sizes. `shape` gives out character codes as glyph ids, which `placeOf`
 * and `textureAreaOf` then look up.
 */
#include "engine/display/text/font/BitmapFont.h"

#include <cmath>

#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/display/text/TextFormat.h"
#include "engine/render/Texture.h"

namespace pelor {
namespace {

// Reads whole numbers. A missing node or attribute counts as 0 and raises no error.
double number(pugi::xml_node node, const char* name) {
  return node.attribute(name).as_int();
}

}  // namespace

BitmapFont::BitmapFont(Ref<Texture> texture, std::string_view descriptor)
    : texture_(std::move(texture)) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(descriptor.data(), descriptor.size());
  if (!parsed) throw Error("a bitmap font's descriptor is broken: {}", parsed.description());

  const pugi::xml_node font = document.document_element();
  face_ = font.child("info").attribute("face").as_string();
  // BMFont files may give the size as a negative number, so -32 is taken as 32. Zero is refused
  // below because `scaleFor` divides by it.
  size_ = std::abs(number(font.child("info"), "size"));
  lineHeight_ = number(font.child("common"), "lineHeight");
  baseline_ = number(font.child("common"), "base");
  if (size_ == 0) throw Error("the bitmap font \"{}\" has no size", face_);

  for (const pugi::xml_node glyph : font.child("chars").children("char")) {
    // If an id occurs twice, the later entry wins.
    glyphs_[glyph.attribute("id").as_uint()] = {
        .area = {number(glyph, "x"), number(glyph, "y"), number(glyph, "width"),
                 number(glyph, "height")},
        .offset = {number(glyph, "xoffset"), number(glyph, "yoffset")},
        .advance = number(glyph, "xadvance")};
  }
  for (const pugi::xml_node pair : font.child("kernings").children("kerning")) {
    kernings_[{pair.attribute("first").as_uint(), pair.attribute("second").as_uint()}] =
        number(pair, "amount");
  }
}

// At size 16, a font made at 32 gets 0.5 units to the pixel. The native size depends on the
// texture alone: a texture scale of 2 gives 0.5 as well.
double BitmapFont::scaleFor(double size) const {
  return size == TextFormat::nativeSize ? 1 / texture_->scale() : size / size_;
}

// The offset counts from the top of the line, so subtracting the baseline makes it relative to the
// origin: with an offset of 6 and a baseline of 26, the picture starts 20 pixels above. An id
// without a glyph throws.
Rect BitmapFont::placeOf(std::uint32_t id, double size) const {
  const Glyph& glyph = glyphs_.at(id);
  const double scale = scaleFor(size);
  return Matrix::scaling(scale, scale)
      .apply(Rect{glyph.offset.x, glyph.offset.y - baseline_, glyph.area.width, glyph.area.height});
}

// Goes from pixels to units, then to a position within the content, then to a share of it. At
// texture scale 2, pixel 64 is unit 32, which in content 128 wide starting at 0 is 0.25.
Rect BitmapFont::textureAreaOf(std::uint32_t id) const {
  const Rect& content = texture_->content();
  return Matrix::scaling(1 / texture_->scale(), 1 / texture_->scale())
      .then(Matrix::translation(-content.x, -content.y))
      .then(Matrix::scaling(1 / content.width, 1 / content.height))
      .apply(glyphs_.at(id).area);
}

// The two parts add up to the scaled line height. For a height of 40 and a baseline of 30, at
// scale 0.5, they are 15 and 5.
LineExtent BitmapFont::lineExtent(double size) const {
  return {baseline_ * scaleFor(size), (lineHeight_ - baseline_) * scaleFor(size)};
}

void BitmapFont::shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
                       std::vector<ShapedGlyph>& glyphs) const {
  for (std::size_t i = begin; i < end; ++i) {
    const auto glyph = glyphs_.find(text[i]);
    if (glyph == glyphs_.end()) continue;
    // Kerning is added to the advance of the first character of a pair. The last character before
    // `end` gets none, so a piece's width does not depend on what follows it.
    const auto kerning = i + 1 < end ? kernings_.find({text[i], text[i + 1]}) : kernings_.end();
    const double advance =
        glyph->second.advance + (kerning != kernings_.end() ? kerning->second : 0);
    glyphs.push_back({.id = text[i], .character = i, .advance = advance * scaleFor(size)});
  }
}

}  // namespace pelor
