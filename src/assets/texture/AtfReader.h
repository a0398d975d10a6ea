#pragma once

#include <cstddef>
#include <memory>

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

class JpegXrDecode;

/// `decodeAtf` in two steps: a JPEG XR block's decoder runs from the making of this on, and leaves
/// what it decoded outside the heap until `pixels` takes it. DXT blocks are copied by `pixels`
/// alone. The data must outlive this. One thread at a time.
class AtfDecode {
 public:
  /// Throws if the texture can't be decoded, as far as its header tells.
  AtfDecode(ByteView data, std::size_t offset);
  AtfDecode(AtfDecode&&) noexcept;
  ~AtfDecode();

  /// Whether a decoder runs on its own, which `awaitEnd` waits for.
  bool isRunning() const { return jpegXr_ != nullptr; }
  void awaitEnd();
  /// Throws what went wrong. Once only.
  TextureData pixels();

 private:
  ByteView block_;
  int format_;
  int width_;
  int height_;
  std::unique_ptr<JpegXrDecode> jpegXr_;
};

}  // namespace pelor
