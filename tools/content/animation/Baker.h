#pragma once

#include "tools/content/animation/AnimationLibrary.h"
#include "tools/content/formats/FleWriter.h"

namespace pelor::content {

/// Draws the pictures of a pack and turns its clips into keyframes, one for every frame in which
/// something changes. Throws a SourceError.
fle::Pack bake(const PackSource& source);

}  // namespace pelor::content
