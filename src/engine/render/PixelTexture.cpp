/*
 * Keeps a picture's pixels in memory and feeds them to the GPU copy that `RootTexture::prepare`
 * manages. A whole new picture drops that copy, so that the next `prepare` builds another through
 * `createOn`; a partial change only widens a range of pending rows, which `refreshOn` sends. As
 * `prepare` calls `refreshOn` right after `createOn`, a texture that does not keep its pixels
 * frees them as soon as they are uploaded.
 */
#include "engine/render/PixelTexture.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace pelor {

PixelTexture::PixelTexture(Bitmap bitmap, AlphaMode alphaMode, double scale)
    : PixelTexture(TextureData::from(std::move(bitmap)), alphaMode, scale) {}

// The base reads the size before `data` is moved from, because bases are initialised before
// members.
PixelTexture::PixelTexture(TextureData data, AlphaMode alphaMode, double scale)
    : RootTexture(data.width, data.height, alphaMode, scale), data_(std::move(data)) {
  data_.check();
}

PixelTexture::PixelTexture(int pixelWidth, int pixelHeight, AlphaMode alphaMode, double scale)
    : RootTexture(pixelWidth, pixelHeight, alphaMode, scale) {}

void PixelTexture::setPixels(TextureData data) {
  if (isDisposed()) return;
  data.check();
  if (data.width != pixelWidth() || data.height != pixelHeight()) {
    throw Error("{} x {} pixels do not fill a texture of {} x {}", data.width, data.height,
                pixelWidth(), pixelHeight());
  }
  data_ = std::move(data);
  dropGpuCopy();
  contentChanged();
}

void PixelTexture::update(int x, int y, const Bitmap& part) {
  if (part.bytes().empty()) return;
  copyIn(x, y, PixelFormat::Rgba8, part.width(), part.height(), part.bytes().data());
}

void PixelTexture::update(int x, int y, const TextureData& part) {
  if (part.bytes.empty()) return;
  part.check();
  copyIn(x, y, part.format, part.width, part.height, part.bytes.data());
}

void PixelTexture::copyIn(int x, int y, PixelFormat format, int width, int height,
                          const std::uint8_t* bytes) {
  if (isDisposed()) return;
  // Rgba4 is kept as Rgba8 is.
  const std::size_t partPixel = TextureData{.format = format}.bytesPerPixel();
  // Pixel sizes are compared, not formats, so `update` with a `Bitmap` also works on a texture
  // held as Rgba4.
  if (data_.bytes.empty() || data_.isCompressed() || data_.bytesPerPixel() != partPixel) {
    throw Error("Only a texture that holds plain pixels of the same size can be changed in parts");
  }
  // Subtracting avoids the overflow that `x + width` could have: at x 250 of 256, a width of 10
  // exceeds the 6 that are left.
  if (x < 0 || y < 0 || width > data_.width - x || height > data_.height - y) {
    throw Error("{} x {} pixels at ({}, {}) do not fit in a texture of {} x {}", width, height, x,
                y, data_.width, data_.height);
  }

  const auto pixel = static_cast<std::ptrdiff_t>(partPixel);
  for (std::ptrdiff_t row = 0; row < height; ++row) {
    std::copy_n(bytes + row * width * pixel, width * pixel,
                data_.bytes.begin() + ((y + row) * data_.width + x) * pixel);
  }
  // Equal ends mean that nothing is pending; taking the minimum with the idle 0 would send every
  // row from the top. Changes to rows 10 to 14 and then 20 to 25 go out as 10 to 25.
  const bool firstChange = firstChangedRow_ == endChangedRow_;
  firstChangedRow_ = firstChange ? y : std::min(firstChangedRow_, y);
  endChangedRow_ = std::max(endChangedRow_, y + height);
  contentChanged();
}

void PixelTexture::onDispose() {
  data_ = {};
  RootTexture::onDispose();
}

TextureHandle PixelTexture::createOn(RenderDevice& device) {
  if (data_.bytes.empty()) return kNoTexture;
  // The new copy is made from all of `data_`, so earlier partial changes are already in it.
  firstChangedRow_ = endChangedRow_ = 0;
  return device.createTexture(data_, !keepsPixels_ && !repeat());
}

void PixelTexture::refreshOn(RenderDevice& device, TextureHandle handle) {
  if (firstChangedRow_ != endChangedRow_) {
    device.updateTexture(handle, data_, firstChangedRow_, endChangedRow_ - firstChangedRow_);
    firstChangedRow_ = endChangedRow_ = 0;
  }
  if (!keepsPixels_) data_ = {};
}

}  // namespace pelor
