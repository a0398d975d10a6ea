/*
 * Moves each request from pending_ to running_ as it enters a batch, and out of running_ when its
 * reply arrives or it is dropped. Callbacks and token ends may call back into this class, so the
 * containers are swapped out, copied or already updated before such code runs.
 */
#include "game/rpc/RpcSessionManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/rpc/RpcArgumentInfo.h"

namespace pelor {

void RpcSessionManager::QueueRpc(Ref<RpcContext> context) {
  context->contextId = nextContextId_++;
  pending_.push_back(std::move(context));
}

void RpcSessionManager::QueueRpcDirect(Ref<RpcContext> context) {
  context->contextId = nextContextId_++;
  running_.emplace(context->contextId, context);
}

void RpcSessionManager::QueueRefused(Ref<RpcContext> context) {
  refused_.push_back(std::move(context));
}

void RpcSessionManager::flushQueue(IRpcProxy& transport, std::int64_t now) {
  for (const auto& context : std::exchange(refused_, {})) context->invokeException();
  // Oversized requests are collected and ended only after the sending, because their callbacks may
  // change pending_ while InvokeBatch still refers to its front.
  Queue refused;
  while (!pending_.empty()) InvokeBatch(transport, now, refused);
  for (const auto& context : refused) {
    trace("{} is too large to send", getCbArgInfo(context->invokeInfo().functionId).name);
    context->invokeException();
  }
}

void RpcSessionManager::InvokeBatch(IRpcProxy& transport, std::int64_t now, Queue& refused) {
  for (; !pending_.empty(); pending_.pop_front()) {
    const Ref<RpcContext>& context = pending_.front();
    if (!transport.canSend(*context)) {
      refused.push_back(context);
    } else if (transport.tryAddInvokeToBatch(*context)) {
      context->sendTime = now;
      running_.emplace(context->contextId, context);
    } else {
      // The request stays at the front for the next batch. canSend has promised that it fits an
      // empty one, so the loop in flushQueue comes to an end.
      break;
    }
  }
  transport.sendBatchedInvokes();
}

std::optional<RequestId> RpcSessionManager::QueryFunctionIdFromContextId(
    std::uint32_t contextId) const {
  const auto found = running_.find(contextId);
  if (found == running_.end()) return std::nullopt;
  return found->second->invokeInfo().functionId;
}

void RpcSessionManager::QueueRpcResult(std::uint32_t contextId, const RpcValues& values) {
  // Taken out before its callback runs, so a second reply with the same id throws.
  const auto answered = running_.extract(contextId);
  if (!answered) throw Error("无效的ctxId,调用者需要负责正确管理");
  answered.mapped()->invokeCallback(values);
}

void RpcSessionManager::cancelAllQueueedRequests() {
  // A request that one of these callbacks queues lands in the new pending_ and is not cancelled
  // with the rest.
  for (const auto& context : std::exchange(pending_, {})) context->invokeException();
}

void RpcSessionManager::dropRunningRequests() {
  for (const auto& [id, context] : std::exchange(running_, {})) context->dispose();
}

void RpcSessionManager::endRunningRequests() {
  std::vector<Ref<RpcContext>> running;
  for (const auto& [id, context] : running_) running.push_back(context);
  for (const auto& context : running) context->releaseHeld();
}

bool RpcSessionManager::scanForTimeoutedRpc(std::int64_t limit, std::int64_t now) const {
  // The limit itself still passes: sent at 1000 with a limit of 500, a request is late at 1501 but
  // not at 1500.
  return std::ranges::any_of(
      running_, [&](const auto& entry) { return entry.second->sendTime < now - limit; });
}

}  // namespace pelor
