#pragma once

#include <vector>

#include "game/rpc/LocalRequestHandler.h"
#include "game/rpc/LocalServerAPI.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::test {

/// The simulator's end of the bridge: notes the casts and the auto-cast switches asked for, and
/// answers a switch to the state that holds with 1.
class HudSimulator : public LocalRequestHandler {
 public:
  int CastSpell(int roleId) override {
    casts.push_back(roleId);
    return 0;
  }
  int CombatStart() override { return 0; }
  int CombatEscrow(int state) override {
    escrows.push_back(state);
    if ((state == 1) == isEscrow) return 1;
    isEscrow = state == 1;
    return 0;
  }
  int CombatImmediatelyWin() override {
    ++wins;
    return 0;
  }
  int RequireCombatRoles(RecordList<CombatRole>& /*roles*/) override { return 0; }

  std::vector<int> casts;
  std::vector<int> escrows;
  bool isEscrow = false;
  int wins = 0;
};

/// A director in a fight of some kind.
class HudDirector : public SceneManager {
 public:
  void fight(int kind, int levelId = 0, int wave = 1) {
    sceneType_ = kind;
    levelId_ = levelId;
    CombatPassId_ = wave;
  }
  void watch(Ref<CombatPlayerBase> players) { combatPlayerBase_ = std::move(players); }
};

/// The sample world on a stage, in a fight of the director's kind, with the combat clock running
/// and the local bridge to a simulator that answers by hand.
class CombatFixture : public TestUi {
 public:
  /// Role 11 (priority 3) and 12 (priority 5) are heroes whose ultimate 9001 reaches 200; role 13
  /// has no ultimate; role 21 is a monster.
  CombatFixture();
  ~CombatFixture();

  /// A unit of the role, at `x`, with full HP and the given MP, entered into the scene.
  Ref<UnitData> enter(int entityId, int roleId, int camp, double x, int mp = 0);
  /// Answers the queued local requests.
  void pump() { bridge->pump(); }

  Ref<VornCombatManager> clock = make<VornCombatManager>();
  Ref<HudDirector> director = make<HudDirector>();
  Ref<LocalServerAPI> bridge = make<LocalServerAPI>();
  Ref<HudSimulator> simulator = make<HudSimulator>();

 private:
  bool wasInReview_ = false;
};

}  // namespace pelor::test
