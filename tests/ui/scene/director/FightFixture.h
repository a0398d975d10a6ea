#pragma once

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/records/CombatRole.h"
#include "game/rpc/LocalRequestHandler.h"
#include "game/rpc/LocalServerAPI.h"
#include "tests/support/model/EventLog.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::test {

/// Stands in for the simulator: it answers each wave with the units it is given.
class WaveSimulator : public LocalRequestHandler {
 public:
  int CastSpell(int) override { return 0; }
  int CombatStart() override {
    ++starts;
    return 0;
  }
  int CombatEscrow(int) override { return 0; }
  int CombatImmediatelyWin() override { return 0; }
  int RequireCombatRoles(RecordList<CombatRole>& roles) override {
    roles = std::exchange(nextWave, {});
    return 0;
  }

  RecordList<CombatRole> nextWave;
  int starts = 0;
};

/// A director that lets a test put it into a fight of some kind.
class TestDirector : public SceneManager {
 public:
  using SceneManager::CombatPassId_;
  using SceneManager::combatPlayerBase_;
  using SceneManager::GuildCombatEndFunCB;
  using SceneManager::levelId_;
  using SceneManager::sceneType_;
};

/// The director, the relay and the combat clock of an entered game, with a bridge that the test
/// pumps by hand.
class FightFixture : public testing::Test, public TestUi {
 protected:
  FightFixture() {
    enter();
    bridge->start(simulator);
    Global::localRpc.set(bridge);
    Global::vornCombatMgr.set(make<VornCombatManager>());
    Global::sceneMgr.set(director);
    Global::combatMgr.set(relay);
    director->init();
  }

  /// A unit of the simulator, at (x, 300).
  static Ref<CombatRole> role(int entityId, int roleId, int camp, int x = 100) {
    return record<CombatRole>([&](CombatRole& unit) {
      unit.entityId = entityId;
      unit.roleId = roleId;
      unit.combatCamp = camp;
      unit.posX = x;
      unit.posY = 300;
      unit.Hp = 100;
      unit.MaxHp = 100;
    });
  }

  /// Puts the director into a fight of that kind, with the relay bound and the clock running.
  void fight(int sceneType) {
    director->sceneType_ = sceneType;
    Global::vornCombatMgr()->init();
    relay->init();
    Global::vornCombatMgr()->startCombat();
  }

  /// Enters a wave through the director, as the simulator would answer it.
  void wave(RecordList<CombatRole> units) {
    simulator->nextWave = std::move(units);
    director->CombatStart();
    bridge->pump();
  }

  Ref<UnitData> unit(int entityId) const { return director->unitList().at(entityId); }

  Ref<WaveSimulator> simulator = make<WaveSimulator>();
  Ref<LocalServerAPI> bridge = make<LocalServerAPI>();
  Ref<TestDirector> director = make<TestDirector>();
  Ref<CombatManager> relay = make<CombatManager>();
};

}  // namespace pelor::test
