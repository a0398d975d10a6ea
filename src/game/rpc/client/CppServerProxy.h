#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Timer.h"
#include "game/rpc/RpcConnection.h"

namespace pelor {

class TcpSocket;

/// The connection to a game server over TCP. It starts to connect when it is made, and never
/// connects again: after `Event::Close`, dispose it and make a new one.
class CppServerProxy : public RpcConnection {
 public:
  static constexpr std::int64_t flushIntervalMillis = 100;
  /// A request that stays unanswered for longer closes the connection.
  static constexpr std::int64_t timeoutMillis = 30'000;
  static constexpr std::int64_t timeoutScanMillis = 1'000;

  /// Throws `Error` if the session id is too long.
  CppServerProxy(std::string address, int port, std::string sessionId);

  /// Closes the stream, and announces nothing.
  void disconnect();
  /// Its flushes end with the stream, so it posts the refusal to the loop.
  void refuseLater(const Ref<RpcContext>& context) override;

 protected:
  void onCreate() override;
  void onDispose() override;
  void write(ByteView bytes) override;

 private:
  void onConnected();
  void onClosed();
  void onFailed(const std::string& message);
  void scanForTimeout();
  void stop();

  std::string address_;
  int port_;
  Ref<TcpSocket> socket_;
  Timer flushTimer_;
  Timer scanTimer_;
};

}  // namespace pelor
