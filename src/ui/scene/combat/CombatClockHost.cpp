#include "ui/scene/combat/CombatClockHost.h"

#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/scene/combat/CombatManager.h"

namespace pelor {

CombatClockHost::CombatClockHost(const Ref<Juggler>& juggler) : juggler_(juggler) {}

CombatClockHost::~CombatClockHost() = default;

double CombatClockHost::elapsedTime() const {
  const auto juggler = juggler_.lock();
  return juggler ? juggler->elapsedTime() : 0;
}

void CombatClockHost::startFrames(Callback<void(double seconds)> frameStep) {
  frameStep_ = std::move(frameStep);
  if (const auto juggler = juggler_.lock()) juggler->add(Ref<CombatClockHost>(this));
}

void CombatClockHost::stopFrames() {
  frameStep_.reset();
  leaveJugglers();
}

int CombatClockHost::drawSeed(int limit) {
  return Common::random(0, limit);
}

void CombatClockHost::LocalCombatEnd(const sim::CombatReport& report) {
  const auto server = Global::rpc();
  if (!server) return;
  const auto call =
      server->LocalCombatEnd(report.result, report.deadCount, report.ownList, report.enemyList);
  const auto relay = Global::combatMgr();
  if (!relay) return;
  // The code of the answer does not matter: once the server has answered, the fight's result
  // follows at once or not at all.
  call.callback(relay, [relay, fight = relay->fightNumber(), result = report.result](int) {
    if (!relay->isDisposed()) relay->endReported(fight, result);
  });
}

void CombatClockHost::advanceTime(double seconds) {
  // A copy: the step may end the fight, and stop the frames.
  const auto step = frameStep_;
  step(seconds);
}

void CombatClockHost::onDispose() {
  stopFrames();
  sim::CombatHost::onDispose();
}

}  // namespace pelor
