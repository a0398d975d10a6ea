/*
 * Draws a texture as three rows of three quads, stretching the middle while the border keeps its
 * proportions. `render` has `sliceAxis` cut each axis on its own, then pairs every row with every
 * column. The size is taken from the texture only in `readjustSize`.
 */
#include "engine/display/Scale9Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Painter.h"

namespace pelor {
namespace {

/// A grid without extent still stretches the line of pixels that it lies on.
constexpr double kThinnestSlice = 0.001;

/// A strip of the texture along one axis, and where it is drawn.
struct Slice {
  double sourceStart;
  double sourceSize;
  double start;
  double size;
};

// With a texture of 30, a grid from 10 to 20 and a scale of 1, a size of 100 gives slices of 10,
// 80 and 10. A size of 10 halves the border: 5, 0 and 5. A negative size makes every extent
// negative, which mirrors the picture.
std::array<Slice, 3> sliceAxis(double textureSize, double gridStart, double gridSize, double size,
                               double borderScale) {
  // Leaves at least the thinnest slice for the middle. The inner `max` keeps the upper limit from
  // falling below 0, which `std::clamp` does not allow.
  const double first = std::clamp(gridStart, 0.0, std::max(textureSize - kThinnestSlice, 0.0));
  const double middle = std::max(std::min(gridSize, textureSize - first), kThinnestSlice);
  const double last = std::max(textureSize - first - middle, 0.0);

  const double border = first + last;
  // Without a border there is nothing to scale, and the division by zero is avoided.
  const double fitting = border > 0 ? std::min(borderScale, std::abs(size) / border) : 0;
  const double scale = std::copysign(fitting, size);
  return {{{0, first, 0, first * scale},
           {first, middle, first * scale, size - border * scale},
           {first + middle, last, size - last * scale, last * scale}}};
}

}  // namespace

Scale9Textures Scale9Textures::horizontalSlices(const Ref<Texture>& texture, double first,
                                                double second) {
  // The grid spans the full height, so the top and bottom rows come out with no height.
  return {texture, {first, 0, second, texture->height()}};
}

Scale9Textures Scale9Textures::verticalSlices(const Ref<Texture>& texture, double first,
                                              double second) {
  return {texture, {0, first, texture->width(), second}};
}

Scale9Image::Scale9Image(Scale9Textures textures, double borderScale)
    : textures_(std::move(textures)), borderScale_(borderScale) {
  readjustSize();
}

void Scale9Image::setTextures(Scale9Textures textures) {
  // After disposal a new texture would be held again, although `onDispose` has let go of the old
  // one.
  if (!isDisposed()) textures_ = std::move(textures);
}

void Scale9Image::readjustSize() {
  const Ref<Texture>& texture = textures_.texture;
  width_ = texture ? texture->width() * borderScale_ : 0;
  height_ = texture ? texture->height() * borderScale_ : 0;
}

Rect Scale9Image::localBounds() const {
  return Matrix::scaling(width_, height_).apply(Rect{0, 0, 1, 1});
}

void Scale9Image::render(Painter& painter) {
  if (!textures_.texture) return;
  Texture& texture = *textures_.texture;
  const Rect& grid = textures_.grid;
  const auto columns = sliceAxis(texture.width(), grid.x, grid.width, width_, borderScale_);
  for (const Slice& row : sliceAxis(texture.height(), grid.y, grid.height, height_, borderScale_)) {
    for (const Slice& column : columns) {
      painter.drawTexture(texture,
                          {column.sourceStart, row.sourceStart, column.sourceSize, row.sourceSize},
                          {column.start, row.start, column.size, row.size}, color_);
    }
  }
}

void Scale9Image::onDispose() {
  textures_ = {};
  DisplayObject::onDispose();
}

}  // namespace pelor
