#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/display/text/raster/GlyphRaster.h"

namespace pelor {

class PixelTexture;

/// The texture that all text is drawn from: white glyphs, glows and shadows, tinted when drawn.
/// It lives as long as a text uses it. It holds one channel, the coverage, and starts low: each
/// time it runs out of rows it moves to a texture twice as high, up to a square. The earlier
/// texture lives on with the texts that still draw from it.
class GlyphAtlas : public Object {
 public:
  /// One layer of a glyph. An empty `place` draws nothing.
  struct Picture {
    /// In pixels from the glyph's origin.
    Rect place;
    /// On the texture, from 0 to 1.
    Rect textureArea;
  };

  /// The atlas to put glyphs into: a new one once the last is full or gone.
  static Ref<GlyphAtlas> current();

  GlyphAtlas();

  /// Replaced as the atlas grows: a text drawn from an earlier one should be made again.
  const Ref<PixelTexture>& texture() const { return texture_; }
  bool isFull() const { return isFull_; }
  /// Whether so many atlases have followed this one that its texts should move on and let it go.
  bool isRetired() const;

  /// The number under which the atlas knows these filters at this scale.
  std::size_t effectFor(const std::vector<TextFilter>& filters, double scale);

  /// The pictures of `rasterizeLayers`, made if need be. Those that find no room are empty.
  const std::vector<Picture>& pictures(const GlyphVariant& variant, std::size_t effect);

 private:
  struct Effect {
    std::vector<TextFilter> filters;
    double scale = 0;

    bool operator==(const Effect&) const = default;
  };

  /// A row of pictures of similar height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int usedWidth = 0;
  };

  Picture store(const Mask& mask);
  Shelf* shelfFor(int width, int height);
  /// Moves to a texture twice as high, and places the pictures on it.
  void grow();

  std::size_t number_;
  Ref<PixelTexture> texture_;
  std::vector<Effect> effects_;
  std::map<std::pair<GlyphVariant, std::size_t>, std::vector<Picture>> pictures_;
  std::vector<Shelf> shelves_;
  bool isFull_ = false;
};

}  // namespace pelor
