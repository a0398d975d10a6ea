/*
 * Copies a decoded picture into the corner of a bitmap whose sides are powers of two, and hands
 * out a sub-texture of the picture's size if that bitmap is larger.
 */
#include "assets/texture/AutoReloadTexture.h"

#include <bit>

#include "engine/render/SubTexture.h"

namespace pelor {
namespace {

int nextPowerOfTwo(int size) {
  // 300 becomes 512, 256 stays 256, and 0 becomes 1.
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

}  // namespace

Ref<Texture> AutoReloadTexture::fromBitmapData(const Bitmap& bitmap, std::string storagePath) {
  const auto padded = make<AutoReloadTexture>(
      Bitmap(nextPowerOfTwo(bitmap.width()), nextPowerOfTwo(bitmap.height())),
      std::move(storagePath));
  padded->update(0, 0, bitmap);

  const Rect picture{0, 0, static_cast<double>(bitmap.width()),
                     static_cast<double>(bitmap.height())};
  // A 256 by 128 picture needs no part; a 300 by 200 one becomes a part of 512 by 256.
  if (picture == padded->content()) return padded;
  const auto part = make<SubTexture>(padded, picture);
  // The caller gets only the part, so the part has to own the padded texture.
  part->setOwnsParent(true);
  return part;
}

AutoReloadTexture::AutoReloadTexture(Bitmap bitmap, std::string storagePath)
    : PixelTexture(std::move(bitmap), AlphaMode::Premultiplied),
      storagePath_(std::move(storagePath)) {
  setName(storagePath_);
}

}  // namespace pelor
