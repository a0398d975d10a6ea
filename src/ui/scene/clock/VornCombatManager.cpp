#include "ui/scene/clock/VornCombatManager.h"

#include <utility>

#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/rpc/LocalServerAPI.h"

namespace pelor {

VornCombatManager::VornCombatManager() = default;
VornCombatManager::~VornCombatManager() = default;

void VornCombatManager::onDispose() {
  endCombat();
  EventDispatcher::onDispose();
}

void VornCombatManager::init() {
  addSpeed_ = 1;
  juggler_ = make<Juggler>();
  mainJuggler_ = make<Juggler>();
  // A new fight shows its own full time until its first wave starts, not the last fight's.
  endTime_ = kWaveSeconds;
}

void VornCombatManager::startCombat() {
  isStop_ = false;
  if (!isDisposed()) pelor::juggler().add(Ref<Animatable>(this));
}

void VornCombatManager::stopCombat() {
  isStop_ = true;
}

void VornCombatManager::gameStop() {
  leaveJugglers();
}

void VornCombatManager::AddSpeed(int value) {
  addSpeed_ = value;
}

void VornCombatManager::endCombat() {
  leaveJugglers();
  // Both are forgotten before they are purged, so that nothing on them reaches them again.
  const Ref<Juggler> view = std::move(juggler_);
  const Ref<Juggler> main = std::move(mainJuggler_);
  if (view) view->purge();
  if (main) main->purge();
}

void VornCombatManager::LocalCombatStart() {
  endTime_ = (mainJuggler_ ? mainJuggler_->elapsedTime() : 0) + kWaveSeconds;
  if (const auto bridge = Global::localRpc()) bridge->CombatStart();
}

// A killing blow may end the fight, and so both jugglers, from inside either of them.
void VornCombatManager::advanceTime(double seconds) {
  const double scaled = seconds * addSpeed_;
  if (const Ref<Juggler> view = juggler_) view->advanceTime(isStop_ ? 0 : scaled);
  if (const Ref<Juggler> main = mainJuggler_) main->advanceTime(scaled);
}

}  // namespace pelor
