/*
 * Runs an RPC connection over a TCP socket. The socket's events drive it: once connected, two
 * timers flush what is queued and look for requests left unanswered. A close, a failure and a
 * timeout all end alike, with `stop()` and then `closed()`.
 */
#include "game/rpc/client/CppServerProxy.h"

#include <utility>

#include "engine/base/Trace.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/TcpSocket.h"

namespace pelor {

CppServerProxy::CppServerProxy(std::string address, int port, std::string sessionId)
    : RpcConnection(std::move(sessionId)),
      address_(std::move(address)),
      port_(port),
      socket_(make<TcpSocket>()) {}

void CppServerProxy::disconnect() {
  socket_->close();
}

void CppServerProxy::onCreate() {
  RpcConnection::onCreate();
  socket_->setHandlers({.connected = {this, &CppServerProxy::onConnected},
                        .received = {this, &CppServerProxy::receive},
                        .closed = {this, &CppServerProxy::onClosed},
                        .failed = {this, &CppServerProxy::onFailed}});
  socket_->connect(address_, port_);
}

void CppServerProxy::onDispose() {
  // Stops the timers and the socket first, so neither timer is still running while the base is
  // disposed.
  stop();
  RpcConnection::onDispose();
}

void CppServerProxy::write(ByteView bytes) {
  socket_->write(bytes);
}

void CppServerProxy::refuseLater(const Ref<RpcContext>& context) {
  EventLoop::current().post(strongly(context.get(), [context] { context->invokeException(); }));
}

// The timers start only here, so no timed flush or scan runs before the stream is open.
void CppServerProxy::onConnected() {
  flushTimer_.repeat(flushIntervalMillis, {this, [this] { flush(millisSinceStart()); }});
  scanTimer_.repeat(timeoutScanMillis, {this, &CppServerProxy::scanForTimeout});
  opened();
}

void CppServerProxy::onClosed() {
  trace("socket closed");
  stop();
  closed();
}

void CppServerProxy::onFailed(const std::string& message) {
  trace("socket error:{}", message);
  stop();
  closed();
}

// The scan runs once in 1000 ms against a limit of 30000 ms, so a request may wait about 31 s
// before its timeout is noticed.
void CppServerProxy::scanForTimeout() {
  if (!getRpcSessionManager().scanForTimeoutedRpc(timeoutMillis, millisSinceStart())) return;
  trace("network TIMEDOUT");
  onClosed();
}

void CppServerProxy::stop() {
  flushTimer_.stop();
  scanTimer_.stop();
  disconnect();
}

}  // namespace pelor
