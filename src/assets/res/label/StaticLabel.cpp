/*
 * Draws a fixed text into a bitmap for the atlas, then shows the region that the atlas hands back.
 * The size comes from the text layout, not the texture, because the atlas needs it to reserve that
 * region.
 */
#include "assets/res/label/StaticLabel.h"

#include <cmath>
#include <utility>

#include "engine/display/text/DrawText.h"
#include "engine/display/text/TextField.h"
#include "engine/render/Bitmap.h"

namespace pelor {

StaticLabel::StaticLabel(TextLayout layout, std::vector<TextFilter> filters)
    : layout_(std::move(layout)), filters_(std::move(filters)) {
  Image::setVisible(false);
}

double StaticLabel::width() const {
  // Rounded up to whole pixels for the bitmap: 40.2 becomes 41, plus a gutter on each side.
  return std::ceil(layout_.width()) + 2 * TextField::gutter;
}

double StaticLabel::height() const {
  return std::ceil(layout_.height()) + 2 * TextField::gutter;
}

Bitmap StaticLabel::draw() const {
  constexpr int gutter = static_cast<int>(TextField::gutter);
  Bitmap picture(static_cast<int>(width()), static_cast<int>(height()));
  drawText(picture, gutter, gutter, layout_, filters_);
  return picture;
}

void StaticLabel::setContent(Ref<Texture> region) {
  setTexture(std::move(region));
  readjustSize();
  // A label that is only moved within the atlas stays as its owner has set it.
  if (!std::exchange(wasDrawn_, true)) setVisible(!isHidden_);
}

}  // namespace pelor
