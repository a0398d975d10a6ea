#pragma once

#include <numbers>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/render/Painter.h"

namespace pelor {

class Image;

/// Shows the part of an image that a ray from its centre sweeps, as on a clock. Angles are in
/// radians, clockwise from the right.
class DrawArc : public Control {
 public:
  static constexpr double HalfPI = std::numbers::pi / 2;
  static constexpr double DoublePI = 2 * std::numbers::pi;

  /// Takes the image's texture and size, and does not show the image itself.
  explicit DrawArc(Ref<Image> image);
  ~DrawArc() override;

  const Ref<Image>& mImage() const { return image_; }
  void setImage(const Ref<Image>& image) { change(image_, image, Invalid::Styles); }

  /// What the other angles count from; straight up at first.
  double angleOff() const { return angleOff_; }
  void setAngleOff(double angle) { change(angleOff_, angle, Invalid::Data); }

  /// From 0 to 1 of the full turn.
  void drawRatio(double ratio);
  void drawAngle(double start, double end);

 protected:
  void draw() override;
  void render(Painter& painter) override;

 private:
  void addPiece(double low, double high, double diagonal);

  Ref<Image> image_;
  double angleOff_ = 3 * HalfPI;
  double start_ = 0;
  double end_ = 0;
  std::vector<MeshVertex> vertices_;
};

}  // namespace pelor
