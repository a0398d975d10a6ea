/*
 * Keeps the read position within 0 to size(), end included, because remaining() subtracts it
 * unsigned and would otherwise wrap round.
 */
#include "engine/base/ByteReader.h"

#include "engine/base/Error.h"

namespace pelor {

void ByteReader::seek(std::size_t position) {
  if (position > size()) throw Error("position {} lies past the end of {} bytes", position, size());
  position_ = position;
}

void ByteReader::throwPastEnd(std::size_t count) const {
  throw Error("unexpected end of data: {} bytes wanted at {} of {}", count, position_, size());
}

}  // namespace pelor
