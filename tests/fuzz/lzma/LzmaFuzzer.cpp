#include <cstdint>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/runtime/Compression.h"
#include "tools/content/formats/Compressors.h"

namespace pelor {
namespace {

constexpr std::size_t kSizeOffset = 5;
constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};

/// The unpacked size that the header declares.
std::uint64_t declaredSize(ByteView packed) {
  std::uint64_t size = 0;
  for (std::size_t i = 0; i < sizeof size; ++i)
    size |= std::uint64_t{packed[kSizeOffset + i]} << (8 * i);
  return size;
}

}  // namespace
}  // namespace pelor

/// The body of a pool file, as the download queue unpacks it. What unpacks is as long as the header
/// says, when it says; and the input, packed as the content builder packs it, unpacks to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelor;
  const ByteView packed(data, size);
  const Bytes original(data, data + size);
  if (unpackLzma(content::compressLzma(original)) != original) std::abort();
  try {
    const Bytes unpacked = unpackLzma(packed);
    if (unpacked.size() > defaultMaxUnpackedSize) std::abort();
    const std::uint64_t declared = declaredSize(packed);
    if (declared != kUnknownSize && declared != unpacked.size()) std::abort();
  } catch (const Error&) {
    // Refusing a damaged body is the right answer.
  }
  return 0;
}
