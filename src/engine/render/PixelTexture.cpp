#include "engine/render/PixelTexture.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace pelor {

PixelTexture::PixelTexture(Bitmap bitmap, AlphaMode alphaMode, double scale)
    : PixelTexture(TextureData::from(std::move(bitmap)), alphaMode, scale) {}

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
}

void PixelTexture::update(int x, int y, const Bitmap& part) {
  if (isDisposed() || part.bytes().empty()) return;
  if (data_.bytes.empty() || data_.isCompressed()) {
    throw Error("Only a texture that holds plain pixels can be changed in parts");
  }
  if (x < 0 || y < 0 || part.width() > data_.width - x || part.height() > data_.height - y) {
    throw Error("{} x {} pixels at ({}, {}) do not fit in a texture of {} x {}", part.width(),
                part.height(), x, y, data_.width, data_.height);
  }

  constexpr std::ptrdiff_t kPixel = Bitmap::kBytesPerPixel;
  for (std::ptrdiff_t row = 0; row < part.height(); ++row) {
    std::copy_n(part.bytes().begin() + row * part.width() * kPixel, part.width() * kPixel,
                data_.bytes.begin() + ((y + row) * data_.width + x) * kPixel);
  }
  const bool firstChange = firstChangedRow_ == endChangedRow_;
  firstChangedRow_ = firstChange ? y : std::min(firstChangedRow_, y);
  endChangedRow_ = std::max(endChangedRow_, y + part.height());
}

void PixelTexture::onDispose() {
  data_ = {};
  RootTexture::onDispose();
}

TextureHandle PixelTexture::createOn(RenderDevice& device) {
  if (data_.bytes.empty()) return kNoTexture;
  firstChangedRow_ = endChangedRow_ = 0;
  return device.createTexture(data_);
}

void PixelTexture::refreshOn(RenderDevice& device, TextureHandle handle) {
  if (firstChangedRow_ != endChangedRow_) {
    device.updateTexture(handle, data_, firstChangedRow_, endChangedRow_ - firstChangedRow_);
    firstChangedRow_ = endChangedRow_ = 0;
  }
  if (!keepsPixels_) data_ = {};
}

}  // namespace pelor
