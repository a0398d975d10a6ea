/*
 * Keeps what a caller bound to a request and runs at most one of the two callbacks when the
 * request ends. Each ending goes through dispose, which clears both callbacks and lets go of the
 * tokens, so a later binding has no effect.
 */
#include "game/rpc/RpcContext.h"

#include <utility>

#include "engine/base/Error.h"
#include "game/rpc/RpcArgumentInfo.h"

namespace pelor {

RpcContext::RpcContext(RpcInvokeInfo invokeInfo) : invokeInfo_(std::move(invokeInfo)) {}

void RpcContext::callback(Ref<RpcReceiver> receiver) {
  if (receiver_) throw Error("callback already set");
  if (!isDisposed()) receiver_ = std::move(receiver);
}

void RpcContext::exception(StrongCallback<void()> callback) {
  if (exception_) throw Error("exception callback already set");
  if (!isDisposed()) exception_ = std::move(callback);
}

void RpcContext::holdUntilEnd(std::shared_ptr<const void> token) {
  if (!isDisposed()) heldUntilEnd_.push_back(std::move(token));
}

void RpcContext::releaseHeld() {
  // What a token's end runs may start another request, which must find this one over.
  const auto held = std::exchange(heldUntilEnd_, {});
}

void RpcContext::invokeCallback(const RpcValues& values) {
  // Copied first, because dispose clears receiver_. The request is over and its tokens are
  // released before the callback runs.
  const Ref<RpcReceiver> receiver = receiver_;
  dispose();
  if (!receiver) return;
  guarded(getCbArgInfo(invokeInfo_.functionId).name, [&] { receiver->receive(values); });
}

void RpcContext::invokeException() {
  const StrongCallback<void()> exception = exception_;
  dispose();
  guarded(getCbArgInfo(invokeInfo_.functionId).name, exception);
}

void RpcContext::onDispose() {
  receiver_.reset();
  exception_.reset();
  releaseHeld();
  Object::onDispose();
}

}  // namespace pelor
