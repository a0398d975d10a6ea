/*
 * Runs real loopback connections between a client socket and a listener, driven by the test
 * runtime's loop. Each End logs the notices of its socket and gathers the bytes received; the
 * listener passes an accepted socket to the server End, which has no socket before that. Tests
 * write, let the loop settle, and then compare both logs.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/runtime/TcpListener.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// One end of a connection, with all that it has been told.
struct End : Object {
  // Serves both ends: the client calls it in the fixture's constructor, before connecting, so that
  // "connected" is logged; for the server it is the accept callback.
  void watch(const Ref<TcpSocket>& watched) {
    socket = watched;
    socket->setHandlers({.connected = {this, [this] { notices.push_back("connected"); }},
                         .received = {this, [this](ByteView bytes) { data += asText(bytes); }},
                         .closed = {this, [this] { notices.push_back("closed"); }},
                         .failed = {this, [this] { notices.push_back("failed"); }}});
  }

  Ref<TcpSocket> socket;
  std::vector<std::string> notices;
  std::string data;
};

struct TcpTest : testing::Test, TestRuntime {
  TcpTest() { client->watch(make<TcpSocket>()); }

  void connect() {
    client->socket->connect("localhost", listener->port());
    settle();
    ASSERT_TRUE(client->socket->isConnected() && server->socket);
  }

  Ref<End> client = make<End>();
  Ref<End> server = make<End>();
  // Built from the server End, so it must be declared after it.
  Ref<TcpListener> listener = make<TcpListener>(TcpListener::AcceptCallback(server, &End::watch));
};

TEST_F(TcpTest, CarriesBothDirectionsAndReportsThePeersCloseOnce) {
  connect();
  client->socket->write(asBytes("ping"));
  settle();
  server->socket->write(asBytes("pong"));
  // Closing right after a write must not lose the "pong" still on its way.
  server->socket->close();
  // A minute passes so that a second close notice or a late timeout would show up in the log.
  advance(60'000);

  EXPECT_EQ(server->data, "ping");
  EXPECT_EQ(client->data, "pong");
  EXPECT_THAT(client->notices, ElementsAre("connected", "closed"));
  // The side that calls close() itself gets no notice, and an accepted socket reports no
  // "connected".
  EXPECT_THAT(server->notices, ElementsAre());
  EXPECT_THROW(client->socket->write(asBytes("late")), Error);
}

TEST_F(TcpTest, WritesBeyondTheSystemsBuffersArriveOnceAndInOrder) {
  connect();
  std::string sent;
  for (char letter = 'a'; letter <= 'f'; ++letter) {
    // Six pieces make 18,000,006 bytes. One loop turn after each lets sending and queueing
    // overlap, and a letter per piece makes a repeated or misplaced part visible.
    const std::string piece(3'000'001, letter);
    client->socket->write(asBytes(piece));
    sent += piece;
    loop().runOnce();
  }
  settle();
  // Compared as a bool so that a failure prints two sizes, not megabytes of text.
  EXPECT_TRUE(server->data == sent) << server->data.size() << " of " << sent.size();
}

TEST_F(TcpTest, WritingToAPeerThatHasGoneRaisesNoSignal) {
  // With the default action a SIGPIPE would end the whole test process, so merely getting past the
  // write is part of the check.
  const auto previous = std::signal(SIGPIPE, SIG_DFL);
  connect();
  server->socket.reset();
  client->socket->write(Bytes(16'000'000));
  settle();
  EXPECT_THAT(client->notices, ElementsAre("connected", "closed"));
  std::signal(SIGPIPE, previous);
}

TEST_F(TcpTest, FailuresToConnectComeOnALaterTurn) {
  listener->dispose();
  // A port that no longer has a listener, and two numbers that cannot be connected to: 70,000 lies
  // above the highest port, 65,535.
  for (const int port : {listener->port(), 0, 70'000}) {
    client->notices.clear();
    client->socket->connect("127.0.0.1", port);
    // Even a failure that is known at once must not call back from inside connect().
    EXPECT_THAT(client->notices, ElementsAre());
    settle();
    EXPECT_THAT(client->notices, ElementsAre("failed")) << port;
  }
}

TEST_F(TcpTest, AConnectThatGetsNoAnswerTimesOut) {
  // With a backlog of 0, the system ignores all connections after the first.
  const int deaf = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(deaf, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::listen(deaf, 0), 0);
  ::getsockname(deaf, reinterpret_cast<sockaddr*>(&address), &size);
  const int port = ntohs(address.sin_port);
  // Takes the one place in the queue, and must live to the end of the test to keep it.
  const auto first = make<TcpSocket>();
  first->connect("127.0.0.1", port);
  settle();

  client->socket->connect("127.0.0.1", port, 5000);
  stopWaitingFor(std::to_string(port));
  ASSERT_TRUE(runUntil([&] { return !client->notices.empty(); }));
  EXPECT_THAT(client->notices, ElementsAre("failed"));
  // The test clock still stood at 0 when the client began to connect, so the failure falls exactly
  // on its 5000 ms limit.
  EXPECT_EQ(millisSinceStart(), 5000);
  ::close(deaf);
}

TEST_F(TcpTest, AHandlerMayThrowOrLetGoOfItsSocket) {
  connect();
  const ExpectedFaults faults("bad frame");
  // "1" throws, which must be reported as a fault and leave the connection open, since "2" still
  // has to arrive. "2" then disposes of the socket while its own handler is running, and the
  // server sees the close.
  client->socket->setHandlers({.received = {client, [&](ByteView bytes) {
                                              if (bytes[0] == '1') throw Error("bad frame");
                                              disposeAndReset(client->socket);
                                            }}});
  for (const char* message : {"1", "2"}) {
    server->socket->write(asBytes(message));
    settle();
  }
  EXPECT_THAT(server->notices, ElementsAre("closed"));
}

}  // namespace
}  // namespace pelor::test
