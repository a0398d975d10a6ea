#include "assets/res/parser/NestingCheck.h"

#include <algorithm>
#include <unordered_map>

#include "assets/res/fle/FrameOps.h"
#include "assets/res/parser/FleParser.h"

namespace pelor {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxObjects = 50'000;
constexpr std::size_t kMaxOperationsInAStep = 2'000'000;

struct Extent {
  int depth = 1;
  /// No clip of the animation ever holds more display objects.
  std::size_t objects = 1;
  /// The operations that making a clip runs, those of the clips that it makes included.
  std::size_t startOperations = 0;
  /// No step of a clip, however long, runs more operations.
  std::size_t stepOperations = 0;
};

/// Bounds an amount over those of an animation's nested clips that can exist at one time.
class ChildrensShare {
 public:
  void add(std::size_t amount) {
    sum_ += amount;
    largest_ = std::max(largest_, amount);
  }
  std::size_t atMost(std::size_t children) const { return std::min(sum_, children * largest_); }

 private:
  std::size_t sum_ = 0;
  std::size_t largest_ = 0;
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
    if (extent.stepOperations > kMaxOperationsInAStep) {
      throw FileFormatError("The animation \"{}\" may run more than {} operations in one step",
                            animation.symName, kMaxOperationsInAStep);
    }
    return extents_[&animation] = extent;
  }

 private:
  Extent measureContent(const AnimationInfo& animation, int level) {
    Extent extent;
    ChildrensShare objects;
    ChildrensShare stepOperations;
    std::size_t mostChildren = 0;
    for (const KeyframeInfo& keyframe : animation.keyFrames) {
      mostChildren = std::max(mostChildren, keyframe.opList.size());
      std::size_t operations = keyframe.opList.size();
      for (const auto& op : keyframe.opList) {
        const auto* nesting = dynamic_cast<const AddMovieClip*>(op.get());
        if (!nesting) continue;
        const Extent nested = measure(*nesting->mcInfo, level + 1);
        extent.depth = std::max(extent.depth, 1 + nested.depth);
        objects.add(nested.objects);
        stepOperations.add(nested.stepOperations);
        operations += nested.startOperations;
      }
      if (keyframe.startFrame == 0) extent.startOperations += operations;
      extent.stepOperations += operations;
    }
    extent.objects += mostChildren + objects.atMost(mostChildren);
    extent.stepOperations += stepOperations.atMost(mostChildren);
    return extent;
  }

  std::unordered_map<const AnimationInfo*, Extent> extents_;
};

}  // namespace

void checkNesting(const std::vector<std::unique_ptr<AnimationInfo>>& animations) {
  NestingCheck check;
  for (const auto& animation : animations) check.measure(*animation, 0);
}

}  // namespace pelor
