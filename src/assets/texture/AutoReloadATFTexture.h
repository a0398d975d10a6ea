#pragma once

#include <cstddef>
#include <string>

#include "assets/texture/AtfReader.h"
#include "assets/texture/IAutoReloadTexture.h"
#include "engine/base/Callback.h"
#include "engine/render/PixelTexture.h"
#include "engine/runtime/Background.h"

namespace pelor {

class IResStorageProvider;

/// Where an ATF texture lies.
struct AtfSource {
  /// The whole file.
  Ref<SharedBytes> data;
  std::size_t byteOffset = 0;
  /// The path from which the file can be read again. Without one the texture keeps its pixels in
  /// memory instead.
  std::string storagePath = {};
  /// Names the texture in the trace.
  std::string debugAssetsName = {};
};

/// A texture from an ATF container. Its size is known at once, so it can be cut up and laid out;
/// its pixels are decoded in the background, and it draws nothing until then. Once decoded, they go
/// to the GPU at once where there is one. Pixels that can't be decoded are traced as a fault, and
/// the texture fails; pixels that the GPU refuses are traced, and the texture completes disposed.
class AutoReloadATFTexture : public PixelTexture, public IAutoReloadTexture {
 public:
  using CompleteCallback = Callback<void(const Ref<AutoReloadATFTexture>&)>;

  /// Makes the texture at the scale of `storage`, and registers it there. Throws unless the
  /// container is sound. One of `onComplete` and `onFailed` is called once, on a later turn of the
  /// loop; until then the texture lives on.
  static Ref<AutoReloadATFTexture> fromAtfData(const AtfSource& source,
                                               IResStorageProvider& storage,
                                               CompleteCallback onComplete = {},
                                               FailureCallback onFailed = {});

  /// Use `fromAtfData`.
  AutoReloadATFTexture(const AtfSource& source, const ATFFormatInfo& format, double scale);

  const std::string& url() const override { return url_; }
  std::size_t byteOffset() const override { return byteOffset_; }
  bool needsReload() const override { return !isDecoding_ && !holdsPixels(); }
  void reloadFromData(const Ref<SharedBytes>& file) override;

 protected:
  void onDispose() override;

 private:
  void decode(const Ref<SharedBytes>& file, CompleteCallback onComplete, FailureCallback onFailed);
  /// Hands freshly decoded pixels to the current stage's device, if it has one, so that they are
  /// let go of now rather than when the texture is first drawn. A texture that keeps its pixels
  /// waits for that draw: an upload would only add a second copy.
  void uploadAtOnce();

  std::string url_;
  std::size_t byteOffset_;
  std::string debugAssetsName_;
  bool isDecoding_ = false;
};

}  // namespace pelor
