/*
 * Makes textures that show a pixel region of a parent, and can wrap one in a second texture that
 * covers all of it and holds an extra object alive.
 */
#include "assets/texture/RotateableSubTexture.h"

namespace pelor {
namespace {

/// Shows all of its parent.
class OwnerHoldingTexture : public SubTexture {
 public:
  OwnerHoldingTexture(const Ref<Texture>& picture, Ref<Object> owner)
      : SubTexture(picture, Rect{0, 0, picture->width(), picture->height()}),
        owner_(std::move(owner)) {}

 private:
  Ref<Object> owner_;
};

}  // namespace

RotateableSubTexture::RotateableSubTexture(const Ref<Texture>& parent, const Rect& pixelRegion,
                                           bool rotated, std::string debugName)
    : SubTexture(parent, parent->toUnits(pixelRegion), rotated), debugName_(std::move(debugName)) {}

void RotateableSubTexture::setPaintedPixels(const Rect& pixels) {
  const Rect area = toUnits(pixels);
  // Adding the content's corner moves the area from the picture's own corner to where the content
  // starts.
  setPaintedArea({area.x + content().x, area.y + content().y, area.width, area.height});
}

Ref<Texture> RotateableSubTexture::holdStorageObject(Ref<Object> owner) {
  return make<OwnerHoldingTexture>(Ref<Texture>(this), std::move(owner));
}

}  // namespace pelor
