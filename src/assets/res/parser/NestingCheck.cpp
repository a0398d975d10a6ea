#include "assets/res/parser/NestingCheck.h"

#include <algorithm>
#include <unordered_map>

#include "assets/res/fle/FrameOps.h"
#include "assets/res/parser/FleParser.h"

namespace pelor {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxObjects = 50'000;

struct Extent {
  int depth = 1;
  /// No clip of the animation ever holds more display objects.
  std::size_t objects = 1;
};

class NestingCheck {
 public:
  /// `level` counts the animations around this one. A cycle shows as nesting without end.
  Extent measure(const AnimationInfo& animation, int level) {
    const auto known = extents_.find(&animation);
    const bool isNew = known == extents_.end();
    if (level + (isNew ? 1 : known->second.depth) > kMaxDepth) {
      throw FileFormatError("The animation \"{}\" nests itself, or is nested more than {} deep",
                            animation.symName, kMaxDepth);
    }
    if (!isNew) return known->second;

    const Extent extent = measureContent(animation, level);
    if (extent.objects > kMaxObjects) {
      throw FileFormatError("The animation \"{}\" may show more than {} objects", animation.symName,
                            kMaxObjects);
    }
    return extents_[&animation] = extent;
  }

 private:
  Extent measureContent(const AnimationInfo& animation, int level) {
    Extent largest{0, 0};
    std::size_t allNested = 0;
    std::size_t mostChildren = 0;
    for (const KeyframeInfo& keyframe : animation.keyFrames) {
      mostChildren = std::max(mostChildren, keyframe.opList.size());
      for (const auto& op : keyframe.opList) {
        const auto* nesting = dynamic_cast<const AddMovieClip*>(op.get());
        if (!nesting) continue;
        const Extent nested = measure(*nesting->mcInfo, level + 1);
        largest = {std::max(largest.depth, nested.depth), std::max(largest.objects, nested.objects)};
        allNested += nested.objects;
      }
    }
    return {1 + largest.depth,
            1 + mostChildren + std::min(allNested, mostChildren * largest.objects)};
  }

  std::unordered_map<const AnimationInfo*, Extent> extents_;
};

}  // namespace

void checkNesting(const std::vector<std::unique_ptr<AnimationInfo>>& animations) {
  NestingCheck check;
  for (const auto& animation : animations) check.measure(*animation, 0);
}

}  // namespace pelor
