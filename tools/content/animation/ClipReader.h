#pragma once

#include "tools/content/animation/Clip.h"
#include "tools/content/animation/PictureFinder.h"

namespace pelor::content {

/// Adds the layers, tracks and metadata below a `clip` or `extend` statement to the clip. Throws
/// a SourceError.
void readClipBody(const Statement& statement, const PictureFinder& pictures, Clip& clip);

/// Carries out a statement such as `cast-point X Y`; false if it is not about metadata.
bool readMetadata(Arguments& arguments, fle::Metadata& metadata);

}  // namespace pelor::content
