#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pelor {

class FontFace;

/// One glyph of a shaped piece of text. Lengths are in design units.
struct ShapedGlyph {
  /// The outline font file that has the glyph; null for a glyph of a bitmap font.
  FontFace* face = nullptr;
  std::uint32_t id = 0;
  /// The position of the first character that the glyph stands for.
  std::size_t character = 0;
  double advance = 0;
  double offsetX = 0;
  double offsetY = 0;
};

/// How far a line reaches above and below its baseline.
struct LineExtent {
  double ascent = 0;
  double descent = 0;
};

/// What layout needs to know of a font. Nothing here depends on the pixel scale or on a GL context.
class Font {
 public:
  virtual ~Font() = default;

  virtual LineExtent lineExtent(double size) const = 0;

  /// Appends the glyphs of `text` from `begin` up to `end`, left to right. Control characters have
  /// none.
  virtual void shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
                     std::vector<ShapedGlyph>& glyphs) const = 0;
};

}  // namespace pelor
