/*
 * Carries calls between the battle scene and the simulator through two in-memory queues. A request
 * is registered as running in session_ and queued; pump hands it to the handler, and the reply
 * joins the pushes in clientRpcQueues_, which pump drains second. There, function id 0 tells a
 * reply from a push. Requests and pushes may be queued before start, but nothing moves until the
 * bridge runs.
 */
#include "game/rpc/LocalServerAPI.h"

#include <utility>

#include "engine/base/Error.h"
#include "game/rpc/Framing.h"
#include "game/rpc/RequestId.h"

namespace pelor {
namespace {

RpcValues replyTo(RequestId id, const RpcValues& args, LocalRequestHandler& handler) {
  switch (id) {
    case RequestId::CastSpell:
      return RpcValues::of(handler.CastSpell(args.get<int>(0)));
    case RequestId::CombatStart:
      return RpcValues::of(handler.CombatStart());
    case RequestId::CombatEscrow:
      return RpcValues::of(handler.CombatEscrow(args.get<int>(0)));
    case RequestId::CombatImmediatelyWin:
      return RpcValues::of(handler.CombatImmediatelyWin());
    case RequestId::RequireCombatRoles: {
      RecordList<CombatRole> roles;
      // The handler runs in its own statement because C++ leaves the order of argument evaluation
      // open, and roles must be filled before it is packed.
      const int result = handler.RequireCombatRoles(roles);
      return RpcValues::of(result, roles);
    }
    default:
      throw Error("request {} is not one of the simulator's", static_cast<int>(id));
  }
}

}  // namespace

RpcCall<int> LocalServerAPI::CastSpell(int roleId) {
  return send(RequestId::CastSpell, RpcValues::of(roleId));
}

RpcCall<int> LocalServerAPI::CombatStart() {
  return send(RequestId::CombatStart, {});
}

RpcCall<int> LocalServerAPI::CombatEscrow(int state) {
  return send(RequestId::CombatEscrow, RpcValues::of(state));
}

RpcCall<int> LocalServerAPI::CombatImmediatelyWin() {
  return send(RequestId::CombatImmediatelyWin, {});
}

RpcCall<int, RecordList<CombatRole>> LocalServerAPI::RequireCombatRoles() {
  return send(RequestId::RequireCombatRoles, {});
}

void LocalServerAPI::start(const Ref<LocalRequestHandler>& handler) {
  handler_ = handler;
  running_ = !isDisposed();
}

// The queues are emptied before the contexts are dropped: dropping one lets go of its tokens,
// which may start a new request, and clearing afterwards would lose that request's queue entry
// while it stayed running.
void LocalServerAPI::shutdown() {
  running_ = false;
  handler_.reset();
  rpcQueues_.clear();
  clientRpcQueues_.clear();
  session_.dropRunningRequests();
}

// A request sent from a reply callback comes too late for the first drain and waits for the next
// pump.
void LocalServerAPI::pump() {
  const Ref<LocalServerAPI> self = this;
  drain(rpcQueues_, &LocalServerAPI::answer);
  drain(clientRpcQueues_, &LocalServerAPI::procCallMessage);
}

void LocalServerAPI::onDispose() {
  shutdown();
  LocalClientAPI::onDispose();
}

void LocalServerAPI::emit(PushId id, RpcValues values) {
  if (isDisposed()) return;
  clientRpcQueues_.push_back({static_cast<std::uint16_t>(id), 0, std::move(values)});
}

Ref<RpcContext> LocalServerAPI::send(RequestId id, RpcValues args) {
  if (isDisposed()) throw Error("a request was sent on a disposed combat bridge");
  auto context = make<RpcContext>(RpcInvokeInfo{id, std::nullopt});
  session_.QueueRpcDirect(context);
  rpcQueues_.push_back({static_cast<std::uint16_t>(id), context->contextId, std::move(args)});
  return context;
}

// Each item leaves the queue before it is processed, so one that throws is not retried, and
// shutdown may clear the queue meanwhile. running_ is read again for each item, so a shutdown
// halfway stops the loop.
void LocalServerAPI::drain(Queue& queue, void (LocalServerAPI::*process)(const LocalRpcBase&)) {
  while (running_ && !queue.empty()) {
    const LocalRpcBase item = std::move(queue.front());
    queue.pop_front();
    guarded("pumping the combat bridge", [&] { (this->*process)(item); });
  }
}

void LocalServerAPI::answer(const LocalRpcBase& request) {
  const Ref<LocalRequestHandler> handler = handler_.lock();
  RpcValues reply = replyTo(RequestId{request.funId}, request.args, *handler);
  // The request may have ended the fight, and a reply must not wait for the next one.
  if (!session_.QueryFunctionIdFromContextId(request.cxtId)) return;
  clientRpcQueues_.push_back({Framing::replyFunctionId, request.cxtId, std::move(reply)});
}

void LocalServerAPI::procCallMessage(const LocalRpcBase& item) {
  if (item.funId == Framing::replyFunctionId) {
    session_.QueueRpcResult(item.cxtId, item.args);
  } else {
    _do_rpc_function_call(PushId{item.funId}, item.args);
  }
}

}  // namespace pelor
