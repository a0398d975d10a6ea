#pragma once

#include <string>
#include <utility>

#include "engine/render/SubTexture.h"

namespace pelor {

/// A picture of an atlas or a pack, which may be stored turned clockwise.
class RotateableSubTexture : public SubTexture {
 public:
  /// `pixelRegion` counts the parent's pixels, as files do, not its units.
  RotateableSubTexture(const Ref<Texture>& parent, const Rect& pixelRegion, bool rotated,
                       std::string debugName = {});

  const std::string& debugName() const { return debugName_; }

  /// Sets the painted area from the picture's pixels, counted from its top left corner as shown.
  void setPaintedPixels(const Rect& pixels);

  /// Another texture of the same picture, which keeps `owner` alive. An animation pack hands these
  /// out: whatever shows one keeps the pack, while the pack's own textures don't.
  Ref<Texture> holdStorageObject(Ref<Object> owner);

 private:
  std::string debugName_;
};

}  // namespace pelor
