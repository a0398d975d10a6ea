#pragma once

#include <memory>
#include <string>

#include "engine/display/text/font/Font.h"
#include "engine/display/text/raster/Mask.h"

namespace pelor {

/// One face of one outline font file: shapes text with HarfBuzz and rasterises it with FreeType.
class FontFace {
 public:
  /// `thicken` makes up for a family that has no bold face. Throws if the file cannot be used.
  FontFace(const std::string& path, int index, bool thicken);
  ~FontFace();

  /// As `Font::shape`, from the unhinted outlines, so that widths are the same at any pixel scale.
  void shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
             std::vector<ShapedGlyph>& glyphs);

  /// The glyph with an em of `pixelSize`, its origin on the baseline and `shiftX` pixels to the
  /// right of a pixel's corner. Empty for a blank or damaged glyph.
  Mask rasterize(std::uint32_t glyph, double pixelSize, double shiftX);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles_;
  bool thicken_;
  long pixelSize_ = 0;
};

}  // namespace pelor
