#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/display/text/font/Font.h"
#include "engine/render/Geometry.h"

namespace pelor {

class Texture;

/// A font whose glyphs are pictures on one texture. Characters that it lacks are left out.
class BitmapFont final : public Font {
 public:
  /// Lengths are in pixels of the texture.
  struct Glyph {
    Rect area;
    /// From the top left of the glyph's place in its line to that of its picture.
    Point offset;
    double advance = 0;
  };

  /// Reads a BMFont XML descriptor. Throws `Error` if it is broken.
  BitmapFont(Ref<Texture> texture, std::string_view descriptor);

  const std::string& face() const { return face_; }
  const Ref<Texture>& texture() const { return texture_; }

  /// Where the picture of a shaped glyph goes, measured from its origin on the baseline.
  Rect placeOf(std::uint32_t id, double size) const;
  /// Where it lies on the texture, from 0 to 1.
  Rect textureAreaOf(std::uint32_t id) const;

  LineExtent lineExtent(double size) const override;
  void shape(std::u32string_view text, std::size_t begin, std::size_t end, double size,
             std::vector<ShapedGlyph>& glyphs) const override;

 private:
  /// Design units for each pixel of the texture.
  double scaleFor(double size) const;

  Ref<Texture> texture_;
  std::string face_;
  double size_ = 0;
  double lineHeight_ = 0;
  double baseline_ = 0;
  std::map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

}  // namespace pelor
