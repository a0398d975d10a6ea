#pragma once

#include <vector>

#include "tools/content/sound/Recipe.h"

namespace pelor::content {

inline constexpr int kSampleRate = 32000;

/// Mono samples between -1 and 1. A recipe always gives the same samples.
std::vector<float> synthesise(const Recipe& recipe);

}  // namespace pelor::content
