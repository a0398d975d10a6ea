#pragma once

#include <string>

#include "engine/render/PixelTexture.h"

namespace pelor {

/// A texture from a decoded picture. It keeps its pixels, so it needs no reloading.
class AutoReloadTexture : public PixelTexture {
 public:
  /// `bitmap` has premultiplied alpha. It is padded to powers of two where it must be; the result
  /// is then a sub-texture of the bitmap's size, which owns the padded one.
  static Ref<Texture> fromBitmapData(const Bitmap& bitmap, std::string storagePath);

  AutoReloadTexture(Bitmap bitmap, std::string storagePath);

  const std::string& storagePath() const { return storagePath_; }

 private:
  std::string storagePath_;
};

}  // namespace pelor
