/*
 * Holds a texture and draws it over the quad: a trimmed one by bounds and single colour, any other
 * through the four corners.
 */
#include "engine/display/Image.h"

#include <utility>

namespace pelor {

Image::Image(Ref<Texture> texture) : Quad(0, 0), texture_(std::move(texture)) {
  readjustSize();
}

void Image::setTexture(Ref<Texture> texture) {
  if (!isDisposed()) texture_ = std::move(texture);
}

void Image::readjustSize() {
  // Without a texture the size becomes 0 by 0, so call this again after setting one.
  setRectangle(texture_ ? texture_->width() : 0, texture_ ? texture_->height() : 0);
}

void Image::render(Painter& painter) {
  if (!texture_) return;
  Texture& texture = *texture_;
  if (texture.isTrimmed()) {
    painter.drawTexture(texture, {0, 0, texture.width(), texture.height()}, localBounds(), color());
  } else {
    painter.drawQuads(corners(), &texture);
  }
}

void Image::onDispose() {
  texture_.reset();
  Quad::onDispose();
}

}  // namespace pelor
