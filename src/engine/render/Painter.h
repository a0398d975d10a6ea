#pragma once

#include <array>
#include <span>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"

namespace pelor {

class DrawList;
class Texture;

/// A corner of a quad, in the coordinates of the object that draws it.
struct MeshVertex {
  float x = 0;
  float y = 0;
  /// 0 to 1 across the texture's content, wherever in an atlas that lies.
  float u = 0;
  float v = 0;
  Rgb color = kWhite;
  float alpha = 1;
};

/// What display objects draw with. It applies the transformation, alpha, blend mode, brightness and
/// clip handed down from their ancestors, and records the resulting quads in a `DrawList`.
class Painter {
  struct State {
    Matrix matrix;
    float alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    float brightness = 0;
    PixelRect clip;
  };

 public:
  /// Puts the painter's state back when it goes out of scope.
  class Scope {
   public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    ~Scope() { painter_.state_ = saved_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Painter& painter_;
    State saved_;
  };

  /// Records into `list`, for a target of the given size in pixels.
  Painter(DrawList& list, int targetWidth, int targetHeight);

  /// From the present coordinates to pixels of the target.
  const Matrix& matrix() const { return state_.matrix; }
  /// How many pixels one unit of the present coordinates covers.
  double pixelScale() const;

  /// Moves into a coordinate space that `local` maps to the present one.
  void transform(const Matrix& local) { state_.matrix = local.then(state_.matrix); }
  void multiplyAlpha(double alpha) { state_.alpha *= static_cast<float>(alpha); }
  void addBrightness(double brightness) { state_.brightness += static_cast<float>(brightness); }
  void setBlendMode(BlendMode mode) {
    if (mode != BlendMode::Inherit) state_.blendMode = mode;
  }
  /// Narrows the clip to the upright bounds that `area` has on the target.
  void clipTo(const Rect& area);
  bool isClippedAway() const { return state_.clip.width == 0; }

  /// Draws a quad for every four vertices: top left, top right, bottom left, bottom right, as the
  /// triangles 0-1-2 and 1-3-2. Without a texture they show their colours alone.
  void drawQuads(std::span<const MeshVertex> vertices, Texture* texture);

  /// Stretches the `part` of a texture, given in its own units, over `area`. A margin that was
  /// trimmed off the texture stays empty.
  void drawTexture(Texture& texture, const Rect& part, const Rect& area, Rgb color = kWhite);

  void fillRect(const Rect& area, Rgb color);

 private:
  void drawQuad(const MeshVertex* corners, Texture* texture, const Rect& opaqueUv);
  /// Draws the upright quad only where it paints: `painted` are its corners narrowed to that part.
  void drawNarrowed(const MeshVertex* corners, const std::array<MeshVertex, 4>& painted,
                    Texture* texture, const Rect& opaqueUv);
  /// The pixels in which the quad hides what lies beneath it: all of it without blending, and
  /// otherwise the part `opaqueUv` of an opaque texture, or a whole opaque colour. `colors` are
  /// those of the corners on the target.
  PixelRect opaquePart(const MeshVertex* corners, const std::array<float, 4>& xs,
                       const std::array<float, 4>& ys, const std::array<Rgba, 4>& colors,
                       Texture* texture, const Rect& opaqueUv) const;
  Rgba vertexColor(const MeshVertex& corner) const;

  DrawList& list_;
  float targetArea_;
  State state_;
};

}  // namespace pelor
