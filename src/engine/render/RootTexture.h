#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace pelor {

/// A texture with GPU memory of its own. It gets that memory when it is first drawn, and again when
/// it is drawn on another device, which is how it survives the loss of a context.
class RootTexture : public Texture {
 public:
  ~RootTexture() override;

  /// How many root textures exist and have not been disposed. For finding leaks.
  static int liveCount();
  /// Calls `visit` with each texture that has a copy on a living device, and the bytes that the
  /// device says the copy takes. A copy lost with its context is not visited.
  static void forEachOnDevice(const std::function<void(const RootTexture&, std::size_t)>& visit);

  /// What the texture is called where its memory is counted, such as the path of an atlas page.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  AlphaMode alphaMode() const { return alphaMode_; }

  /// Whether pixels are interpolated when the texture is scaled. On by default.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing);

  /// Whether coordinates beyond 0 to 1 tile the texture. Throws unless both of its sides are
  /// powers of two.
  bool repeat() const { return repeat_; }
  void setRepeat(bool repeat);

  RootTexture& root() final { return *this; }

  /// Whether there is anything to show: false while pixels are awaited, and once disposed.
  virtual bool hasContent() const = 0;

  /// Changes whenever what the texture shows may have changed, its sampling included. No two
  /// textures of a process ever have the same stamp, so quads drawn with textures of the same
  /// stamps look the same.
  std::uint64_t contentStamp() const { return contentStamp_; }

  /// Brings the copy on `device` up to date; `kNoTexture` when there is nothing to draw with.
  /// May draw into other targets, so it is called before a pass begins.
  TextureHandle prepare(RenderDevice& device);

 protected:
  /// Throws unless the size and the scale are positive.
  RootTexture(int pixelWidth, int pixelHeight, AlphaMode alphaMode, double scale);

  void onDispose() override;

  /// Makes the GPU copy, or answers `kNoTexture` when that is not possible now.
  virtual TextureHandle createOn(RenderDevice& device) = 0;
  /// Passes any changes on to an existing GPU copy.
  virtual void refreshOn(RenderDevice& device, TextureHandle handle) = 0;

  bool hasGpuCopy() const;
  void dropGpuCopy();
  /// For a subclass whose pixels change.
  void contentChanged();

 private:
  void release();

  int pixelWidth_;
  int pixelHeight_;
  AlphaMode alphaMode_;
  bool smoothing_ = true;
  bool repeat_ = false;
  bool samplingChanged_ = true;
  bool isCounted_ = true;
  Weak<RenderDevice> device_;
  TextureHandle handle_ = kNoTexture;
  std::uint64_t contentStamp_ = 0;
  std::string name_;
};

}  // namespace pelor
