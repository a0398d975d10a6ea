/*
 * Keeps a list of handlers for each push id and calls them when that push arrives. Handlers may
 * bind, unbind or dispose during the call, so the walk holds no reference into the lists, and a
 * depth count holds back the sweep of dead handlers.
 */
#include "game/rpc/ClientAPIBase.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Error.h"

namespace pelor {
namespace {

class DepthScope {
 public:
  // The destructor lowers the count even when a handler throws; otherwise sweeping would stop for
  // good. A count, not a flag, allows for nested pushes.
  explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
  ~DepthScope() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

ClientAPIBase::ClientAPIBase() = default;
ClientAPIBase::~ClientAPIBase() = default;

void ClientAPIBase::_do_rpc_function_call(PushId id, const RpcValues& values) {
  // Keeps this object alive if a handler releases the last other reference.
  const Ref<ClientAPIBase> self = this;
  const DepthScope scope(dispatchDepth_);
  for (std::size_t i = 0; i < handlersOf(id).size(); ++i) {
    // The list is looked up afresh each round because a handler may resize it, and the `Ref` keeps
    // a handler alive while it unbinds itself.
    const Ref<RpcReceiver> handler = handlersOf(id)[i];
    handler->receive(values);
  }
}

void ClientAPIBase::unhandleAll(const Object* owner) {
  for (Handlers& handlers : handlers_)
    std::erase_if(handlers, [&](const auto& bound) { return bound->owner() == owner; });
}

void ClientAPIBase::onDispose() {
  handlers_.clear();
  EventDispatcher::onDispose();
}

void ClientAPIBase::addFunctionHandler(PushId id, Ref<RpcReceiver> handler) {
  if (isDisposed()) throw Error("a push handler was bound to a disposed connection");
  Handlers& handlers = handlersOf(id);
  // Handlers whose owners have gone are swept out here, but never from under a running walk.
  if (dispatchDepth_ == 0) std::erase_if(handlers, [](const auto& old) { return !old->isLive(); });
  if (std::ranges::any_of(handlers, [&](const auto& old) { return old->isSameAs(*handler); })) {
    throw Error("服务器事件处理函数已经绑定，不能再次重复绑定");
  }
  handlers.push_back(std::move(handler));
}

void ClientAPIBase::removeFunctionHandler(PushId id, const RpcReceiver& handler) {
  std::erase_if(handlersOf(id), [&](const auto& bound) { return bound->isSameAs(handler); });
}

ClientAPIBase::Handlers& ClientAPIBase::handlersOf(PushId id) {
  const auto index = static_cast<std::size_t>(id);
  // Lists are made on first use, which can move the others, so a returned reference must not be
  // kept across another call.
  if (index >= handlers_.size()) handlers_.resize(index + 1);
  return handlers_[index];
}

}  // namespace pelor
