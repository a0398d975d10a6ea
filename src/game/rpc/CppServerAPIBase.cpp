#include "game/rpc/CppServerAPIBase.h"

#include <utility>

#include "engine/base/Error.h"
#include "game/rpc/RpcArgumentInfo.h"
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
  if (isDisposed()) throw Error("{} was sent on a disposed connection", getCbArgInfo(id).name);
  auto context = make<RpcContext>(RpcInvokeInfo{id, std::move(arguments)});
  server_->getRpcSessionManager().QueueRpc(context);
  return context;
}

}  // namespace pelor
