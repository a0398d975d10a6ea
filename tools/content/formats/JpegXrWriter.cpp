/*
 * Encodes a pixmap as JPEG XR through jxrlib, entirely in memory. The encoder writes to a stream
 * object whose callbacks fill a growing buffer, and that buffer becomes the result. Error codes
 * from the library's calls are turned into exceptions, and a guard releases the encoder when one
 * is thrown.
 */
#include "tools/content/formats/JpegXrWriter.h"

#include <cstring>
#include <memory>

#include "engine/base/Error.h"

// Last, because it defines macros named min and max.
#include <JXRGlue.h>

namespace pelor::content {
namespace {

constexpr U8 kLossless = 1;
/// Not interleaved: jxrlib leaks memory whenever it encodes or decodes that.
constexpr U8 kPlanarAlpha = 2;
constexpr int kMacroblockSize = 16;

/// A stream that the encoder can write to and seek in; jxrlib's own has a fixed size.
struct GrowingStream : WMPStream {
  GrowingStream() : WMPStream{} {
    // The stream object lives in the caller's frame and owns its bytes, so there is nothing to
    // free here.
    Close = [](WMPStream**) -> ERR { return WMP_errSuccess; };
    Write = [](WMPStream* stream, const void* data, size_t size) -> ERR {
      auto& self = static_cast<GrowingStream&>(*stream);
      // Grows but never shrinks, so that the encoder can go back and overwrite a part. With 10
      // bytes held, writing 3 at position 4 leaves 10 bytes and moves the position to 7.
      if (self.bytes.size() < self.position + size) self.bytes.resize(self.position + size);
      std::memcpy(self.bytes.data() + self.position, data, size);
      self.position += size;
      return WMP_errSuccess;
    };
    SetPos = [](WMPStream* stream, size_t position) -> ERR {
      static_cast<GrowingStream*>(stream)->position = position;
      return WMP_errSuccess;
    };
    GetPos = [](WMPStream* stream, size_t* position) -> ERR {
      *position = static_cast<GrowingStream*>(stream)->position;
      return WMP_errSuccess;
    };
  }

  Bytes bytes;
  size_t position = 0;
};

void check(ERR result) {
  if (Failed(result)) throw Error("JPEG XR encoding failed with code {}", result);
}

/// The encoder reads whole macroblocks, so there are spare rows at the end.
Bytes channelRows(const Pixmap& image, size_t channels) {
  // The rows themselves are packed without padding. A 40x20 image with 4 channels gets 56 * 36 * 4
  // = 8064 bytes, of which the first 3200 hold pixels.
  Bytes rows((image.width + kMacroblockSize) * (image.height + kMacroblockSize) * channels);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // With 3 channels this copies red, green and blue and drops alpha, which is the last member of
    // Pixel.
    std::memcpy(&rows[i * channels], &image.pixels[i], channels);
  }
  return rows;
}

}  // namespace

Bytes writeJpegXr(const Pixmap& image, bool keepAlpha) {
  CWMIStrCodecParam parameters{};
  parameters.cfColorFormat = YUV_444;
  parameters.bdBitDepth = BD_LONG;
  parameters.bfBitstreamFormat = SPATIAL;
  parameters.olOverlap = OL_NONE;
  parameters.sbSubband = SB_ALL;
  parameters.uAlphaMode = keepAlpha ? kPlanarAlpha : 0;
  parameters.uiDefaultQPIndex = kLossless;
  parameters.uiDefaultQPIndexAlpha = kLossless;

  // Declared before the guard of the encoder, so it is destroyed after the encoder that points to
  // it.
  GrowingStream stream;
  PKImageEncode* encoder = nullptr;
  check(PKImageEncode_Create_WMP(&encoder));
  // Release wants the address of a pointer; the lambda lends it its own copy.
  const auto release = [](PKImageEncode* used) { used->Release(&used); };
  const std::unique_ptr<PKImageEncode, decltype(release)> owner(encoder, release);

  const U32 channels = keepAlpha ? 4 : 3;
  Bytes rows = channelRows(image, channels);
  check(encoder->Initialize(encoder, &stream, &parameters, sizeof parameters));
  // The separate alpha plane has its own parameters inside the encoder, set once Initialize has
  // run.
  encoder->WMP.wmiSCP_Alpha.uiDefaultQPIndex = kLossless;
  check(encoder->SetPixelFormat(
      encoder, keepAlpha ? GUID_PKPixelFormat32bppRGBA : GUID_PKPixelFormat24bppRGB));
  check(encoder->SetSize(encoder, image.width, image.height));
  // The last argument is the length of a row in bytes and must match the packing of the rows.
  check(encoder->WritePixels(encoder, image.height, rows.data(), image.width * channels));
  // A member is not moved implicitly on return; without the move the whole file would be copied.
  return std::move(stream.bytes);
}

}  // namespace pelor::content
