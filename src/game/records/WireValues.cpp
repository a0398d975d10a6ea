/*
 * Decodes variable-length counts and checks a list's count against the bytes left before a caller
 * allocates for it.
 */
#include "game/records/WireValues.h"

#include <limits>

#include "engine/base/Error.h"

namespace pelor {

std::uint32_t readUnsignedAutoInt(ByteReader& in) {
  constexpr int maxBytes = 5;
  constexpr int bitsPerByte = 7;
  constexpr std::uint64_t continues = 1 << bitsPerByte;

  std::uint64_t value = 0;
  for (int i = 0; i < maxBytes; ++i) {
    const std::uint64_t byte = in.readU8();
    // Seven bits per byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. A fifth byte can
    // reach bit 34, hence the 64-bit sum.
    value |= (byte % continues) << (i * bitsPerByte);
    if (value > std::numeric_limits<std::uint32_t>::max()) break;
    if (byte < continues) return static_cast<std::uint32_t>(value);
  }
  throw Error("a list count is wider than 32 bits");
}

std::size_t readListCount(ByteReader& in) {
  const std::size_t count = readUnsignedAutoInt(in);
  if (count > in.remaining()) {
    throw Error("unexpected end of data: a list of {} in {} bytes", count, in.remaining());
  }
  return count;
}

}  // namespace pelor
