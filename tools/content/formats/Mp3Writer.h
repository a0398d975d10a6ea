#pragma once

#include <span>

#include "engine/base/Bytes.h"

namespace pelor::content {

/// Encodes mono samples between -1 and 1. The file states its exact length, so that it loops
/// without a gap.
Bytes writeMp3(std::span<const float> samples, int sampleRate);

}  // namespace pelor::content
