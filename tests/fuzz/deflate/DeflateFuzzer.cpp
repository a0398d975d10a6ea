#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/runtime/Compression.h"
#include "tools/content/formats/Compressors.h"

/// The pool file of the splash picture, as the update unpacks it, and unpacked under a cap that it
/// passes; and the input, packed as the content builder packs it, unpacks to itself. The seeds of
/// corpus/ come from seeds.py.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelor;
  const Bytes original(data, data + size);
  if (inflateRaw(content::compressDeflate(original)) != original) std::abort();
  try {
    const Bytes unpacked = inflateRaw(ByteView(data, size));
    if (unpacked.size() > defaultMaxUnpackedSize) std::abort();
    // Under a cap of one byte less, the same data is refused, never cut short.
    if (!unpacked.empty()) {
      try {
        inflateRaw(ByteView(data, size), unpacked.size() - 1);
        std::abort();
      } catch (const Error&) {
      }
    }
  } catch (const Error&) {
    // Refusing a damaged file is the right answer.
  }
  return 0;
}
