#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/runtime/TcpSocket.h"

namespace pelor {

/// Accepts connections from this machine on the current loop, for local servers and tests. It stops
/// when it is disposed or loses its last `Ref`.
class TcpListener : public Object {
 public:
  /// Receives a connected socket. Keep it, and give it handlers before returning.
  using AcceptCallback = Callback<void(Ref<TcpSocket>)>;

  /// Listens on 127.0.0.1; port 0 takes a free one. Throws when the port can't be had.
  explicit TcpListener(AcceptCallback accepted, int port = 0);
  ~TcpListener() override;

  int port() const { return port_; }

 protected:
  void onDispose() override;

 private:
  class Acceptor;

  std::shared_ptr<Acceptor> acceptor_;
  int port_ = 0;
};

}  // namespace pelor
