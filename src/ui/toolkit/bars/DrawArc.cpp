#include "ui/toolkit/bars/DrawArc.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "ui/toolkit/bars/CutPicture.h"

namespace pelor {
namespace {

constexpr Point middle{0.5, 0.5};

/// Where the ray from the middle leaves the unit square.
Point edgePoint(double angle) {
  const Point direction{std::cos(angle), std::sin(angle)};
  return middle + direction * (0.5 / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

DrawArc::DrawArc(Ref<Image> image) : image_(std::move(image)) {}

DrawArc::~DrawArc() = default;

void DrawArc::drawRatio(double ratio) {
  drawAngle(0, DoublePI * limitedFraction(ratio));
}

void DrawArc::drawAngle(double start, double end) {
  change(start_, start, Invalid::Data);
  change(end_, end, Invalid::Data);
}

void DrawArc::draw() {
  setMeasuredSize({image_->width(), image_->height()});
  vertices_.clear();

  const double low = std::fmod(angleOff_ + std::min(start_, end_), DoublePI);
  const double high = low + std::min(std::abs(end_ - start_), DoublePI);
  for (double quadrant = std::floor(low / HalfPI) * HalfPI; quadrant < high; quadrant += HalfPI) {
    addPiece(std::max(low, quadrant), std::min(high, quadrant + HalfPI), quadrant + HalfPI / 2);
  }
}

/// A piece within one quadrant is two triangles that meet along the way to the square's corner.
void DrawArc::addPiece(double low, double high, double diagonal) {
  if (low >= high) return;
  for (const Point point :
       {edgePoint(low), middle, edgePoint(std::clamp(diagonal, low, high)), edgePoint(high)}) {
    vertices_.push_back({.x = static_cast<float>(point.x * width()),
                         .y = static_cast<float>(point.y * height()),
                         .u = static_cast<float>(point.x),
                         .v = static_cast<float>(point.y)});
  }
}

void DrawArc::render(Painter& painter) {
  if (image_->texture()) painter.drawQuads(vertices_, image_->texture().get());
}

}  // namespace pelor
