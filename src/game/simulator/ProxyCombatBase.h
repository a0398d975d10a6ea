#pragma once

#include "game/simulator/CombatHost.h"
#include "game/simulator/timer/TimerQueue.h"

namespace pelor {
class LocalRequestHandler;
class LocalServerAPI;
}  // namespace pelor

namespace pelor::sim {

/// The clocks of a fight, and its ties to the host and the bridge.
///
/// There are three queues. The *main* queue follows the frames, holds the schedule of the waves and
/// drives the other two. The *pause* queue is the usual home of every other timer, and stands still
/// while an ultimate is cast. During that skill pause, new timers go to the *skill* queue.
class ProxyCombatBase : public Object {
 public:
  /// The bridge, whose emitters carry every combat event.
  LocalServerAPI& clients() const { return *clients_; }

  /// The current queue. A timer stays on the queue that it was set on.
  TimerQueue& timer() const { return *current_; }
  TimerQueue& pauseTimer() const { return *pauseQueue_; }
  TimerQueue& skillTimer() const { return *skillQueue_; }
  /// The current queue's time. The clocks drift apart, so it jumps around a skill pause.
  int nowTime() const { return current_->nowTime(); }

  /// The start and the end of an ultimate's cast time. The skill pause lasts until the last ends.
  void addTiemrRef();
  void decTiemrRef();

 protected:
  ProxyCombatBase(Ref<CombatHost> host, Ref<LocalServerAPI> clients);

  /// Starts the bridge with `endpoint`, and the frames. Disposal ends both.
  void connect(Ref<LocalRequestHandler> endpoint);
  void onDispose() override;

  CombatHost& host() const { return *host_; }
  TimerQueue& mainTimer() const { return *mainQueue_; }
  /// Ends a skill pause at once.
  void resetTimer();

 private:
  const Ref<CombatHost> host_;
  const Ref<LocalServerAPI> clients_;
  const Ref<TimerQueue> mainQueue_;
  const Ref<TimerQueue> pauseQueue_;
  const Ref<TimerQueue> skillQueue_;
  Ref<LocalRequestHandler> proxyRpc_;
  TimerQueue* current_;
  int skillPauses_ = 0;
};

}  // namespace pelor::sim
