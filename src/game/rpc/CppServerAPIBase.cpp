#include "game/rpc/CppServerAPIBase.h"

#include <utility>

#include "game/rpc/RpcConnection.h"

namespace pelor {

CppServerAPIBase::CppServerAPIBase(Ref<RpcConnection> server) : server_(std::move(server)) {}

void CppServerAPIBase::onCreate() {
  ClientAPI::onCreate();
  server_->setRpcCallHandler({this, &CppServerAPIBase::_do_rpc_function_call});
  server_->on(RpcConnection::Open, this, [this] { dispatch(Open); });
  server_->on(Event::Close, this, [this] { dispatch(Event::Close); });
}

void CppServerAPIBase::onDispose() {
  server_->dispose();
  ClientAPI::onDispose();
}

void CppServerAPIBase::setErrorHandler(RpcConnection::ErrorHandler handler) {
  server_->setErrorCallbackHandler(std::move(handler));
}

Ref<RpcContext> CppServerAPIBase::send(RequestId id, std::optional<Bytes> arguments) {
  auto context = make<RpcContext>(RpcInvokeInfo{id, std::move(arguments)});
  // Sent between the start of a reconnect and the new logon: it fails like any request that the
  // link never carried, so that its screen gives back what it locked.
  if (isDisposed()) {
    server_->refuseLater(context);
  } else {
    server_->getRpcSessionManager().QueueRpc(context);
  }
  return context;
}

}  // namespace pelor
