#pragma once

#include "engine/base/Bytes.h"
#include "tools/content/formats/Pixmap.h"

namespace pelor::content {

/// A lossless JPEG XR file of 32-bit RGBA pixels, or of 24-bit RGB ones without `keepAlpha`.
Bytes writeJpegXr(const Pixmap& image, bool keepAlpha);

}  // namespace pelor::content
