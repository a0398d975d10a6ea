#include "assets/res/fle/AnimationInfo.h"

#include <algorithm>

namespace pelor {

int AnimationInfo::frameCount() const {
  return keyFrames.empty() ? kClipFramesPerSecond : std::max(1, keyFrames.back().endFrame);
}

}  // namespace pelor
