/*
 * Converts the 64-bit value from a double and to and from its serialized form.
 */
#include "game/data/Int64.h"

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Numbers.h"

namespace pelor {

Int64 Int64::fromNumber(double number) {
  constexpr double wordRange = 4294967296.0;
  // For 4294967301 the quotient is cut to 1 and the number itself wraps to 5, which gives 1 << 32
  // | 5.
  const std::uint64_t high = toUint32(number / wordRange);
  return Int64(high << 32 | toUint32(number));
}

Int64 Int64::deserialize(ByteReader& input) {
  return Int64(input.readU64());
}

void Int64::serialize(ByteWriter& output) const {
  output.writeU64(value_);
}

}  // namespace pelor
