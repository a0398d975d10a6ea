#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/rpc/CppServerAPI.h"
#include "tools/protocol/ClientSession.h"
#include "tools/protocol/ValueWriters.h"

namespace pelor::test {

namespace request = server::request;

class LoopbackConnection;

/// A game server that the test plays by hand. Everything passes as real bytes through the client's
/// real connection, which is `Global::rpc()` for as long as this lives. It needs no event loop:
/// pushes and replies have been delivered when the call returns.
///
///     FakeServer server;
///     server.push().MoneyUpdated(500, 1);
///     auto sale = server.take<request::SellItem>();
///     EXPECT_EQ(sale.itemID, 7);
///     sale.reply(30);
class FakeServer {
 public:
  FakeServer();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;
  ~FakeServer();

  const Ref<CppServerAPI>& rpc() const { return rpc_; }

  server::PushSender push() const { return session_->push(); }

  /// Sends a push that ends after `values`.
  template <class... Ts>
  void pushShort(PushId id, const Ts&... values) const {
    session_->outbox().push(id, server::encodeValues(values...));
  }

  /// Removes the oldest request R that the client has made. Throws `Error` if there is none.
  template <class R>
  R take() {
    return R(takeRequest(R::kId));
  }

  /// The names of the requests that have been neither taken nor handled, oldest first.
  std::vector<std::string> requests();

  /// Hands every request R to `function` at the next `flush`, instead of keeping it.
  template <class R, class Function>
  void on(Function function) {
    session_->on<R>(session_, std::move(function));
  }

  /// Lets the client send what it has queued, and whatever it queues as a result. `take` and
  /// `requests` begin with this.
  void flush();

  /// Ends the connection from the server's side.
  void close();

 private:
  server::Request takeRequest(RequestId id);

  Ref<LoopbackConnection> connection_;
  Ref<CppServerAPI> rpc_;
  Ref<server::ClientSession> session_;
  std::vector<server::Request> received_;
};

}  // namespace pelor::test
