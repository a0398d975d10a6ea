#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RootTexture.h"

namespace pelor {

class DisplayObject;

/// A still picture of a display object, of any size.
///
/// It keeps the quads that it was drawn from, and their textures. So it can be taken without a GPU
/// context, and it comes back after the loss of one.
class RenderTexture : public RootTexture {
 public:
  /// A transparent texture of `width` x `height` units, with `scale` pixels to a unit.
  RenderTexture(double width, double height, double scale = 1);

  /// Replaces the picture by `object` as it looks now, placed as it is in its parent, or by
  /// `matrix`. Controls are brought up to date first.
  void draw(const Ref<DisplayObject>& object);
  void draw(const Ref<DisplayObject>& object, const Matrix& matrix);

  bool hasContent() const override { return hasPicture_; }

 protected:
  void onDispose() override;

 private:
  TextureHandle createOn(RenderDevice& device) override;
  void refreshOn(RenderDevice& device, TextureHandle handle) override;

  DrawList picture_;
  bool hasPicture_ = false;
  bool gpuCopyIsStale_ = true;
};

}  // namespace pelor
