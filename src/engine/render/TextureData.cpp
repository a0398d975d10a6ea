/*
 * Validates, measures and unpacks texture pixels, and finds how much of a picture is blank at its
 * right and bottom. Plain formats are measured by the pixel, DXT ones by blocks of 4 x 4.
 * `toBitmap` runs `check` before it reads, while the margin functions index `bytes` by the stated
 * size and so need data that would pass it. For compressed pixels whose sides are multiples of 4,
 * `sizeWithoutMargin` gives a size that `withoutMargin` can cut to.
 */
#include "engine/render/TextureData.h"

#include <algorithm>

#include <squish.h>

#include "engine/base/Error.h"

namespace pelor {
namespace {

constexpr std::size_t kBlockSide = 4;
constexpr std::size_t kDxt1BlockBytes = 8;
constexpr std::size_t kDxt5BlockBytes = 16;

// Blocks are rounded up, since a partly covered block is stored whole: 5 x 8 pixels of DXT1 take 2
// x 2 blocks, 32 bytes. The sides must not be negative, or the casts would wrap; `check` tests
// that first.
std::size_t expectedBytes(const TextureData& data) {
  const auto width = static_cast<std::size_t>(data.width);
  const auto height = static_cast<std::size_t>(data.height);
  if (!data.isCompressed()) return width * height * data.bytesPerPixel();
  const auto blocksIn = [](std::size_t pixels) { return (pixels + kBlockSide - 1) / kBlockSide; };
  return blocksIn(width) * blocksIn(height) *
         (data.format == PixelFormat::Dxt1 ? kDxt1BlockBytes : kDxt5BlockBytes);
}

std::size_t blockBytes(PixelFormat format) {
  return format == PixelFormat::Dxt1 ? kDxt1BlockBytes : kDxt5BlockBytes;
}

/// Whether a compressed block shows nothing but zero bytes: its colours, and its alpha where the
/// format keeps one (DXT1 goes to the GPU as opaque).
bool isBlankBlock(const std::uint8_t* block, PixelFormat format) {
  constexpr std::size_t kPixels = kBlockSide * kBlockSide;
  std::uint8_t pixels[kPixels * Bitmap::kBytesPerPixel];
  const bool opaque = format == PixelFormat::Dxt1;
  squish::Decompress(pixels, block, opaque ? squish::kDxt1 : squish::kDxt5);
  for (std::size_t i = 0; i < kPixels; ++i) {
    const std::uint8_t* pixel = pixels + i * Bitmap::kBytesPerPixel;
    // Black is enough for DXT1. In DXT5, opaque black has a nonzero alpha and so is not blank.
    if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0 || (!opaque && pixel[3] != 0)) {
      return false;
    }
  }
  return true;
}

/// As `sizeWithoutMargin`, in whole blocks, with one more row and column of blank blocks.
std::pair<int, int> compressedSizeWithoutMargin(const TextureData& data) {
  const auto side = static_cast<int>(kBlockSide);
  // With other sides the last blocks reach past the picture, so the full size is given and nothing
  // is cut.
  if (data.width % side != 0 || data.height % side != 0) return {data.width, data.height};
  const int across = data.width / side;
  const int down = data.height / side;
  const std::size_t size = blockBytes(data.format);
  const auto isBlank = [&](int column, int row) {
    const auto block = static_cast<std::size_t>(row) * static_cast<std::size_t>(across) +
                       static_cast<std::size_t>(column);
    return isBlankBlock(data.bytes.data() + block * size, data.format);
  };
  int rows = down;
  const auto rowIsBlank = [&](int row) {
    for (int column = 0; column < across; ++column) {
      if (!isBlank(column, row)) return false;
    }
    return true;
  };
  while (rows > 0 && rowIsBlank(rows - 1)) --rows;
  // The widest extent found so far. Each row is scanned from the right only down to it, as a
  // narrower row can't change the result, and the search ends once a row reaches the full width.
  int columns = 0;
  for (int row = 0; row < rows && columns < across; ++row) {
    int end = across;
    while (end > columns && isBlank(end - 1, row)) --end;
    columns = end;
  }
  // For 64 x 64 pixels with content in the first 3 block columns and 2 block rows, this gives 16 x
  // 12. A wholly blank picture keeps one block, and content in the last column or row keeps that
  // side whole.
  return {std::min(data.width, (columns + 1) * side), std::min(data.height, (rows + 1) * side)};
}

}  // namespace

TextureData TextureData::from(Bitmap bitmap) {
  // Braces evaluate from left to right, so the size is read before the bytes are moved out.
  return {PixelFormat::Rgba8, bitmap.width(), bitmap.height(), std::move(bitmap).takeBytes()};
}

std::size_t TextureData::bytesPerPixel() const {
  if (isCompressed()) return 0;
  return format == PixelFormat::Alpha8 ? 1 : Bitmap::kBytesPerPixel;
}

// The sides are tested before `expectedBytes` is called, which relies on them being positive.
void TextureData::check() const {
  if (width <= 0 || height <= 0 || bytes.size() != expectedBytes(*this)) {
    throw Error("{} bytes are not a texture of {} x {} pixels", bytes.size(), width, height);
  }
}

Bitmap TextureData::toBitmap() const {
  // The unpacking below trusts the size, so a mismatch has to throw before `bytes` is read.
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
  // A DXT1 block can code transparent pixels, which squish unpacks with alpha 0, but this format
  // counts as opaque.
  if (opaque) bitmap.makeOpaque();
  return bitmap;
}

// Both kept sides must be multiples of 4 no larger than the picture, whose own sides must be
// multiples of 4 too, because the divisions round down. Blocks are copied as they are, without
// decoding. Cutting DXT5 from 64 to 16 pixels across copies 4 blocks, 64 bytes, from each row of
// 256.
TextureData TextureData::withoutMargin(int keptWidth, int keptHeight) const {
  if (!isCompressed()) throw Error("only compressed pixels are cut by blocks");
  const auto side = static_cast<int>(kBlockSide);
  const std::size_t size = blockBytes(format);
  const auto across = static_cast<std::size_t>(width / side);
  const auto keptAcross = static_cast<std::size_t>(keptWidth / side);
  TextureData kept{format, keptWidth, keptHeight, {}};
  kept.bytes.reserve(keptAcross * static_cast<std::size_t>(keptHeight / side) * size);
  for (int row = 0; row < keptHeight / side; ++row) {
    const auto start =
        bytes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * across * size);
    kept.bytes.insert(kept.bytes.end(), start,
                      start + static_cast<std::ptrdiff_t>(keptAcross * size));
  }
  return kept;
}

std::pair<int, int> TextureData::sizeWithoutMargin() const {
  if (isCompressed()) return compressedSizeWithoutMargin(*this);
  const std::size_t pixelBytes = bytesPerPixel();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * pixelBytes;
  const auto isBlank = [&](std::size_t from, std::size_t count) {
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(from);
    return std::all_of(start, start + static_cast<std::ptrdiff_t>(count),
                       [](std::uint8_t byte) { return byte == 0; });
  };
  // Rows go first, so that the search for columns below skips those already known to be blank.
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
  // If the last nonzero pixels lie in column 29 and row 9, counted from 0, a 100 x 50 picture
  // gives 31 x 11. One of all zeros gives 1 x 1, never an empty size.
  return {std::min(width, columns + 1), std::min(height, rows + 1)};
}

}  // namespace pelor
