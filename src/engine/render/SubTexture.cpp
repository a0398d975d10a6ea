/*
 * Presents a region of a parent texture as a picture of its own, without copying pixels. The size,
 * the place of the content and the mapping to the root are worked out when it is made or turned,
 * and kept until then; a later change to the parent's opaque or painted area is not picked up by
 * itself.
 */
#include "engine/render/SubTexture.h"

#include <utility>

namespace pelor {
namespace {

/// (u, v) in the picture is (1 - v, u) in the area that stores it turned.
constexpr Matrix kQuarterTurn{0, 1, -1, 0, 1, 0};

double fraction(double part, double whole) {
  return whole > 0 ? part / whole : 0;
}

}  // namespace

// The order matters: the scale is read before `parent` is moved from, and `root_` needs `parent_`
// to be set.
SubTexture::SubTexture(Ref<Texture> parent, const TextureRegion& region)
    : Texture(0, 0, parent->scale()),
      parent_(std::move(parent)),
      root_(parent_->root()),
      region_(region) {
  updateShape();
}

SubTexture::SubTexture(Ref<Texture> parent, const Rect& area, bool rotated)
    : SubTexture(std::move(parent), TextureRegion{area, rotated}) {}

void SubTexture::setRotated(bool rotated) {
  region_.rotated = rotated;
  updateShape();
}

void SubTexture::onDispose() {
  if (ownsParent_) parent_->dispose();
  Texture::onDispose();
}

void SubTexture::updateShape() {
  const Rect& area = region_.area;
  const Rect& stored = parent_->content();
  const Matrix areaToParent{.a = fraction(area.width, stored.width),
                            .d = fraction(area.height, stored.height),
                            .tx = fraction(area.x - stored.x, stored.width),
                            .ty = fraction(area.y - stored.y, stored.height)};
  const Matrix toParent = region_.rotated ? kQuarterTurn.then(areaToParent) : areaToParent;

  // A turned picture swaps its sides: an area of 20 x 50 shows a picture of 50 x 20.
  const double width = region_.rotated ? area.height : area.width;
  const double height = region_.rotated ? area.width : area.height;
  const Rect frame = region_.frame.value_or(Rect{0, 0, width, height});
  // A frame of 60 x 40 at (-5, -3) puts the content at (5, 3) within a picture of 60 x 40.
  const Rect content{-frame.x, -frame.y, width, height};
  setShape(frame.width, frame.height, content, toParent.then(parent_->toRoot()));

  // What is opaque or painted in the parent is so here too, where it is not turned.
  const auto inherited = [&](const Rect& inParent) {
    const Rect part = inParent.intersection(area);
    return region_.rotated || part.isEmpty()
               ? Rect{}
               : Rect{part.x - area.x + content.x, part.y - area.y + content.y, part.width,
                      part.height};
  };
  // These come after `setShape`, because the setters cut the areas to the current `content`.
  setOpaqueArea(inherited(parent_->opaqueArea()));
  setPaintedArea(inherited(parent_->paintedArea()));
}

}  // namespace pelor
