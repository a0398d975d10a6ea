/*
 * Ties a texture to its copy on one device at a time. `prepare` drops a copy that belongs to
 * another device, creates one if there is none, lets the subclass pass on its changes, and applies
 * the sampling last. Disposal and destruction both end in `release`, while counters and a set
 * shared by all root textures track which are live, which are on a device, and the latest content
 * stamp.
 */
#include "engine/render/RootTexture.h"

#include <bit>
#include <unordered_set>
#include <utility>

#include "engine/base/Error.h"

namespace pelor {
namespace {

int liveTextures = 0;
std::uint64_t lastContentStamp = 0;
/// The textures with a copy on a device.
std::unordered_set<const RootTexture*> onDevice;

bool isPowerOfTwo(int size) {
  return std::has_single_bit(static_cast<unsigned>(size));
}

}  // namespace

RootTexture::RootTexture(int pixelWidth, int pixelHeight, AlphaMode alphaMode, double scale)
    : Texture(pixelWidth / scale, pixelHeight / scale, scale),
      pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      alphaMode_(alphaMode) {
  // Written as `!(scale > 0)` so that NaN is refused too. The throw comes before the count goes
  // up, as the destructor does not run for an object whose constructor failed.
  if (pixelWidth <= 0 || pixelHeight <= 0 || !(scale > 0)) {
    throw Error("A texture cannot be {} x {} pixels at scale {}", pixelWidth, pixelHeight, scale);
  }
  ++liveTextures;
  contentChanged();
}

RootTexture::~RootTexture() {
  release();
}

int RootTexture::liveCount() {
  return liveTextures;
}

void RootTexture::forEachOnDevice(
    const std::function<void(const RootTexture&, std::size_t)>& visit) {
  for (const RootTexture* texture : onDevice) {
    // A copy on a device that has gone with its context waits to be made again: nothing holds it.
    if (const auto device = texture->device_.lock())
      visit(*texture, device->textureBytes(texture->handle_));
  }
}

void RootTexture::setSmoothing(bool smoothing) {
  smoothing_ = smoothing;
  samplingChanged_ = true;
  contentChanged();
}

void RootTexture::setRepeat(bool repeat) {
  if (repeat && !(isPowerOfTwo(pixelWidth_) && isPowerOfTwo(pixelHeight_))) {
    throw Error("A texture of {} x {} pixels cannot repeat", pixelWidth_, pixelHeight_);
  }
  repeat_ = repeat;
  samplingChanged_ = true;
  contentChanged();
}

TextureHandle RootTexture::prepare(RenderDevice& device) {
  if (isDisposed()) return kNoTexture;
  // A device that is gone locks to null, which differs from `device` too, so the stale handle is
  // forgotten and a copy is made anew.
  if (device_.lock().get() != &device) dropGpuCopy();

  if (handle_ == kNoTexture) {
    handle_ = createOn(device);
    if (handle_ == kNoTexture) return kNoTexture;
    device_ = &device;
    onDevice.insert(this);
    // A new copy has not been given this texture's sampling, even if the settings have not changed
    // since the last one.
    samplingChanged_ = true;
  }
  refreshOn(device, handle_);
  if (std::exchange(samplingChanged_, false)) device.setSampling(handle_, smoothing_, repeat_);
  return handle_;
}

void RootTexture::onDispose() {
  release();
  Texture::onDispose();
}

void RootTexture::release() {
  dropGpuCopy();
  // Runs on disposal and again in the destructor; the flag makes the texture count down once.
  if (std::exchange(isCounted_, false)) --liveTextures;
}

bool RootTexture::hasGpuCopy() const {
  return handle_ != kNoTexture;
}

void RootTexture::contentChanged() {
  contentStamp_ = ++lastContentStamp;
}

void RootTexture::dropGpuCopy() {
  if (const auto device = device_.lock()) device->destroyTexture(handle_);
  device_ = {};
  handle_ = kNoTexture;
  // The set holds plain pointers, so a texture must leave it before it dies; the destructor gets
  // here through `release`.
  onDevice.erase(this);
}

}  // namespace pelor
