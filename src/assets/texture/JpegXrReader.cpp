#include "assets/texture/JpegXrReader.h"

#include <cstring>
#include <memory>

#include "engine/base/Error.h"

// Last, because it defines macros named min and max.
#include <JXRGlue.h>

namespace pelor {
namespace {

constexpr U8 kDecodeAlpha = 2;

void check(ERR result) {
  if (Failed(result)) throw Error("A JPEG XR image is corrupt (code {})", result);
}

/// Turns rows that start with packed RGB pixels into RGBA, in place.
void spreadRgb(Bitmap& bitmap) {
  const std::size_t width = bitmap.width();
  for (int y = 0; y < bitmap.height(); ++y) {
    std::uint8_t* row = bitmap.bytes().data() + y * width * Bitmap::kBytesPerPixel;
    for (std::size_t x = width; x-- > 0;) {
      std::memmove(row + x * 4, row + x * 3, 3);
      row[x * 4 + 3] = 255;
    }
  }
}

}  // namespace

Bitmap decodeJpegXr(ByteView file, int width, int height) {
  WMPStream* stream = nullptr;
  check(CreateWS_Memory(&stream, const_cast<std::uint8_t*>(file.data()), file.size()));
  const auto close = [](WMPStream* used) { used->Close(&used); };
  const std::unique_ptr<WMPStream, decltype(close)> streamOwner(stream, close);

  PKImageDecode* decoder = nullptr;
  check(PKImageDecode_Create_WMP(&decoder));
  const auto release = [](PKImageDecode* used) { used->Release(&used); };
  const std::unique_ptr<PKImageDecode, decltype(release)> decoderOwner(decoder, release);
  check(decoder->Initialize(decoder, stream));

  const bool hasAlpha = IsEqualGUID(decoder->guidPixFormat, GUID_PKPixelFormat32bppRGBA);
  if (!hasAlpha && !IsEqualGUID(decoder->guidPixFormat, GUID_PKPixelFormat24bppRGB)) {
    throw Error("A JPEG XR image is neither 24-bit RGB nor 32-bit RGBA");
  }
  if (static_cast<int>(decoder->uWidth) != width || static_cast<int>(decoder->uHeight) != height) {
    throw Error("A JPEG XR image is not {} x {} pixels", width, height);
  }

  decoder->WMP.wmiSCP.uAlphaMode = hasAlpha ? kDecodeAlpha : 0;
  Bitmap bitmap(width, height);
  const PKRect all{0, 0, width, height};
  check(decoder->Copy(decoder, &all, bitmap.bytes().data(), width * Bitmap::kBytesPerPixel));
  if (!hasAlpha) spreadRgb(bitmap);
  return bitmap;
}

}  // namespace pelor
