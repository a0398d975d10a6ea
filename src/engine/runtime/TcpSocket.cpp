/*
 * Runs TCP connections on the event loop, with a fresh stream object for each connection of a
 * socket. A stream goes from lookup to connect to a chain of reads, while writes run in a chain of
 * their own; an adopted descriptor joins at the reads. Completions pass through then(), which
 * drops them once the stream has lost its owner. Closing clears that owner first, so nothing is
 * reported afterwards.
 */
#include "engine/runtime/TcpSocket.h"

#include <array>
#include <optional>
#include <utility>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "engine/base/Error.h"
#include "engine/runtime/Timer.h"
#include "engine/runtime/detail/LoopServices.h"

namespace pelor {

namespace detail {

using asio::ip::tcp;

/// One connection of a `TcpSocket`. Operations in flight keep it, and with it their buffers, after
/// the socket has closed it; they then report nothing.
class TcpStream : public LoopSocket, public std::enable_shared_from_this<TcpStream> {
 public:
  explicit TcpStream(TcpSocket& owner)
      : owner_(&owner),
        services_(EventLoop::current().services()),
        socket_(std::in_place, services_.reactor.context()) {
    services_.sockets.push_back(this);
  }

  bool isConnected() const { return connected_; }

  // A bad port fails through a timer of 0 ms, so the report comes after this call has returned.
  // Otherwise one timer covers the lookup and the connect together.
  void connect(const std::string& host, int port, std::int64_t timeoutMillis) {
    if (port < 1 || port > highestPort) {
      failAfter(0, fmt::format("port {} is out of range", port));
      return;
    }
    failAfter(timeoutMillis, "the connection attempt timed out");
    workId_ = services_.beginWork(fmt::format("connecting to {}:{}", host, port));
    resolver_.emplace(services_.reactor.context());
    resolver_->async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                             then(&TcpStream::onResolved));
  }

  void adopt(int descriptor) {
    socket_->assign(tcp::v4(), descriptor);
    begin();
  }

  // The buffer in flight must not move, so new bytes wait in queued_. If 5 and then 7 bytes arrive
  // during a send, they go out together as 12 when it completes.
  void write(ByteView bytes) {
    queued_.insert(queued_.end(), bytes.begin(), bytes.end());
    traffic_.sent += bytes.size();
    if (sending_.empty()) sendQueued();
  }

  void close() override {
    // Only the first close gets past here; it also silences the operations still in flight.
    if (!std::exchange(owner_, nullptr)) return;
    connected_ = false;
    endConnecting();
    socket_.reset();
    std::erase(services_.sockets, this);
  }

 private:
  static constexpr int highestPort = 65535;
  static constexpr std::size_t readSize = 64 * 1024;

  /// The completion handler that passes a success to `next`, and ends the stream at an error.
  template <class Result>
  std::function<void(std::error_code, Result)> then(void (TcpStream::*next)(Result)) {
    return [self = shared_from_this(), next](std::error_code error, Result result) {
      if (!self->owner_) return;
      // A handler may drop the last Ref to the socket; this one keeps it until the notice has been
      // handled.
      const Ref<TcpSocket> keepAlive = self->owner_;
      guarded("handling a socket notice", [&] {
        if (error) {
          self->end(error);
        } else {
          (self.get()->*next)(result);
        }
      });
    };
  }

  void onResolved(const tcp::resolver::results_type& addresses) {
    asio::async_connect(*socket_, addresses, then(&TcpStream::onConnected));
  }

  void onConnected(const tcp::endpoint& /*peer*/) {
    // Stops the timeout before anything is reported; left running, it would fail a working
    // connection.
    endConnecting();
    begin();
    owner_->handlers_.connected();
  }

  void begin() {
    connected_ = true;
    std::error_code ignored;
    socket_->set_option(tcp::no_delay(true), ignored);
    // If the peer can't be read, the endpoint is a default one, which is not loopback, and the
    // ports stay unset.
    if (const auto peer = socket_->remote_endpoint(ignored); peer.address().is_loopback()) {
      traffic_.localPort = socket_->local_endpoint(ignored).port();
      traffic_.remotePort = peer.port();
    }
    read();
  }

  void read() { socket_->async_read_some(asio::buffer(incoming_), then(&TcpStream::onRead)); }

  void onRead(std::size_t count) {
    traffic_.received += count;
    guarded("handling socket data", [&] { owner_->handlers_.received({incoming_.data(), count}); });
    // The handler may have closed the stream, and then there is no socket to read from. Reading on
    // only now also keeps the bytes in incoming_ unchanged during the call.
    if (owner_) read();
  }

  void sendQueued() {
    // With nothing queued this leaves sending_ empty, which tells write() that no send is in
    // flight.
    sending_ = std::exchange(queued_, {});
    if (sending_.empty()) return;
    asio::async_write(*socket_, asio::buffer(sending_), then(&TcpStream::onSent));
  }

  void onSent(std::size_t /*count*/) { sendQueued(); }

  void endConnecting() {
    failureTimer_.stop();
    resolver_.reset();
    services_.work.erase(workId_);
  }

  void failAfter(std::int64_t millis, const std::string& message) {
    failureTimer_.start(millis, {owner_, [this, message] { fail(message); }});
  }

  void end(std::error_code error) {
    // A peer that closes with data unread shows as a reset.
    const bool closedByPeer = error == asio::error::eof || error == asio::error::connection_reset ||
                              error == asio::error::broken_pipe;
    // The same reset counts as a failure while connecting and as an ordinary close once connected.
    if (!connected_ || !closedByPeer) {
      fail(error.message());
      return;
    }
    // Copied first, because close() clears owner_. The handler runs last, so it finds the socket
    // closed and may connect again.
    const auto closed = owner_->handlers_.closed;
    close();
    closed();
  }

  void fail(const std::string& message) {
    const auto failed = owner_->handlers_.failed;
    close();
    failed(message);
  }

  TcpSocket* owner_;  // Null once closed.
  LoopServices& services_;
  std::optional<tcp::socket> socket_;
  std::optional<tcp::resolver> resolver_;
  Timer failureTimer_;
  std::uint64_t workId_ = 0;
  bool connected_ = false;
  std::array<std::uint8_t, readSize> incoming_;
  Bytes sending_;
  Bytes queued_;
};

}  // namespace detail

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
  close();
}

void TcpSocket::connect(const std::string& host, int port, std::int64_t timeoutMillis) {
  close();
  // A disposed socket starts nothing and reports nothing.
  if (isDisposed()) return;
  stream_ = std::make_shared<detail::TcpStream>(*this);
  stream_->connect(host, port, timeoutMillis);
}

// Expects a socket without a stream, as it closes no earlier one. The connected handler is not
// called.
void TcpSocket::adopt(int descriptor) {
  stream_ = std::make_shared<detail::TcpStream>(*this);
  stream_->adopt(descriptor);
}

bool TcpSocket::isConnected() const {
  return stream_ && stream_->isConnected();
}

void TcpSocket::write(ByteView bytes) {
  if (!isConnected()) throw Error("the socket is not connected");
  stream_->write(bytes);
}

void TcpSocket::close() {
  if (const auto stream = std::exchange(stream_, nullptr)) stream->close();
}

void TcpSocket::onDispose() {
  close();
  // Lets go of whatever the handlers hold, which may in turn hold this socket.
  handlers_ = {};
  Object::onDispose();
}

}  // namespace pelor
