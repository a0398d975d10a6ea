/*
 * Checks how 64-bit values pass between bytes, text and floating-point numbers. An EntityId is
 * handled as two 32-bit words, the low one first on the wire but the high one first in its
 * hexadecimal text. Int64 converts to and from a double as an unsigned value. Input that makes no
 * sense gives a value, not an exception.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "game/data/EntityId.h"
#include "game/data/Int64.h"

namespace pelor {
namespace {

const Bytes wireForm = {0x2A, 0, 0, 0, 0x3F, 0, 0x40, 0x01};

TEST(EntityId, TravelsLowWordFirst) {
  ByteReader input(wireForm);
  const EntityId id = EntityId::deserialize(input);
  // The low word 0x0000002A is padded to eight digits, the high word 0x0140003F is not padded.
  // 0x01400000 is 5 times 2 to the power of 22, and the 3F below it does not show in the server
  // number.
  EXPECT_EQ(id.idString(), "140003f0000002a");
  EXPECT_EQ(id.serverId(), 5);

  ByteWriter output;
  EntityId::get("140003f0000002a").serialize(output);
  EXPECT_EQ(output.bytes(), wireForm);
}

TEST(EntityId, ReadsEachWordOfATextUpToItsFirstNonDigit) {
  // The last eight characters form the low word and those before them the high word. So 2ab-cdefg
  // gives 2 and then ab, where the dash ends the reading.
  const std::pair<const char*, const char*> cases[] = {{"00C", "c"},
                                                       {"10000000c", "10000000c"},
                                                       {"", "0"},
                                                       {"xyz", "0"},
                                                       {"-1", "0"},
                                                       {"1x0000002a", "10000002a"},
                                                       {"2ab-cdefg", "2000000ab"}};
  for (const auto& [text, id] : cases) EXPECT_EQ(EntityId::get(text).idString(), id) << text;
  EXPECT_EQ(EntityId::get("0"), EntityId::Empty);
}

TEST(Int64, ConvertsAsUnsigned) {
  EXPECT_EQ(Int64::fromNumber(4294967296.0).value(), 0x1'0000'0000U);
  EXPECT_EQ(Int64::fromNumber(1'709'769'600'123.9).toNumber(), 1'709'769'600'123.0);
  // Only the low word wraps to all ones; the high word stays 0, so -1 does not become the largest
  // 64-bit value.
  EXPECT_EQ(Int64::fromNumber(-1).value(), 0xFFFF'FFFFU);
  EXPECT_EQ(Int64::fromNumber(std::nan("")).value(), 0U);
  EXPECT_EQ(Int64(0x8000'0000'0000'0000).toNumber(), 0x1p63);
}

}  // namespace
}  // namespace pelor
