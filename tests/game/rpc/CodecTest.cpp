/*
 * Tests how call arguments are turned into bytes and back, and how damaged or oversized ones are
 * refused. Encoding yields a block that starts with its own two-byte length, or an empty result if
 * a count does not fit; decoding reads values in the order of the template arguments and throws
 * when the bytes run out. The last test counts the entries of the message catalogue.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/records/IntInt.h"
#include "game/rpc/BinaryProtocolProvider.h"
#include "game/rpc/RpcArgumentInfo.h"
#include "tests/support/rpc/Hex.h"

namespace pelor::test {
namespace {

using BinaryProtocolProvider::decodeArguments;
using BinaryProtocolProvider::encodeArguments;
using testing::ElementsAre;

TEST(Codec, WritesEachSentForm) {
  EXPECT_EQ(encodeArguments(), hex("0000"));
  // The block length is 4 + 2 + 3 = 9. The string's own length counts UTF-8 bytes, so two
  // characters give 3.
  EXPECT_EQ(encodeArguments(-2, std::string("aé")), hex("0900 feffffff 0300 61c3a9"));
  // A list has a one-byte count: 1 + 2 * 4 = 9.
  EXPECT_EQ(encodeArguments(std::vector{1, 2}), hex("0900 02 01000000 02000000"));
  // The low 32 bits come first, each half little-endian.
  EXPECT_EQ(encodeArguments(EntityId::get("1a2b3c4d5e")), hex("0800 5e4d3c2b 1a000000"));
  EXPECT_EQ(encodeArguments(Int64(0x200000001)), hex("0800 01000000 02000000"));
}

TEST(Codec, NeverWrapsACount) {
  EXPECT_TRUE(encodeArguments(std::vector<int>(255)));
  // The count is a single byte, so 256 would be sent as 0.
  EXPECT_FALSE(encodeArguments(std::vector<int>(256)));
  EXPECT_TRUE(encodeArguments(std::string(65533, 'a')));
  // The string's length still fits, but with its two bytes the block comes to 65536, one too many.
  // At 65533 it is exactly 65535.
  EXPECT_FALSE(encodeArguments(std::string(65534, 'a')));
  EXPECT_FALSE(encodeArguments(std::string(65536, 'a')));
}

TEST(Codec, ReadsEachReceivedForm) {
  const auto values = decodeArguments<int, std::string, EntityId, Int64, bool, double,
                                      std::vector<std::string>, Ref<IntInt>, RecordList<IntInt>>(
      hex("feffffff 02006162 0500000001000000 0100000002000000 07 000000000000f83f"
          "02 0000 010063  00  03 01 0100000002000000 00 09 0300000004000000  ffff"));
  // The bytes ffff after the last value stay unread, and that is accepted.
  EXPECT_EQ(values.get<int>(0), -2);
  EXPECT_EQ(values.get<std::string>(1), "ab");
  EXPECT_EQ(values.get<EntityId>(2).idString(), "100000005");
  EXPECT_EQ(values.get<Int64>(3).value(), 0x200000001u);
  // Sent as 07: a bool is true for a byte other than zero. The presence byte 09 of the third pair
  // below works the same way.
  EXPECT_TRUE(values.get<bool>(4));
  EXPECT_EQ(values.get<double>(5), 1.5);
  EXPECT_THAT(values.get<std::vector<std::string>>(6), ElementsAre("", "c"));
  EXPECT_FALSE(values.get<Ref<IntInt>>(7));
  const auto& pairs = values.get<RecordList<IntInt>>(8);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0]->iVal2, 2);
  EXPECT_FALSE(pairs[1]);
  EXPECT_EQ(pairs[2]->iVal1, 3);
}

TEST(Codec, ReadsTheServersIntegersAsWireIntegers) {
  // Record fields must have this type, as its range is that of the wire's 32 bits.
  static_assert(std::is_same_v<decltype(IntInt::iVal1), WireInt>);
  const auto values =
      decodeArguments<WireInt, std::vector<WireInt>>(hex("00000080 02 ffffff7f 01000000"));
  EXPECT_EQ(values.get<WireInt>(0), INT32_MIN);
  EXPECT_THAT(values.get<std::vector<WireInt>>(1), ElementsAre(INT32_MAX, 1));
  EXPECT_TRUE(values.holds(0, INT32_MIN));
  // The list begins with this very number, but a list is not an integer, so the answer is false
  // and not an error.
  EXPECT_FALSE(values.holds(1, INT32_MAX));
}

TEST(Codec, ReadsCountsOfUpToFiveBytes) {
  for (const auto& [text, count] :
       {std::pair{"00", 0u}, {"7f", 127u}, {"ac02", 300u}, {"ffffffff0f", 0xffffffffu}}) {
    const Bytes bytes = hex(text);
    ByteReader in(bytes);
    EXPECT_EQ(readUnsignedAutoInt(in), count) << text;
  }
}

TEST(Codec, TellsAnAbsentListFromAnEmptyOne) {
  using List = std::optional<std::vector<int>>;
  // The block ends before the list, which makes it absent; a count of 00 makes it present but
  // empty.
  EXPECT_FALSE((decodeArguments<int, List>(hex("01000000")).get<List>(1)));
  EXPECT_TRUE((decodeArguments<int, List>(hex("01000000 00")).get<List>(1)));
}

TEST(Codec, RefusesABlockThatEndsInsideAValue) {
  for (const char* list :
       {"80", "02 01", "01 01 01000000", "ffffffff0f 00", "8080808010", "8080808080 00"}) {
    EXPECT_THROW(decodeArguments<RecordList<IntInt>>(hex(list)), Error) << list;
  }
  EXPECT_THROW(decodeArguments<int>(hex("010000")), Error);
  EXPECT_THROW(decodeArguments<std::string>(hex("0300 6162")), Error);
}

TEST(Catalogue, HoldsEveryMessage) {
  // An id without a message gives an entry with this default name, so comparing names tells which
  // ids are in use.
  const std::string_view unknown = RpcArgumentInfo().name;
  int requests = 0;
  int pushes = 0;
  for (std::uint16_t id = 0; id <= 360; ++id) {
    requests += getCbArgInfo(RequestId{id}).name != unknown;
    pushes += getFnArgInfo(PushId{id}).name != unknown;
  }
  // The ids have gaps, so the totals are below the 361 ids tried. Adding or removing a message
  // means changing these numbers.
  EXPECT_EQ(requests, 295);
  EXPECT_EQ(pushes, 193);
}

}  // namespace
}  // namespace pelor::test
