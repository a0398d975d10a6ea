#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Callback.h"
#include "tools/protocol/PushSender.h"
#include "tools/protocol/Requests.h"

namespace pelor::server {

/// A server's end of one client's stream, for the sandbox and the tests. It owns no socket.
///
///     session->on<request::SellItem>(this, [](const request::SellItem& sale) { sale.reply(30); });
///     session->push().MoneyUpdated(530, 0);
class ClientSession : public Object {
 public:
  using Handler = Callback<void(const Request&)>;

  /// `output` takes the bytes for the client.
  explicit ClientSession(Callback<void(ByteView)> output);

  /// Takes the next bytes from the client, and runs the handlers of the requests that they
  /// complete. What a handler throws is traced. Throws `Error` if the stream is not a client's, and
  /// the connection should then be closed.
  void receive(ByteView bytes);

  /// None until the client's greeting is complete.
  const std::optional<std::string>& sessionId() const { return sessionId_; }

  PushSender push() const { return PushSender(outbox_); }
  const Outbox& outbox() const { return outbox_; }

  /// Makes `function`, which takes a `const R&`, the one handler of the request R.
  template <class R, class Owner, class Function>
  void on(const Owner& owner, Function function) {
    const Callback<void(const R&)> typed(owner, std::move(function));
    handlers_[R::kId] = Handler(owner, [typed](const Request& request) { typed(R(request)); });
  }

  /// Gets the requests that have no handler of their own.
  void setFallback(Handler fallback) { fallback_ = std::move(fallback); }
  /// Sees each request first. Its handler runs only if the gate returns true.
  void setGate(Callback<bool(const Request&)> gate) { gate_ = std::move(gate); }

 protected:
  void onDispose() override;

 private:
  bool takeGreeting();
  std::optional<Bytes> takeFrame();
  Bytes take(std::size_t skipped, std::size_t count);
  void processFrame(ByteView frame);

  Outbox outbox_;
  Bytes buffer_;
  std::optional<std::string> sessionId_;
  std::map<RequestId, Handler> handlers_;
  Handler fallback_;
  Callback<bool(const Request&)> gate_;
};

}  // namespace pelor::server
