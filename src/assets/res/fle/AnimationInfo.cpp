/*
 * Derives an animation's length and the names of its anchors from its parsed frame lists.
 */
#include "assets/res/fle/AnimationInfo.h"

#include <algorithm>

#include "assets/res/fle/FrameOps.h"

namespace pelor {

int AnimationInfo::frameCount() const {
  return keyFrames.empty() ? kClipFramesPerSecond : std::max(1, keyFrames.back().endFrame);
}

std::set<std::string> AnimationInfo::getAnchorList() const {
  std::set<std::string> names;
  for (const KeyframeInfo& frame : anchorFrames) {
    // The cast to a reference throws `std::bad_cast` on any other kind of operation.
    for (const auto& op : frame.opList)
      names.insert(dynamic_cast<const PlaceAnchor&>(*op).anchorName);
  }
  return names;
}

}  // namespace pelor
