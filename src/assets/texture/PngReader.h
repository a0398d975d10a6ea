#pragma once

#include "engine/base/Bytes.h"
#include "engine/render/Bitmap.h"

namespace pelor {

/// Decodes a PNG file. Throws for anything else, and for a picture that declares more than
/// 4096 pixels a side. Safe on any thread.
Bitmap decodePng(ByteView file, AlphaMode alphaMode);

}  // namespace pelor
