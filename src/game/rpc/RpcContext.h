#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "game/rpc/RpcReceiver.h"

namespace pelor {

enum class RequestId : std::uint16_t;

/// What a request sends.
struct RpcInvokeInfo {
  RequestId functionId;
  /// The argument block. None if the wire cannot carry the arguments, and for a local request.
  std::optional<Bytes> parameters;
};

/// One request, from being queued to its reply. Callers see it through `RpcCall`.
///
/// It holds the owners of its callbacks until one has run or it is disposed.
class RpcContext : public Object {
 public:
  explicit RpcContext(RpcInvokeInfo invokeInfo);

  const RpcInvokeInfo& invokeInfo() const { return invokeInfo_; }

  /// Each throws `Error` if it is bound a second time.
  void callback(Ref<RpcReceiver> receiver);
  void exception(StrongCallback<void()> callback);

  /// Keeps `token` until the request ends, whichever way: its reply, its cancellation, or its drop
  /// with a connection that closed or timed out. Let go of at once if it has ended already.
  void holdUntilEnd(std::shared_ptr<const void> token);
  /// Lets go of those tokens now, for a request that can get no reply.
  void releaseHeld();

  /// Each ends the request. What the callback throws is traced.
  void invokeCallback(const RpcValues& values);
  void invokeException();

  /// Given by the session manager.
  std::uint32_t contextId = 0;
  /// The monotonic milliseconds at which the request went into a frame.
  std::int64_t sendTime = 0;

 protected:
  void onDispose() override;

 private:
  RpcInvokeInfo invokeInfo_;
  Ref<RpcReceiver> receiver_;
  StrongCallback<void()> exception_;
  std::vector<std::shared_ptr<const void>> heldUntilEnd_;
};

}  // namespace pelor
