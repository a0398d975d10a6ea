/*
 * Drives the client connection from both ends: calls go in through rpc, while a scripted peer on a
 * loopback socket collects the bytes that arrive and writes hex frames back. Handlers append words
 * to one log string, so a single comparison checks both what was delivered and in which order. The
 * tests advance the runtime by hand, which pins flushes and timeouts to the millisecond. Frames to
 * the server start with a 16-bit length and frames from it with a 32-bit one, both little-endian
 * and not counting themselves.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "engine/runtime/TcpListener.h"
#include "game/rpc/CppServerAPI.h"
#include "game/rpc/Framing.h"
#include "game/rpc/client/CppServerProxy.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/rpc/Hex.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

// Messages of the server: MoneyUpdated(5, 1), and 7 in reply to the first request.
const std::string moneyPush = "00000000 2000 0800 05000000 01000000 ";
// The id 0x090b is 2315, which the first request of a connection gets. Later requests count up
// from there.
const std::string firstReply = "0b090000 0000 0400 07000000 ";

/// The client against a scripted peer on a real socket.
class CppServerProxyTest : public testing::Test {
 protected:
  CppServerProxyTest() {
    rpc->on(Event::Close, owner, [this] { log += "close "; });
    rpc->handle_MoneyUpdated(owner, [this](int value) { log += fmt::format("money{} ", value); });
    runtime.settle();
  }
  ~CppServerProxyTest() override { rpc->dispose(); }

  void accept(Ref<TcpSocket> socket) {
    peer = std::move(socket);
    peer->setHandlers({.received = {owner, [this](ByteView bytes) {
                                      received.insert(received.end(), bytes.begin(), bytes.end());
                                    }}});
  }

  void send(const std::string& bytes) {
    peer->write(hex(bytes));
    runtime.settle();
  }

  // Only queues the call. Nothing reaches the peer before the next flush, which is what separates
  // sent from unsent requests in the tests below.
  void request() {
    rpc->HeartBeat()
        .callback(owner, [this](int value) { log += fmt::format("reply{} ", value); })
        .exception(owner, [this] { log += "cancelled "; });
  }

  void requestAndFlush() {
    request();
    runtime.advance(CppServerProxy::flushIntervalMillis);
  }

  // Declared first, so that it is built before the socket objects and destroyed after them. The
  // listener's initializer already uses owner, which therefore has to stand above it too.
  TestRuntime runtime;
  Ref<Object> owner = make<Object>();
  Ref<TcpSocket> peer;
  Bytes received;
  std::string log;
  Ref<TcpListener> listener = make<TcpListener>(
      TcpListener::AcceptCallback(owner, [this](Ref<TcpSocket> socket) { accept(socket); }));
  Ref<CppServerAPI> rpc =
      make<CppServerAPI>(make<CppServerProxy>("127.0.0.1", listener->port(), "k3x9"));
};

TEST_F(CppServerProxyTest, GreetsThenSendsOneFrameForEachFlush) {
  rpc->Logon(1, "a", 3, "k");
  rpc->HeartBeat();
  runtime.advance(99);
  EXPECT_EQ(asText(std::exchange(received, {})), "SSH-2.0-fenwo_1.0\r\n\x04k3x9");
  runtime.advance(500);
  // The first request takes 4 + 2 + 2 + 14 = 22 bytes and the second, with an empty block, 8:
  // together 30, or 0x1e. The 500 ms cover several flush intervals, yet one frame arrives, as an
  // empty queue sends nothing.
  EXPECT_EQ(received, hex("1e00  0b090000 0200 0e00 01000000 010061 03000000 01006b"
                          "      0c090000 c400 0000"));
}

// Each request: context id, function id, then its block of 30,015 bytes (the count, 4 + 2 + 30,000
// + 4 + 2 + 1): 30,021 bytes, so that two fill a frame of at most 65,535 and a third needs another.
TEST_F(CppServerProxyTest, StartsAnotherFrameWhenTheRequestsOverfillOne) {
  const std::string account(30'000, 'a');
  for (int i = 0; i < 3; ++i) rpc->Logon(1, account, 3, "k");
  // A string of 70,000 bytes exceeds what a 16-bit length can state. Only this call fails; the
  // three queued before it still go out.
  rpc->Logon(1, std::string(70'000, 'a'), 3, "k").exception(owner, [this] { log += "cancelled "; });
  runtime.advance(100);
  runtime.settle();

  ByteReader in(received);
  in.skip(Framing::banner.size() + 1 + 4);  // The greeting.
  std::vector<std::vector<std::uint32_t>> frames;
  while (!in.atEnd()) {
    ByteReader frame(in.readBytes(in.readU16()));
    auto& contexts = frames.emplace_back();
    while (!frame.atEnd()) {
      contexts.push_back(frame.readU32());
      EXPECT_EQ(frame.readU16(), 2);
      EXPECT_EQ(frame.readBytes(frame.readU16()).size(), 30'013U);
    }
  }
  EXPECT_THAT(frames,
              testing::ElementsAre(testing::ElementsAre(2315, 2316), testing::ElementsAre(2317)));
  EXPECT_EQ(log, "cancelled ");
}

TEST_F(CppServerProxyTest, DeliversEachMessageOfSplitAndJoinedFramesAsItArrives) {
  requestAndFlush();
  // The length 0x1c is 28, a push of 16 bytes and a reply of 12. The cuts fall inside the length,
  // after the reply's context id, and inside the length of a frame that never follows.
  send("1c00");
  send("0000" + moneyPush + firstReply.substr(0, 9));
  EXPECT_EQ(log, "money5 ");
  send(firstReply.substr(9) + "10000000" + moneyPush + "1000");
  EXPECT_EQ(log, "money5 reply7 money5 ");
}

TEST_F(CppServerProxyTest, ABadMessageEndsOnlyItsFrame) {
  requestAndFlush();
  for (const char* bad : {"ffff0000 0000 0100 00",     // a reply to nobody
                          "0b090000 0000 0100 00",     // a reply that ends inside a value
                          "00000000 f700 0100 00",     // a push beyond the table
                          "00000000 2000 ffff 00"}) {  // a block beyond its frame
    const ExpectedFaults faults;
    // The length 0x19 is 25: 9 bad bytes and a push of 16. That push is lost with its frame, so
    // the single money5 comes from the second frame.
    send(std::string("19000000") + bad + moneyPush + "10000000" + moneyPush);
    EXPECT_EQ(std::exchange(log, ""), "money5 ") << bad;
  }
  // The reply still finds its request, so the truncated reply to 2315 in the loop did not use it
  // up.
  send("15000000 00000000 1400 0100 00" + firstReply);  // An unused id is harmless.
  EXPECT_EQ(log, "reply7 ");
}

TEST_F(CppServerProxyTest, AFailingHandlerDoesNotEndTheFrame) {
  const ExpectedFaults faults("broken");
  rpc->HeartBeat().callback(owner, [] { throw Error("broken"); });
  rpc->handle_MoneyUpdated(owner, [] { throw Error("broken"); });
  // Handlers run in the order of registration. The fixture's one logs first, the next throws, and
  // this one is not reached for that message.
  rpc->handle_MoneyUpdated(owner, [this] { log += "behind the failure "; });
  runtime.advance(100);
  send("2c000000" + moneyPush + firstReply + moneyPush);
  EXPECT_EQ(log, "money5 money5 ");
}

TEST_F(CppServerProxyTest, AHandlerMayDisposeTheConnection) {
  rpc->handle_MoneyUpdated(owner, [this] { rpc->dispose(); });
  // The fixture's handler logs the first push before the disposal. The second push of the same
  // frame and the whole next frame are then dropped, and no close is reported.
  send("20000000" + moneyPush + moneyPush + "10000000" + moneyPush);
  EXPECT_EQ(log, "money5 ");
}

class ImpossibleLength : public CppServerProxyTest,
                         public testing::WithParamInterface<const char*> {};
// Zero, and 0x80000000, which is one more than the largest length that a frame may have.
INSTANTIATE_TEST_SUITE_P(Frames, ImpossibleLength, testing::Values("00000000", "00000080"));

TEST_P(ImpossibleLength, EndsAllReadingUntilTheTimeout) {
  const ExpectedFaults faults("收到错误的网络数据");
  requestAndFlush();
  send(GetParam());
  // A well-formed reply, ignored because the reader has lost its place in the stream. The request
  // stays unanswered and its timeout closes the connection.
  send("0c000000" + firstReply);
  runtime.advance(31'000);
  EXPECT_EQ(log, "close ");
}

TEST_F(CppServerProxyTest, ClosesOnceARequestIsOverdue) {
  // The flush 100 ms later sends the request at 1,000 ms. The close is due 31,000 ms after that
  // and is reported once, however long the test goes on.
  runtime.advance(900);
  requestAndFlush();
  runtime.advance(30'999);
  EXPECT_EQ(log, "");
  runtime.advance(1);
  EXPECT_EQ(log, "close ");
  runtime.advance(60'000);
  EXPECT_EQ(log, "close ");
}

TEST_F(CppServerProxyTest, ThePeersCloseCancelsOnlyUnsentRequests) {
  requestAndFlush();
  // Still in the queue when the peer closes, so it is the one that logs the cancellation. The
  // request already sent gets neither a reply nor an exception.
  request();
  peer->close();
  runtime.advance(60'000);
  EXPECT_EQ(log, "cancelled close ");
}

TEST_F(CppServerProxyTest, ARequestAfterTheConnectionWasDisposedFailsOnTheLoopsNextTurn) {
  rpc->dispose();
  // The failure is held back until the loop turns, which gives the caller time to attach its
  // handlers to the returned call.
  request();
  EXPECT_EQ(log, "");
  runtime.settle();
  EXPECT_EQ(log, "cancelled ");
}

TEST_F(CppServerProxyTest, AFailedConnectCancelsAndCloses) {
  // The port is read while the listener still exists. Disposing the listener then leaves a port
  // where nobody answers.
  const int port = listener->port();
  listener->dispose();
  rpc->dispose();
  rpc = make<CppServerAPI>(make<CppServerProxy>("127.0.0.1", port, "k3x9"));
  rpc->on(Event::Close, owner, [this] { log += "close "; });
  request();
  runtime.advance(60'000);
  EXPECT_EQ(log, "cancelled close ");
  EXPECT_THROW(make<CppServerProxy>("127.0.0.1", port, std::string(127, 'a')), Error);
}

}  // namespace
}  // namespace pelor::test
