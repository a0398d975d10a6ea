/*
 * Feeds arbitrary bytes to the ATF check and then to full decoding, where only the engine's own
 * Error counts as an expected outcome.
 */
#include "assets/texture/AtfReader.h"
#include "engine/base/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kMostPixelsWorthDecoding = 256 * 256;
  try {
    const pelor::ATFFormatInfo format = pelor::checkAtf({data, size});
    // Decided from the checked dimensions, before time goes into decoding.
    if (format.width * format.height > kMostPixelsWorthDecoding) return 0;
    pelor::decodeAtf({data, size}).toBitmap();
  } catch (const pelor::Error&) {
    // A refusal is the right answer to most inputs.
  }
  return 0;
}
