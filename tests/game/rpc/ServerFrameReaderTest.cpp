/*
 * Feeds the reader byte streams cut at awkward places and checks which messages come out, and
 * when. Bytes go in through append, and next is called until it has no message left; an error is
 * thrown from next as well. A message is handed out as soon as it is whole, even if its frame is
 * not. That keeps memory bounded, and it means that messages ahead of a bad one have already been
 * delivered.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "game/rpc/ServerFrameReader.h"
#include "tests/support/rpc/Hex.h"

namespace pelor::test {
namespace {

/// Reads all that `bytes` complete, as "context:function:block" or "error".
std::vector<std::string> readAll(ServerFrameReader& reader, ByteView bytes) {
  std::vector<std::string> read;
  reader.append(bytes);
  for (bool more = true; more;) {
    try {
      const auto message = reader.next();
      more = message.has_value();
      if (more) {
        read.push_back(fmt::format("{}:{}:{}", message->contextId, message->functionId,
                                   asText(message->block)));
      }
    } catch (const Error&) {
      // The loop goes on after an error, so next must make progress or fall silent after throwing;
      // a reader that threw the same error again would keep this loop running.
      read.emplace_back("error");
    }
  }
  return read;
}

// A frame of 21 bytes: a push 32 from context 7 with "ab", and a reply to 2315 with "xyz".
const Bytes twoMessages = hex("15000000  07000000 2000 0200 6162  0b090000 0000 0300 78797a");

TEST(ServerFrameReader, GivesEachMessageOnceItsLastByteHasArrived) {
  ServerFrameReader reader;
  std::vector<std::string> read;
  std::vector<std::size_t> whenRead;
  for (std::size_t i = 0; i < twoMessages.size(); ++i) {
    const Bytes piece(1, twoMessages[i]);
    for (std::string& message : readAll(reader, piece)) {
      read.push_back(std::move(message));
      whenRead.push_back(i + 1);
    }
  }
  EXPECT_THAT(read, testing::ElementsAre("7:32:ab", "2315:0:xyz"));
  // The 4 bytes of the length come first. The messages take 8 + 2 and 8 + 3 bytes, so they are
  // complete at bytes 14 and 25, the first one well before its frame ends.
  EXPECT_THAT(whenRead, testing::ElementsAre(4 + 10, 4 + 10 + 11));

  Bytes twice = twoMessages;
  twice.insert(twice.end(), twoMessages.begin(), twoMessages.end());
  EXPECT_THAT(readAll(reader, twice),
              testing::ElementsAre("7:32:ab", "2315:0:xyz", "7:32:ab", "2315:0:xyz"));
}

TEST(ServerFrameReader, AMessagePastTheEndOfItsFrameSkipsOnlyTheRestOfThatFrame) {
  // The first frame has 10 bytes but its block claims 3 where 2 are left. The second holds a good
  // message of 10 bytes and then 2 more, too few for a header of 8.
  for (const char* frame : {"0a000000 07000000 2000 0300 6162",          // a block too long
                            "0c000000 07000000 2000 0200 6162 0700"}) {  // a header too long
    ServerFrameReader reader;
    const Bytes bad = hex(frame);
    // Six bytes are the length and half a context id, not enough to show the mistake yet.
    EXPECT_THAT(readAll(reader, ByteView(bad).first(6)), testing::IsEmpty()) << frame;
    Bytes rest(bad.begin() + 6, bad.end());
    rest.insert(rest.end(), twoMessages.begin(), twoMessages.end());
    EXPECT_THAT(readAll(reader, ByteView(rest).first(rest.size() - 1)),
                testing::Contains("error").Times(1))
        << frame;
    // The last byte completes the last message of the next frame, so the reader has found the
    // start of that frame again.
    EXPECT_THAT(readAll(reader, ByteView(rest).last(1)), testing::ElementsAre("2315:0:xyz"))
        << frame;
  }
}

TEST(ServerFrameReader, AnImpossibleLengthEndsAllReading) {
  for (const char* length : {"00000000", "00000080", "ffffffff"}) {
    ServerFrameReader reader;
    Bytes bytes = twoMessages;
    const Bytes impossible = hex(length);
    bytes.insert(bytes.end(), impossible.begin(), impossible.end());
    bytes.insert(bytes.end(), twoMessages.begin(), twoMessages.end());
    EXPECT_THAT(readAll(reader, bytes), testing::ElementsAre("7:32:ab", "2315:0:xyz", "error"));
    // The failure is permanent: without a usable length the start of the next frame is unknown, so
    // even valid bytes appended later yield nothing, not even a second error.
    EXPECT_THAT(readAll(reader, twoMessages), testing::IsEmpty());
  }
}

// The longest frame, of pushes with the largest block: 64 MiB of it, in the pieces of a socket.
TEST(ServerFrameReader, HoldsNoMoreThanOneMessageOfAHugeFrame) {
  constexpr std::size_t block = 0xffff;
  ByteWriter message;
  message.writeU32(9);
  message.writeU16(32);
  message.writeU16(block);
  message.writeBytes(Bytes(block, 'm'));

  ServerFrameReader reader;
  const Bytes longest = hex("ffffff7f");
  reader.append(longest);
  // The length 0x7fffffff is accepted and simply waits for its first message.
  EXPECT_FALSE(reader.next());
  Bytes stream;
  std::size_t read = 0;
  std::size_t mostHeld = 0;
  for (int i = 0; i < 1024; ++i) {
    stream.insert(stream.end(), message.bytes().begin(), message.bytes().end());
    // A message is 65,543 bytes, 7 more than a piece of 65,536. Each round passes on one piece and
    // leaves 7 bytes more behind, so after 1,024 rounds the last message lacks 7,168 bytes and
    // 1,023 are whole.
    const std::size_t whole = stream.size() - stream.size() % 65'536;
    reader.append(ByteView(stream).first(whole));
    while (const auto next = reader.next()) read += next->block.size() == block ? 1 : 0;
    stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    mostHeld = std::max(mostHeld, reader.heldBytes());
  }
  EXPECT_GE(read, 1023U);
  EXPECT_LE(mostHeld, message.size());

  // Once a small message has followed, the large buffer is given back.
  ServerFrameReader after;
  const Bytes large(message.bytes().begin(), message.bytes().end());
  Bytes frame = hex("1c000100");  // 65,543 + 10 + 11 bytes: one large message, then twoMessages'.
  frame.insert(frame.end(), large.begin(), large.end());
  // Skips the length of twoMessages, since its messages now belong to the larger frame.
  frame.insert(frame.end(), twoMessages.begin() + 4, twoMessages.end());
  // The length, the header and 12 bytes of the block: the reader has to keep a partial large
  // message across two appends.
  EXPECT_THAT(readAll(after, ByteView(frame).first(20)), testing::IsEmpty());
  EXPECT_THAT(readAll(after, ByteView(frame).subspan(20)), testing::SizeIs(3));
  EXPECT_LE(after.heldBytes(), 4096U);
}

}  // namespace
}  // namespace pelor::test
