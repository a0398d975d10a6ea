/*
 * Drives a fight's clocks from the host's frames, and moves new timers to the skill queue while at
 * least one counted skill pause lasts.
 */
#include "game/simulator/ProxyCombatBase.h"

#include "game/rpc/LocalServerAPI.h"

namespace pelor::sim {

ProxyCombatBase::ProxyCombatBase(Ref<CombatHost> host, Ref<LocalServerAPI> clients)
    : host_(std::move(host)),
      clients_(std::move(clients)),
      mainQueue_(make<TimerQueue>(host_->elapsedTime())),
      pauseQueue_(make<TimerQueue>(host_->elapsedTime(), mainQueue_)),
      skillQueue_(make<TimerQueue>(host_->elapsedTime(), mainQueue_)),
      current_(pauseQueue_.get()) {}

void ProxyCombatBase::connect(Ref<LocalRequestHandler> endpoint) {
  proxyRpc_ = std::move(endpoint);
  // The bridge starts before the frames, so no frame advances the clocks ahead of it.
  clients_->start(proxyRpc_);
  host_->startFrames({this, [this](double seconds) { mainQueue_->advanceTime(seconds); }});
}

void ProxyCombatBase::onDispose() {
  disposeAndReset(proxyRpc_);
  clients_->shutdown();
  // The two driven queues go before the main queue that drives them.
  pauseQueue_->dispose();
  skillQueue_->dispose();
  mainQueue_->dispose();
  host_->stopFrames();
  Object::onDispose();
}

void ProxyCombatBase::addTiemrRef() {
  // Two overlapping casts count to 2; only the first switches queues, and only the second end
  // switches back.
  ++skillPauses_;
  if (current_ != pauseQueue_.get()) return;
  current_ = skillQueue_.get();
  pauseQueue_->pause();
}

void ProxyCombatBase::decTiemrRef() {
  // An unmatched end leaves the count at 0, so the next start still counts as 1.
  if (skillPauses_ > 0) --skillPauses_;
  if (skillPauses_ == 0) resetTimer();
}

void ProxyCombatBase::resetTimer() {
  if (current_ == pauseQueue_.get()) return;
  current_ = pauseQueue_.get();
  pauseQueue_->play();
}

}  // namespace pelor::sim
