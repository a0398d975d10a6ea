/*
 * Supplies RunReel with pictures from a loaded group: texture turns an entry into its texture, or
 * null for a bad index or a missing picture, and the column's sizes come from entry 0 alone.
 */
#include "ui/toolkit/reels/RunNumber.h"

#include "assets/res/ResLoadingGroup.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"

namespace pelor {

Ref<Texture> RunNumber::texture(int index) const {
  if (!group_ || index < 0 || index >= entryCount()) return nullptr;
  const auto image = group_->getImage(keyList_[static_cast<std::size_t>(index)]);
  return image ? image->texture() : nullptr;
}

double RunNumber::pictureHeight() const {
  const auto first = texture(0);
  return first ? first->height() * scaleOff() : 0;
}

double RunNumber::pictureWidth() const {
  const auto first = texture(0);
  return first ? first->width() : 0;
}

Ref<DisplayObject> RunNumber::makePicture() {
  const auto picture = make<Image>();
  picture->setScale(scaleOff());
  return picture;
}

void RunNumber::showEntry(DisplayObject& picture, int index) {
  auto& image = static_cast<Image&>(picture);
  const auto shown = texture(index);
  image.setTexture(shown);
  // Pictures are reused for other entries, whose textures may differ in size, so the image takes
  // the new texture's size.
  if (shown) image.readjustSize();
  image.setVisible(static_cast<bool>(shown));
}

}  // namespace pelor
