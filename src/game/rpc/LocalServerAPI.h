#pragma once

#include <cstdint>
#include <deque>

#include "game/rpc/LocalClientAPI.h"
#include "game/rpc/LocalRequestHandler.h"
#include "game/rpc/RpcCall.h"
#include "game/rpc/RpcSessionManager.h"

namespace pelor {

/// The local combat bridge: it lets the battle scene talk to the simulator as to a server.
///
/// The scene sends the requests below and binds pushes with `handle_UpdateHp` and so on. The
/// simulator answers through a `LocalRequestHandler` and emits with `UpdateHp(...)` and the other
/// pushes that the schema marks `local`. Values are handed over as they are, and only by `pump`.
///
/// This class has no clock: a headless fight pumps it when it likes, and the client uses
/// `TimedLocalServerAPI`. A request never times out, and is never cancelled.
class LocalServerAPI : public LocalClientAPI {
 public:
  RpcCall<int> CastSpell(int roleId);
  RpcCall<int> CombatStart();
  RpcCall<int> CombatEscrow(int state);
  RpcCall<int> CombatImmediatelyWin();
  RpcCall<int, RecordList<CombatRole>> RequireCombatRoles();

  /// Begins a fight, whose requests `handler` answers. It is held weakly.
  virtual void start(const Ref<LocalRequestHandler>& handler);
  /// Ends the fight and drops whatever is queued, without a callback. Safe from inside `pump`.
  virtual void shutdown();
  bool isRunning() const { return running_; }

  /// Answers the queued requests, then delivers the pushes and replies in the order of their
  /// making, those that are queued meanwhile too. An error is traced and ends only its own item.
  /// Does nothing unless the bridge is running.
  void pump();

 protected:
  void onDispose() override;
  void emit(PushId id, RpcValues values) override;

 private:
  /// A queued request, push or reply.
  struct LocalRpcBase {
    std::uint16_t funId;
    std::uint32_t cxtId;
    RpcValues args;
  };
  using Queue = std::deque<LocalRpcBase>;

  Ref<RpcContext> send(RequestId id, RpcValues args);
  void drain(Queue& queue, void (LocalServerAPI::*process)(const LocalRpcBase&));
  void answer(const LocalRpcBase& request);
  void procCallMessage(const LocalRpcBase& item);

  Weak<LocalRequestHandler> handler_;
  RpcSessionManager session_;
  Queue rpcQueues_;        // Requests.
  Queue clientRpcQueues_;  // Pushes and replies.
  bool running_ = false;
};

}  // namespace pelor
