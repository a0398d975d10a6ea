#pragma once

#include <cstdint>

#include "engine/base/Bytes.h"
#include "engine/render/Bitmap.h"

namespace pelor {

/// The pixels of a PNG file, with straight alpha. Throws `Error` for anything else, and, before it
/// decodes, for a picture that declares more than `maxSide` pixels a side. Safe on any thread.
Bitmap readPngPixels(ByteView file, std::uint32_t maxSide);

}  // namespace pelor
