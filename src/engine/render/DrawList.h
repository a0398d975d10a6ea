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
  /// valid until the next change. `texture` may be null. `share` is the part of the target that
  /// the quad covers, from 0 to 1.
  ///
  /// Quads of several textures can share a draw call, but a software renderer then samples all of
  /// them for every pixel of the call. A call therefore mixes textures only while its quads
  /// together cover at most `kMixingShare` of the target.
  Vertex* addQuad(RootTexture* texture, const DrawSettings& settings, float share);

  static constexpr float kMixingShare = 1.0F / 8;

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
    /// The part of the target that its quads cover together, overlaps counted again.
    float share = 0;

    /// The unit that holds `texture`, or else the first free one.
    std::size_t unitFor(const RootTexture* texture) const;
    bool accepts(const RootTexture* texture, const DrawSettings& settings, float share) const;
  };

  void prepareTextures(RenderDevice& device, Batch& batch);
  void drawAvailableQuads(RenderDevice& device, const Batch& batch) const;

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace pelor
