#pragma once

#include "engine/base/Bytes.h"
#include "engine/render/Bitmap.h"

namespace pelor {

/// Decodes a JPEG XR file of 24-bit RGB or 32-bit RGBA. Throws unless it is one, and of the
/// expected size. Safe on any thread, and against hostile data: the work is done by a process of
/// its own, pelor-jxr, which must stand in the same folder as the running program.
Bitmap decodeJpegXr(ByteView file, int width, int height);

}  // namespace pelor
