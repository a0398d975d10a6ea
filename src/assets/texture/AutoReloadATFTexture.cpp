/*
 * Makes a texture whose size comes from the container's header at once and whose pixels follow
 * from TextureDecoder. The first load and reloadFromData share decode, which sets the pixels and
 * tries to upload them. A storage path in url_ makes the texture reloadable, which decides whether
 * it keeps its pixels and whether it uploads early. isDecoding_ spans the wait, so that
 * needsReload doesn't ask for a second decode.
 */
#include "assets/texture/AutoReloadATFTexture.h"

#include <utility>

#include "assets/storage/provider/IResStorageProvider.h"
#include "assets/texture/TextureDecoder.h"
#include "engine/base/Trace.h"
#include "engine/display/Stage.h"

namespace pelor {

Ref<AutoReloadATFTexture> AutoReloadATFTexture::fromAtfData(const AtfSource& source,
                                                            IResStorageProvider& storage,
                                                            CompleteCallback onComplete,
                                                            FailureCallback onFailed) {
  // Throws before a texture exists, so an unsound container leaves nothing registered.
  const ATFFormatInfo format = checkAtf(source.data->view(), source.byteOffset);
  auto texture = make<AutoReloadATFTexture>(source, format, storage.textureScale());
  texture->decode(source.data, std::move(onComplete), std::move(onFailed));
  if (source.storagePath.empty()) {
    trace(
        "[AutoReloadATFTexture::fromAtfData] atf load without storagePath, cannot reload if "
        "context lost,file path is:{}",
        source.debugAssetsName);
  } else {
    // Registered after decode has set isDecoding_, so the storage doesn't see a texture without
    // pixels that seems to need a reload.
    storage.registerAutoReloadTexture(texture);
  }
  return texture;
}

AutoReloadATFTexture::AutoReloadATFTexture(const AtfSource& source, const ATFFormatInfo& format,
                                           double scale)
    : PixelTexture(format.width, format.height, AlphaMode::Straight, scale),
      url_(source.storagePath),
      byteOffset_(source.byteOffset),
      debugAssetsName_(source.debugAssetsName) {
  // Without a path the pixels can't be read again, so they must stay in memory.
  setKeepsPixels(url_.empty());
  setName(debugAssetsName_.empty() ? url_ : debugAssetsName_);
}

void AutoReloadATFTexture::reloadFromData(const Ref<SharedBytes>& file) {
  if (!isDisposed()) decode(file, {}, {});
}

void AutoReloadATFTexture::onDispose() {
  // An empty url marks the texture as one that can't be reloaded, and also makes uploadAtOnce
  // return early.
  url_.clear();
  PixelTexture::onDispose();
}

void AutoReloadATFTexture::decode(const Ref<SharedBytes>& file, CompleteCallback onComplete,
                                  FailureCallback onFailed) {
  // The job holds the texture and the callback, so a callback may in turn hold the texture.
  const auto finish = [this, onComplete = std::move(onComplete)](TextureData pixels) {
    // Cleared before the disposed check, so the flag falls even when the pixels are dropped.
    isDecoding_ = false;
    if (isDisposed()) return;
    setPixels(std::move(pixels));
    // One that the GPU refuses completes disposed, as it would at its first frame: a loading
    // group must not wait for it.
    uploadAtOnce();
    onComplete(this);
  };
  const auto fail = [this, onFailed = std::move(onFailed)](const std::string& message) {
    isDecoding_ = false;
    traceFault("The texture {} can't be decoded: {}", debugAssetsName_, message);
    onFailed(message);
  };
  // Set before the request goes out, so needsReload stays false until one of the two lambdas runs.
  isDecoding_ = true;
  // Both lambdas capture a bare this, so they depend on strongly to keep the texture alive until
  // the answer.
  TextureDecoder::get().decode(file, byteOffset_, strongly(this, finish), strongly(this, fail));
}

void AutoReloadATFTexture::uploadAtOnce() {
  if (url_.empty() || !Stage::hasCurrent()) return;
  const Ref<RenderDevice> device = Stage::current().device();
  if (!device || isDisposed()) return;
  // As a frame does: the GPU would refuse it again in every frame.
  if (!guarded("texture upload", [&] { prepare(*device); })) dispose();
}

}  // namespace pelor
