#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/animation/Track.h"
#include "tools/content/art/Picture.h"
#include "tools/content/formats/FleWriter.h"

namespace pelor::content {

inline constexpr Pixel kNoTint = {255, 255, 255, 255};

/// Tracks of the first four add up; tracks of the others multiply. Angles are degrees, clockwise.
enum class Property { X, Y, Rotation, Skew, Scale, ScaleX, ScaleY, Alpha };

/// The value of a property without a track.
double neutralValue(Property property);

/// Something that a clip moves: a picture, a nested clip, an anchor, or a bone that only carries
/// other layers.
struct Layer {
  /// The value of a property at a frame.
  double valueAt(Property property, double frame) const;

  std::string name;
  Location where;
  /// The layer whose transformation and alpha this one inherits; empty for none.
  std::string parent;
  Point pivot;
  /// Layers are drawn by rising depth, and otherwise in their order.
  double depth = 0;
  /// By how many frames the layer's own tracks run ahead, wrapping at the end of the clip.
  double shift = 0;
  fle::Blend blend = fle::Blend::Normal;
  bool isAnchor = false;
  /// The name of the nested clip; empty for none.
  std::string clip;
  /// By the frame from which they hold. A null picture shows nothing.
  std::map<double, const Picture*> pictures = {{0, nullptr}};
  std::map<double, Pixel> tints = {{0, kNoTint}};
  std::map<Property, double> restValues;
  std::multimap<Property, Track> tracks;
};

/// Where a layer is, and what it shows, at one frame.
struct Pose {
  const Layer* layer = nullptr;
  const Picture* picture = nullptr;
  Pixel tint;
  Matrix matrix;
  double alpha = 1;
};

/// An animation as its source describes it. The parents of its layers exist and form no cycle.
struct Clip {
  /// Null if there is no such layer.
  const Layer* findLayer(const std::string& layerName) const;
  /// The poses of all layers, in drawing order.
  std::vector<Pose> posesAt(int frame) const;

  std::string name;
  Location where;
  int length = 1;
  std::vector<Layer> layers;
  fle::Metadata metadata;
};

}  // namespace pelor::content
