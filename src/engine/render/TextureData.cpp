#include "engine/render/TextureData.h"

#include <algorithm>

#include <squish.h>

#include "engine/base/Error.h"

namespace pelor {
namespace {

constexpr std::size_t kBlockSide = 4;
constexpr std::size_t kDxt1BlockBytes = 8;
constexpr std::size_t kDxt5BlockBytes = 16;

std::size_t expectedBytes(const TextureData& data) {
  const auto width = static_cast<std::size_t>(data.width);
  const auto height = static_cast<std::size_t>(data.height);
  if (!data.isCompressed()) return width * height * data.bytesPerPixel();
  const auto blocksIn = [](std::size_t pixels) { return (pixels + kBlockSide - 1) / kBlockSide; };
  return blocksIn(width) * blocksIn(height) *
         (data.format == PixelFormat::Dxt1 ? kDxt1BlockBytes : kDxt5BlockBytes);
}

}  // namespace

TextureData TextureData::from(Bitmap bitmap) {
  return {PixelFormat::Rgba8, bitmap.width(), bitmap.height(), std::move(bitmap).takeBytes()};
}

std::size_t TextureData::bytesPerPixel() const {
  if (isCompressed()) return 0;
  return format == PixelFormat::Alpha8 ? 1 : Bitmap::kBytesPerPixel;
}

void TextureData::check() const {
  if (width <= 0 || height <= 0 || bytes.size() != expectedBytes(*this)) {
    throw Error("{} bytes are not a texture of {} x {} pixels", bytes.size(), width, height);
  }
}

Bitmap TextureData::toBitmap() const {
  check();
  if (format == PixelFormat::Alpha8) {
    Bitmap bitmap(width, height);
    std::uint8_t* pixel = bitmap.bytes().data();
    for (const std::uint8_t alpha : bytes)
      pixel = std::fill_n(pixel, Bitmap::kBytesPerPixel, alpha);
    return bitmap;
  }
  if (!isCompressed()) return Bitmap::fromBytes(width, height, bytes);

  Bitmap bitmap(width, height);
  const bool opaque = format == PixelFormat::Dxt1;
  squish::DecompressImage(bitmap.bytes().data(), width, height, bytes.data(),
                          opaque ? squish::kDxt1 : squish::kDxt5);
  if (opaque) bitmap.makeOpaque();
  return bitmap;
}

std::pair<int, int> TextureData::sizeWithoutMargin() const {
  if (isCompressed()) return {width, height};
  const std::size_t pixelBytes = bytesPerPixel();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
  const auto isBlank = [&](std::size_t from, std::size_t count) {
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(from);
    return std::all_of(start, start + static_cast<std::ptrdiff_t>(count),
                       [](std::uint8_t byte) { return byte == 0; });
  };
  int rows = height;
  while (rows > 0 && isBlank((rows - 1) * rowBytes, rowBytes)) --rows;
  int columns = 0;
  for (int row = 0; row < rows && columns < width; ++row) {
    int end = width;
    while (end > columns &&
           isBlank(row * rowBytes + static_cast<std::size_t>(end - 1) * pixelBytes, pixelBytes)) {
      --end;
    }
    columns = end;
  }
  return {std::min(width, columns + 1), std::min(height, rows + 1)};
}

}  // namespace pelor
