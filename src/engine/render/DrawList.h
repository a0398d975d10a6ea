#pragma once

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/RenderDevice.h"

namespace pelor {

class RootTexture;

/// A recorded picture: quads in drawing order, grouped into as few draw calls as that order allows.
/// Recording needs no GPU. The list holds the textures that it uses until it is cleared.
class DrawList {
 public:
  /// Appends a quad and returns its four vertices, of which only `unit` is filled in. They stay
  /// valid until the next change. `texture` may be null.
  ///
  /// Quads of several textures can share a draw call, but a software renderer then samples all of
  /// them for every pixel. A quad that `isLarge` is therefore never mixed with other textures.
  Vertex* addQuad(RootTexture* texture, const DrawSettings& settings, bool isLarge);

  /// Forgets everything, but keeps the memory for the next recording.
  void clear();

  /// Clears `target` and draws the list on it. A texture that cannot be had is traced and left out.
  void submit(RenderDevice& device, const RenderTarget& target, Rgba background);

  int drawCallCount() const { return static_cast<int>(batches_.size()); }
  int quadCount() const { return static_cast<int>(vertices_.size() / kCorners); }

 private:
  static constexpr std::size_t kCorners = 4;

  struct Batch {
    DrawCall call;
    std::array<Ref<RootTexture>, DrawCall::kMaxTextures> textures;
    bool hasLargeQuad = false;

    /// The unit that holds `texture`, or else the first free one.
    std::size_t unitFor(const RootTexture* texture) const;
    bool accepts(const RootTexture* texture, const DrawSettings& settings, bool isLarge) const;
  };

  void prepareTextures(RenderDevice& device, Batch& batch);
  void drawAvailableQuads(RenderDevice& device, const Batch& batch) const;

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace pelor
