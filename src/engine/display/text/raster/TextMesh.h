#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/display/text/TextFilter.h"
#include "engine/render/Painter.h"

namespace pelor {

class GlyphAtlas;
class TextLayout;

/// The quads of a laid-out text, made for one pixel scale.
class TextMesh {
 public:
  /// What has its baseline below `lastBaseline` is left out.
  TextMesh(const TextLayout& layout, const std::vector<TextFilter>& filters, double scale,
           double lastBaseline);

  double scale() const { return scale_; }
  /// Whether its atlas is retired or has grown. It still draws, but keeps a whole texture in memory
  /// for that.
  bool isOutdated() const;

  /// Draws with the layout's top left corner at the painter's origin.
  void draw(Painter& painter) const;

 private:
  struct Batch {
    /// Empty for plain rectangles.
    Ref<Texture> texture;
    std::vector<MeshVertex> vertices;
  };

  void addOutlineGlyphs(const TextLayout& layout, const std::vector<TextFilter>& filters,
                        double lastBaseline);
  void addBitmapGlyphs(const TextLayout& layout, double lastBaseline);
  void addQuad(const Ref<Texture>& texture, const Rect& pixels, const Rect& textureArea, Rgb color);

  double scale_;
  /// The newest of those that it draws from, the only one that may still grow, and its texture.
  Ref<GlyphAtlas> atlas_;
  Ref<Texture> atlasTexture_;
  std::vector<Batch> batches_;
};

}  // namespace pelor
