/*
 * Listens on the loopback address and passes accepted connections to a callback as TcpSocket
 * objects. The pending accept shares ownership of the Acceptor, which can therefore outlive its
 * listener; closing empties acceptor_, and a handler that runs later sees that and returns. Each
 * successful accept starts the next.
 */
#include "engine/runtime/TcpListener.h"

#include <limits>
#include <optional>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/detail/LoopServices.h"

namespace pelor {

using asio::ip::tcp;

class TcpListener::Acceptor : public detail::LoopSocket,
                              public std::enable_shared_from_this<Acceptor> {
 public:
  Acceptor(AcceptCallback accepted, std::uint16_t port)
      : accepted_(std::move(accepted)),
        services_(EventLoop::current().services()),
        acceptor_(std::in_place, services_.reactor.context(),
                  tcp::endpoint(asio::ip::address_v4::loopback(), port)) {
    // Comes last, so that a port that can't be had throws before the list holds a pointer to this
    // object.
    services_.sockets.push_back(this);
  }

  int port() const { return acceptor_->local_endpoint().port(); }

  void acceptNext() {
    acceptor_->async_accept([self = shared_from_this()](std::error_code error, tcp::socket peer) {
      if (!self->acceptor_) return;
      if (error) {
        trace("no longer listening on port {}: {}", self->port(), error.message());
        self->close();
        return;
      }
      // Waits again before the callback runs, since the callback may close the listener and leave
      // no acceptor to wait on.
      self->acceptNext();
      guarded("accepting a connection", [&] { self->handOver(peer.release()); });
    });
  }

  void close() override {
    if (!acceptor_) return;
    acceptor_.reset();
    std::erase(services_.sockets, this);
    accepted_.reset();
  }

 private:
  void handOver(int descriptor) {
    // The socket starts reading in adopt(), but reports only on a later turn, so handlers set in
    // the callback miss nothing.
    const auto socket = make<TcpSocket>();
    socket->adopt(descriptor);
    accepted_(socket);
  }

  AcceptCallback accepted_;
  detail::LoopServices& services_;
  std::optional<tcp::acceptor> acceptor_;
};

TcpListener::TcpListener(AcceptCallback accepted, int port) {
  if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) {
    throw Error("port {} is out of range", port);
  }
  try {
    acceptor_ = std::make_shared<Acceptor>(std::move(accepted), static_cast<std::uint16_t>(port));
  } catch (const std::system_error& error) {
    throw Error("can't listen on port {}: {}", port, error.what());
  }
  port_ = acceptor_->port();
  // Can't move into the Acceptor's constructor: shared_from_this() needs the shared_ptr to exist.
  acceptor_->acceptNext();
}

TcpListener::~TcpListener() {
  acceptor_->close();
}

void TcpListener::onDispose() {
  acceptor_->close();
  Object::onDispose();
}

}  // namespace pelor
