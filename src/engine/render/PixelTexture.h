#pragma once

#include "engine/render/RootTexture.h"
#include "engine/render/TextureData.h"

namespace pelor {

/// A texture made from pixels in memory, plain or compressed.
///
/// By default it keeps them, so it can be changed in parts and restores itself after a context
/// loss. An owner that can read the pixels again saves that memory with `setKeepsPixels(false)`,
/// and calls `setPixels` when the stage announces a new context. Such a texture may also leave its
/// empty margin off the GPU, and then cannot be made to repeat once it has been drawn.
class PixelTexture : public RootTexture {
 public:
  /// Both throw when the picture is empty or the data does not match its size.
  PixelTexture(Bitmap bitmap, AlphaMode alphaMode, double scale = 1);
  PixelTexture(TextureData data, AlphaMode alphaMode, double scale = 1);
  /// A texture whose size is known, and which draws nothing until `setPixels`.
  PixelTexture(int pixelWidth, int pixelHeight, AlphaMode alphaMode, double scale = 1);

  /// Replaces the whole picture. Throws unless `data` is sound and of the texture's size.
  void setPixels(TextureData data);

  /// Overwrites the part whose top left pixel is (x, y). Throws when `part` does not fit, or when
  /// the texture does not hold uncompressed pixels of the part's format.
  void update(int x, int y, const Bitmap& part);
  void update(int x, int y, const TextureData& part);

  void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
  /// What it holds: empty once it keeps none.
  const TextureData& pixels() const { return data_; }
  /// Whether the pixels are in memory, so that a new context can be given them.
  bool holdsPixels() const { return !data_.bytes.empty(); }

  bool hasContent() const override { return holdsPixels() || hasGpuCopy(); }

 protected:
  void onDispose() override;

 private:
  void copyIn(int x, int y, PixelFormat format, int width, int height, const std::uint8_t* bytes);
  TextureHandle createOn(RenderDevice& device) override;
  void refreshOn(RenderDevice& device, TextureHandle handle) override;

  TextureData data_;
  bool keepsPixels_ = true;
  /// The rows that the GPU copy lacks: none when the two are equal.
  int firstChangedRow_ = 0;
  int endChangedRow_ = 0;
};

}  // namespace pelor
