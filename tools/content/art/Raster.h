#pragma once

#include "tools/content/art/Picture.h"
#include "tools/content/formats/Pixmap.h"

namespace pelor::content {

/// The pixels of a picture.
struct Raster {
  Pixmap pixmap;
  /// The top left corner, in design units from the picture's origin.
  Point corner;
};

/// Draws the picture; safe on any thread. Throws a SourceError.
Raster rasterise(const Picture& picture);

/// Throws a SourceError unless the picture would have its true size when shown on its own.
void requireTextureScale(const Picture& picture);

}  // namespace pelor::content
