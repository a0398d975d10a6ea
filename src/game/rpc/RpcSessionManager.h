#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "game/rpc/RpcContext.h"

namespace pelor {

/// The transport, as the session manager sees it.
class IRpcProxy {
 public:
  /// Whether the request would fit into an empty batch.
  virtual bool canSend(const RpcContext& context) const = 0;
  /// False if the batch has no room left for the request.
  virtual bool tryAddInvokeToBatch(const RpcContext& context) = 0;
  virtual void sendBatchedInvokes() = 0;

 protected:
  ~IRpcProxy() = default;
};

/// Numbers the requests of one connection or bridge, and matches the replies to them.
///
/// A request is pending until it goes into a batch, and then running until its reply. Times are
/// monotonic milliseconds. A callback may call any operation here.
class RpcSessionManager {
 public:
  static constexpr std::uint32_t firstContextId = 2315;

  /// Numbers a request and makes it pending.
  void QueueRpc(Ref<RpcContext> context);
  /// Numbers a request and makes it running, for a transport without batches.
  void QueueRpcDirect(Ref<RpcContext> context);

  /// Ends a request at the next flush as one that was never sent, for a connection that has gone.
  void QueueRefused(Ref<RpcContext> context);
  /// Ends the refused requests, sends all pending requests in order, then cancels those that the
  /// transport cannot send.
  void flushQueue(IRpcProxy& transport, std::int64_t now);

  /// None unless that request is running.
  std::optional<RequestId> QueryFunctionIdFromContextId(std::uint32_t contextId) const;
  /// Runs the callback of a running request. Throws `Error` for any other id.
  void QueueRpcResult(std::uint32_t contextId, const RpcValues& values);

  /// Runs the exception callbacks of the pending requests.
  void cancelAllQueueedRequests();
  /// Forgets the running requests without a callback.
  void dropRunningRequests();
  /// The sent requests will get no reply: they let go of what waits for their end, and keep their
  /// callbacks, which never run, until they are dropped.
  void endRunningRequests();

  /// Whether a running request was sent more than `limit` before `now`.
  bool scanForTimeoutedRpc(std::int64_t limit, std::int64_t now) const;

 private:
  using Queue = std::deque<Ref<RpcContext>>;

  void InvokeBatch(IRpcProxy& transport, std::int64_t now, Queue& refused);

  std::uint32_t nextContextId_ = firstContextId;
  Queue pending_;
  Queue refused_;
  std::map<std::uint32_t, Ref<RpcContext>> running_;
};

}  // namespace pelor
