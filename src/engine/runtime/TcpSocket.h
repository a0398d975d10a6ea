#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace pelor {

namespace detail {
class TcpStream;
}

/// What a socket reports, always on a later turn of the loop. Each is optional. After `closed` or
/// `failed`, of which only one comes, the socket is closed and reports nothing more.
struct TcpHandlers {
  Callback<void()> connected;
  /// The next piece of the stream. The bytes are valid only during the call.
  Callback<void(ByteView)> received;
  /// The peer has closed the connection.
  Callback<void()> closed;
  /// The name lookup, the connect, a read or a write has failed.
  Callback<void(const std::string& message)> failed;
};

/// A TCP connection on the current loop. Nothing it does blocks. It closes when it is disposed or
/// loses its last `Ref`.
class TcpSocket : public Object {
 public:
  static constexpr std::int64_t defaultConnectTimeoutMillis = 20'000;

  TcpSocket();
  ~TcpSocket() override;

  void setHandlers(TcpHandlers handlers) { handlers_ = std::move(handlers); }

  /// Starts to look up `host` and connect, after closing any earlier connection. Whatever goes
  /// wrong, a port out of range too, is reported through `failed`.
  void connect(const std::string& host, int port,
               std::int64_t timeoutMillis = defaultConnectTimeoutMillis);

  bool isConnected() const;

  /// Sends the bytes, each exactly once and in order; what the system can't take yet is queued.
  /// Throws, having taken nothing, when the socket is not connected.
  void write(ByteView bytes);

  /// Closes without any report. Bytes that are still queued are dropped.
  void close();

 protected:
  void onDispose() override;

 private:
  friend class detail::TcpStream;
  friend class TcpListener;

  /// Takes over an accepted IPv4 connection.
  void adopt(int descriptor);

  TcpHandlers handlers_;
  std::shared_ptr<detail::TcpStream> stream_;
};

}  // namespace pelor
