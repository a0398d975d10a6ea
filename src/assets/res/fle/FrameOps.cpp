/*
 * Carries out the steps of keyframes on the children of a clip. The `AddImage` family inserts at
 * an index and moves later children up, while `AddObj` reuses or replaces what is already there.
 * Both set only those fields that the record gave.
 */
#include "assets/res/fle/FrameOps.h"

#include <algorithm>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace pelor {

void ModifyObjBase::doModify(DisplayObject& object) const {
  if (fields.transform) object.setTransformationMatrix(*fields.transform);
  modifyLook(object);
}

void ModifyObjBase::modifyLook(DisplayObject& object) const {
  if (fields.alpha) object.setAlpha(*fields.alpha);
  if (fields.blendMode) object.setBlendMode(*fields.blendMode);
}

void AddImage::apply(MovieClip& clip) const {
  // An index equal to the number of children appends: with three children, 3 works and 4 does
  // nothing.
  if (index > clip.numChildren()) return;
  const auto image = make<Image>(texture);
  image->setColor(clip.color());
  clip.addChildAt(image, index);
  doModify(*image);
}

void AddScale9Image::apply(MovieClip& clip) const {
  if (index > clip.numChildren()) return;
  const auto image = make<Scale9Image>(Scale9Textures{texture, scale9Grid});
  image->setColor(clip.color());
  if (const auto& matrix = fields.transform) {
    // The matrix's scale becomes a size, so that the centre stretches: scales of 2 and 3 turn a 10
    // by 20 image into 20 by 60.
    const Rect bounds = matrix->apply(Rect{0, 0, image->width(), image->height()});
    image->setSize(bounds.width, bounds.height);
    image->setPosition(matrix->tx, matrix->ty);
  }
  modifyLook(*image);
  clip.addChildAt(image, index);
}

void AddMovieClip::apply(MovieClip& clip) const {
  if (index > clip.numChildren()) return;
  // Made with the default internal scale of 1, as the pack's scale already reaches it through the
  // outer clip.
  const auto nested = make<MovieClip>(clip.pack(), *mcInfo);
  nested->setColor(clip.color());
  clip.addChildAt(nested, index);
  clip.takeoverSubMovieClip(nested);
  doModify(*nested);
}

void TransformObj::apply(MovieClip& clip) const {
  // Both positions must exist. The fields go to the child found at `index`, which then ends up at
  // `newIndex`.
  if (std::max(index, newIndex) >= clip.numChildren()) return;
  doModify(*clip.childAt(index));
  if (newIndex != index) clip.swapChildrenAt(index, newIndex);
}

void RemoveObj::apply(MovieClip& clip) const {
  if (index < clip.numChildren()) clip.childAt(index)->dispose();
}

void Clear::apply(MovieClip& clip) const {
  clip.disposeChildren();
}

void PlaceAnchor::apply(MovieClip& clip) const {
  clip.updateAnchor(anchorName, transform);
}

void AddObj::apply(MovieClip& clip) const {
  const auto object = scale9Grid ? placeScale9Image(clip) : placeImage(clip);
  // A reused image may still have the alpha of an earlier keyframe; a record that gives none means
  // opaque.
  object->setAlpha(1);
  modifyLook(*object);
}

Ref<DisplayObject> AddObj::placeImage(MovieClip& clip) const {
  auto image = index < clip.numChildren() ? refCast<Image>(clip.childAt(index)) : nullptr;
  if (image) {
    image->setVisible(true);
    image->setTexture(texture);
    image->readjustSize();
  } else {
    image = make<Image>(texture);
    replaceChild(clip, image);
  }
  image->setColor(clip.color());
  if (fields.transform) image->setTransformationMatrix(*fields.transform);
  return image;
}

Ref<DisplayObject> AddObj::placeScale9Image(MovieClip& clip) const {
  const auto image = make<Scale9Image>(Scale9Textures{texture, *scale9Grid});
  if (const auto& matrix = fields.transform) {
    // Subtracting the mapped origin removes the translation. Scales 2 and 3 with offset (5, 7) map
    // (1, 1) to (7, 10), which leaves (2, 3).
    const Point origin = matrix->apply(Point{0, 0});
    const Point stretch = matrix->apply(Point{1, 1}) - origin;
    image->setSize(texture->width() * stretch.x, texture->height() * stretch.y);
    image->setPosition(origin);
  }
  replaceChild(clip, image);
  return image;
}

void AddObj::replaceChild(MovieClip& clip, const Ref<DisplayObject>& object) const {
  if (index < clip.numChildren()) clip.childAt(index)->dispose();
  // Past the end it appends: index 5 with two children becomes 2. The count is read after the
  // disposal, which may have changed it.
  clip.addChildAt(object, std::min(index, clip.numChildren()));
}

}  // namespace pelor
