#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/res/fle/MetaData.h"

namespace pelor {

class MovieClip;

inline constexpr int kClipFramesPerSecond = 30;

/// One step of a keyframe. Operations are read-only and shared by all clips of their animation.
class IFrameOP {
 public:
  virtual ~IFrameOP() = default;
  virtual void apply(MovieClip& clip) const = 0;
};

/// A keyframe, or an anchor frame. It covers the frames from `startFrame` to before `endFrame`.
struct KeyframeInfo {
  int startFrame = 0;
  int endFrame = 0;
  std::vector<std::unique_ptr<const IFrameOP>> opList;
};

/// One animation. Its pack owns it, and it does not change after parsing.
struct AnimationInfo {
  static constexpr double frameDuration = 1.0 / kClipFramesPerSecond;

  /// Empty for an animation that is only played inside others.
  std::string symName;
  std::vector<KeyframeInfo> keyFrames;
  /// Their operations are all `PlaceAnchor`.
  std::vector<KeyframeInfo> anchorFrames;
  MetaData metaData;

  /// Up to the end of the last keyframe in the list, but at least 1; a second if there is none.
  int frameCount() const;
  /// The same in seconds.
  double totalDuration() const { return static_cast<double>(frameCount()) / kClipFramesPerSecond; }
  std::set<std::string> getAnchorList() const;
};

}  // namespace pelor
