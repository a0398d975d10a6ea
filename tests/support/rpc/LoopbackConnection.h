#pragma once

#include <utility>

#include "game/rpc/RpcConnection.h"

namespace pelor::test {

/// The client's real protocol without a socket or a clock: the test plays both.
class LoopbackConnection : public RpcConnection {
 public:
  LoopbackConnection() : RpcConnection("loopback") {}

  using RpcConnection::closed;
  using RpcConnection::flush;
  using RpcConnection::opened;
  using RpcConnection::receive;

  /// What the client has sent since the last call.
  Bytes takeWritten() { return written_.take(); }

 protected:
  void write(ByteView bytes) override { written_.writeBytes(bytes); }

 private:
  ByteWriter written_;
};

}  // namespace pelor::test
