#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"
#include "engine/render/TextureData.h"

// The ATF texture container, as docs/content-formats.md describes it. All functions throw an
// `Error` that names the fault, and are safe on any thread.

namespace pelor {

enum class AtfPixelFormat { Uncompressed, Compressed, CompressedAlpha };

struct ATFFormatInfo {
  int width = 0;
  int height = 0;
  AtfPixelFormat pixelDataFormat = AtfPixelFormat::Uncompressed;
};

/// Reads only the header of the texture that starts at `offset`.
ATFFormatInfo detectATFFormat(ByteView data, std::size_t offset = 0);

/// Also checks that the texture is whole and holds a block that `decodeAtf` reads.
ATFFormatInfo checkAtf(ByteView data, std::size_t offset = 0);

/// The pixels of the first level, with straight alpha. DXT blocks stay compressed.
TextureData decodeAtf(ByteView data, std::size_t offset = 0);

}  // namespace pelor
