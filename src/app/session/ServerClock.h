#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/Timer.h"
#include "game/data/Int64.h"

namespace pelor {

class CppServerAPI;

/// Aligns `Common::now` with one connection's server, and then keeps that connection alive with
/// heartbeats. It starts when it is made, and ends with `dispose`.
class ServerClock : public Object {
 public:
  explicit ServerClock(Ref<CppServerAPI> rpc) : rpc_(std::move(rpc)) {}

 protected:
  void onCreate() override { synchronise(); }
  void onDispose() override;

 private:
  void synchronise();
  void onTime(Int64 sent, Int64 serverTime);
  void awaitHeartbeat();

  Ref<CppServerAPI> rpc_;
  Timer timer_;
};

}  // namespace pelor
