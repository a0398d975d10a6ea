#pragma once

#include <memory>
#include <vector>

namespace pelor {

struct AnimationInfo;

/// Throws `FileFormatError` if an animation nests itself, directly or through others, or if nesting
/// makes one too deep, too large or too slow to play.
void checkNesting(const std::vector<std::unique_ptr<AnimationInfo>>& animations);

}  // namespace pelor
