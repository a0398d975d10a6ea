#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"

// Both functions throw `Error` for data that is cut or corrupt, or that unpacks to more than
// `maxSize`. Memory grows with what really unpacks, never by a declared size. Safe on any thread.

namespace pelor {

inline constexpr std::size_t defaultMaxUnpackedSize = std::size_t{256} << 20;

/// Unpacks the LZMA-alone layout: 5 property bytes, the 64-bit size (all ones if unknown), data.
Bytes unpackLzma(ByteView packed, std::size_t maxSize = defaultMaxUnpackedSize);

/// Unpacks raw deflate, without a zlib header.
Bytes inflateRaw(ByteView packed, std::size_t maxSize = defaultMaxUnpackedSize);

}  // namespace pelor
