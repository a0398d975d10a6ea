/*
 * Writes a small record, compares it byte for byte, and reads it back in the same order.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

const Bytes sample = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F, 2, 0, 'h', 'i'};

TEST(ByteWriter, WritesLittleEndian) {
  ByteWriter writer;
  writer.writeU16(0);
  writer.writeI32(-2);
  writer.writeF32(1.5F);
  writer.writeShortText("hi");
  writer.patchU16(0, 0x1234);
  EXPECT_EQ(writer.bytes(), sample);

  // Four bytes from offset 11 would end one past the 14 bytes. The text below is one longer than
  // its 16-bit length can count.
  EXPECT_THROW(writer.patchU32(sample.size() - 3, 0), Error);
  EXPECT_THROW(writer.writeShortText(std::string(65536, 'x')), Error);
}

TEST(ByteReader, ReadsLittleEndianAndNeverPastTheEnd) {
  ByteReader reader(sample);
  EXPECT_EQ(reader.readU16(), 0x1234);
  EXPECT_EQ(reader.readI32(), -2);
  EXPECT_EQ(reader.readF32(), 1.5F);
  // Only four bytes remain here. Each failed call must leave the position alone, or the short text
  // after them would not read.
  EXPECT_THROW(reader.readU64(), Error);
  EXPECT_THROW(reader.readText(SIZE_MAX), Error);
  EXPECT_THROW(reader.seek(sample.size() + 1), Error);
  EXPECT_EQ(reader.readShortText(), "hi");
  EXPECT_TRUE(reader.atEnd());
}

}  // namespace
}  // namespace pelor
