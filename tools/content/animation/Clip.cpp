/*
 * Computes where the layers of a clip are at a frame and what they show. Each layer's rest values
 * and tracks give its own matrix and alpha, which are then combined with those of its ancestors,
 * and the poses are sorted by depth.
 */
#include "tools/content/animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelor::content {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

template <typename Value>
const Value& heldAt(const std::map<double, Value>& values, double frame) {
  // Needs a key at or before the frame; the maps start with one at 0.
  return std::prev(values.upper_bound(frame))->second;
}

Matrix ownMatrix(const Layer& layer, double frame) {
  using enum Property;
  const auto value = [&](Property property) { return layer.valueAt(property, frame); };
  const double scaleX = value(Scale) * value(ScaleX);
  const double scaleY = value(Scale) * value(ScaleY);
  const double turnX = value(Rotation) * kRadiansPerDegree;
  const double turnY = turnX + value(Skew) * kRadiansPerDegree;
  Matrix m{scaleX * std::cos(turnX), scaleX * std::sin(turnX), -scaleY * std::sin(turnY),
           scaleY * std::cos(turnY)};
  const Point& pivot = layer.pivot;
  // Moves the pivot to itself plus X and Y, whatever the scale and rotation. With a pivot x of 10
  // and a scale of 2, tx is X - 10, so 10 lands on X + 10.
  m.tx = value(X) + pivot.x - (m.a * pivot.x + m.c * pivot.y);
  m.ty = value(Y) + pivot.y - (m.b * pivot.x + m.d * pivot.y);
  return m;
}

Pose poseOf(const Clip& clip, const Layer& layer, int clipFrame) {
  // fmod keeps the sign: frame 2 with shift -5 in a clip of 10 gives -3, hence 7.
  const double shifted = std::fmod(clipFrame + layer.shift, clip.length);
  const double frame = shifted < 0 ? shifted + clip.length : shifted;
  Pose pose{&layer, heldAt(layer.pictures, frame), heldAt(layer.tints, frame),
            ownMatrix(layer, frame), std::clamp(layer.valueAt(Property::Alpha, frame), 0.0, 1.0)};
  if (!layer.parent.empty()) {
    // Passes the unshifted frame, as a parent applies its own shift.
    const Pose parent = poseOf(clip, *clip.findLayer(layer.parent), clipFrame);
    pose.matrix = pose.matrix.then(parent.matrix);
    pose.alpha *= parent.alpha;
  }
  return pose;
}

}  // namespace

double neutralValue(Property property) {
  // Depends on the order of the enumerators.
  return property < Property::Scale ? 0 : 1;
}

double Layer::valueAt(Property property, double frame) const {
  const auto rest = restValues.find(property);
  double value = rest == restValues.end() ? neutralValue(property) : rest->second;
  for (auto [track, end] = tracks.equal_range(property); track != end; ++track) {
    const double part = track->second.at(frame);
    value = neutralValue(property) == 0 ? value + part : value * part;
  }
  return value;
}

const Layer* Clip::findLayer(const std::string& layerName) const {
  const auto found = std::ranges::find(layers, layerName, &Layer::name);
  return found == layers.end() ? nullptr : &*found;
}

std::vector<Pose> Clip::posesAt(int frame) const {
  std::vector<Pose> poses;
  for (const Layer& layer : layers) poses.push_back(poseOf(*this, layer, frame));
  std::ranges::stable_sort(poses, {}, [](const Pose& pose) { return pose.layer->depth; });
  return poses;
}

}  // namespace pelor::content
