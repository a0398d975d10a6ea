#include "ui/toolkit/reels/RunItemIcon.h"

#include <limits>

#include "game/records/ItemDB.h"
#include "ui/toolkit/icons/IconBase.h"

namespace pelor {
namespace {

/// The side of an icon's frame before scaling.
constexpr double frameSide = 90;

}  // namespace

double RunItemIcon::pictureHeight() const {
  return frameSide * scaleOff();
}

double RunItemIcon::pictureWidth() const {
  return frameSide * scaleOff();
}

Ref<DisplayObject> RunItemIcon::makePicture() {
  // The slot holds the frame; the icon's own origin is its picture, inside the frame.
  const auto slot = make<Sprite>();
  const auto icon = slot->add<IconBase>();
  icon->setScaleOff(scaleOff());
  icon->setMinShowCount(std::numeric_limits<int>::max());
  icon->setY((icon->maxHeight() - icon->height()) / 2);
  return slot;
}

void RunItemIcon::showEntry(DisplayObject& picture, int index) {
  auto& slot = static_cast<Sprite&>(picture);
  const auto icon = refCast<IconBase>(slot.childAt(0));
  if (!icon) return;
  const bool known = index >= 0 && index < entryCount();
  icon->setData(known ? itemList_[static_cast<std::size_t>(index)] : nullptr);
}

}  // namespace pelor
