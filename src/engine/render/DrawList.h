#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Occlusion.h"
#include "engine/render/RenderDevice.h"

namespace pelor {

class RootTexture;

/// A recorded picture: quads in drawing order, grouped into as few draw calls as that order allows.
/// Recording needs no GPU. The list holds the textures that it uses until it is cleared.
class DrawList {
 public:
  /// Appends a quad and returns its four vertices, of which only `unit` is filled in. They stay
  /// valid until the next change. `texture` may be null. `share` is the part of the target that
  /// the quad covers, from 0 to 1. `opaque` is a part of the target in which the quad hides
  /// whatever lies beneath it, or empty.
  ///
  /// Quads of several textures can share a draw call, but a software renderer then samples all of
  /// them for every pixel of the call. A call therefore mixes textures only while its quads
  /// together cover at most `kMixingShare` of the target: small ones, such as glyphs and icons,
  /// whose calls would cost more than their pixels.
  Vertex* addQuad(RootTexture* texture, const DrawSettings& settings, float share,
                  const PixelRect& opaque = {});

  static constexpr float kMixingShare = 1.0F / 128;

  /// Forgets everything, but keeps the memory for the next recording.
  void clear();

  /// Clears `target` and draws the list on it. A texture that cannot be had is traced and left out.
  void submit(RenderDevice& device, const RenderTarget& target, Rgba background) const;
  /// The same, but clears only the part `cleared` of the target.
  void submit(RenderDevice& device, const RenderTarget& target, Rgba background,
              const PixelRect& cleared) const;
  /// The same on the window, but where no quad before it reaches into its clip, a quad of
  /// `copied` is not drawn: the device copies that part of the texture with `copyToWindow`, before
  /// all of the quads. Each quad of `copied` must cover the target unblended, each of the texture's
  /// pixels on its own place, as a kept backdrop does; one that an earlier quad reaches into is
  /// drawn in its place.
  void submit(RenderDevice& device, const RenderTarget& target, Rgba background,
              const PixelRect& cleared, const RootTexture* copied) const;

  /// A quad as it was recorded.
  struct Quad {
    std::span<const Vertex, 4> corners;
    RootTexture* texture;  ///< Null when the quad shows its colour alone.
    const DrawSettings& settings;
    const PixelRect& opaque;  ///< Where it hides what lies beneath it; possibly empty.
  };

  /// Calls `visit` with each quad, in drawing order.
  template <typename Visit>
  void forEachQuad(Visit&& visit) const {
    for (const Batch& batch : batches_) {
      for (std::size_t quad = batch.call.firstQuad;
           quad < batch.call.firstQuad + batch.call.quadCount; ++quad) {
        const std::span<const Vertex, 4> corners(&vertices_[quad * kCorners], kCorners);
        visit(Quad{corners, batch.textures[static_cast<std::size_t>(corners[0].unit)].get(),
                   batch.call.settings, opaque_[quad]});
      }
    }
  }

  /// The pixels that a quad can touch: within its clip, and possibly empty.
  static PixelRect boundsOf(const Quad& quad);

  /// Draws `area` of the target again as `frame` does: appends a quad of the background over it,
  /// and then the quads of `frame` that can touch it, in their order, clipped to it.
  ///
  /// What opaque quads drawn later hide is left out: a quad that they hide within the area
  /// entirely, and the part that they hide of one whose clip can be narrowed to what is left
  /// (when that spares at least `kNarrowingPixels`). The picture stays the same.
  void addQuadsWithin(const DrawList& frame, const PixelRect& area, Rgba background);
  /// The same without the background, for a target that is cleared. Answers the part of the area
  /// in which the background shows.
  PixelRect addQuadsWithin(const DrawList& frame, const PixelRect& area);

  /// Draws `area` of the target again with the calls of `whole`, the frame as it is drawn whole
  /// (`addQuadsWithin` over the whole target), each cut to the area: a call that reaches into it
  /// keeps all of its quads, as in the whole frame. A software renderer may draw a quad otherwise
  /// in a call that holds other quads, and round its colours otherwise, so only the same calls make
  /// the same pixels. The background is laid first where `backgroundShows`, the part of the target
  /// in which it shows in the whole frame, meets the area.
  void addCallsWithin(const DrawList& whole, const PixelRect& area, Rgba background,
                      const PixelRect& backgroundShows);

  /// When `addQuadsWithin(*this, area)` would copy every quad as it is (none hides another, each
  /// reaches into `area`, and no clip reaches beyond it), the pixels that they can touch, each
  /// counted, as `boundsOf` gives them; otherwise none. The list can then be drawn itself.
  std::optional<std::int64_t> filledAsIs(const PixelRect& area) const;

  /// Appends the quads of `frame` from the `first` up to the `end`, in their order and each with
  /// the textures of its own call.
  void addQuadsBetween(const DrawList& frame, std::size_t first, std::size_t end);

  /// A narrower clip splits a draw call, so it is taken only where it spares this many pixels.
  static constexpr std::int64_t kNarrowingPixels = 64 * 64;

  int drawCallCount() const { return static_cast<int>(batches_.size()); }
  int quadCount() const { return static_cast<int>(vertices_.size() / kCorners); }

 private:
  static constexpr std::size_t kCorners = 4;

  struct Batch {
    DrawCall call;
    std::array<Ref<RootTexture>, DrawCall::kMaxTextures> textures;
    /// The part of the target that its quads cover together, overlaps counted again.
    float share = 0;

    /// The unit that holds `texture`, or else the first free one.
    std::size_t unitFor(const RootTexture* texture) const;
    bool accepts(const RootTexture* texture, const DrawSettings& settings, float share) const;
  };

  /// Finds in `visible_` which part of `area` each quad of `frame` shows, by the rule of
  /// `addQuadsWithin`, and answers the part in which the background shows.
  PixelRect findVisibleParts(const DrawList& frame, const PixelRect& area);
  void addVisibleQuads(const DrawList& frame, const PixelRect& area);
  /// A quad of the background over `area`, clipped to `shown` (the part in which it shows) where
  /// that spares `kNarrowingPixels`; nothing where it shows nowhere.
  void addBackground(const PixelRect& area, const PixelRect& shown, Rgba background);

  /// The batch's call with the device's handles of its textures.
  static DrawCall prepareTextures(RenderDevice& device, const Batch& batch);
  void drawAvailableQuads(RenderDevice& device, const Batch& batch, const DrawCall& call) const;
  void addOpaque(const PixelRect& opaque);
  /// Copies the calls of `copied` that no earlier call reaches into, and answers which they are.
  const std::vector<bool>& copyFirst(RenderDevice& device, const RootTexture* copied) const;

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  /// For each quad.
  std::vector<PixelRect> opaque_;
  /// How many of them are not empty.
  std::size_t opaqueCount_ = 0;
  // Kept from one submission to the next only for its memory: the calls being drawn.
  mutable std::vector<DrawCall> prepared_;
  // Kept from one use to the next only for their memory.
  std::vector<PixelRect> visible_;
  mutable std::vector<PixelRect> copies_;
  mutable std::vector<bool> isCopied_;
  Occlusion occlusion_;
};

}  // namespace pelor
