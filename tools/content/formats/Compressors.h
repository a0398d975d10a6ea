#pragma once

#include "engine/base/Bytes.h"

namespace pelor::content {

/// The LZMA-alone layout, with the unpacked size filled in: what a server keeps of a pool file.
Bytes compressLzma(ByteView data);

/// DEFLATE without a header.
Bytes compressDeflate(ByteView data);

}  // namespace pelor::content
