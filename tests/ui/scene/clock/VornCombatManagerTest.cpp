/*
 * Steps a test stage and compares the clock's two jugglers: the main one carries the simulation,
 * the other the view. A freeze halts the view alone, a pause halts both, and ending the fight
 * drops both. Time passes only while the manager is on the stage's root juggler, where
 * startCombat() puts it and where gameStop(), endCombat() and dispose() take it off.
 */
#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/rpc/LocalServerAPI.h"
#include "tests/support/display/TestStage.h"
#include "ui/scene/clock/VornCombatManager.h"

namespace pelor::test {
namespace {

/// The simulator's end of the bridge: counts the waves started.
class WaveSimulator : public LocalRequestHandler {
 public:
  int CastSpell(int /*roleId*/) override { return 0; }
  int CombatStart() override {
    ++starts;
    return 0;
  }
  int CombatEscrow(int state) override { return state; }
  int CombatImmediatelyWin() override { return 0; }
  int RequireCombatRoles(RecordList<CombatRole>& /*roles*/) override { return 0; }

  int starts = 0;
};

// The stage is declared first, so it exists before the clock is made and started on it.
class VornCombatManagerTest : public testing::Test {
 protected:
  VornCombatManagerTest() {
    clock->init();
    clock->startCombat();
  }

  // Both readers dereference a juggler, so they must not be called between endCombat() and the
  // next init().
  double view() const { return clock->juggler()->elapsedTime(); }
  double main() const { return clock->mainJuggler()->elapsedTime(); }

  TestStage stage;
  Ref<VornCombatManager> clock = make<VornCombatManager>();
};

TEST_F(VornCombatManagerTest, BothClocksRunAtTheSpeedFactor) {
  stage.advance(1);
  // Sets the factor and does not add to it: one second at 1 and one at 5 make 6, and speed() is 5.
  clock->AddSpeed(5);
  stage.advance(1);
  EXPECT_NEAR(view(), 6, 1e-9);
  EXPECT_NEAR(main(), 6, 1e-9);
  EXPECT_EQ(clock->speed(), 5);
}

TEST_F(VornCombatManagerTest, AFrozenViewStandsStillWhileTheSimulationGoesOn) {
  int viewTicks = 0;
  clock->juggler()->repeatCall({clock, [&] { ++viewTicks; }}, 0.5);
  clock->AddSpeed(2);
  clock->stopCombat();
  stage.advance(1);
  EXPECT_EQ(view(), 0);
  EXPECT_NEAR(main(), 2, 1e-9);
  EXPECT_EQ(viewTicks, 0);

  // A pause during the freeze, and the resume: the view runs again.
  clock->gameStop();
  stage.advance(1);
  EXPECT_NEAR(main(), 2, 1e-9);
  // Starting again lifts both the pause and the freeze. One second at speed 2 brings the view from
  // 0 to 2 and the simulation from 2 to 4, and the half-second call runs four times.
  clock->startCombat();
  EXPECT_FALSE(clock->isStop());
  stage.advance(1);
  EXPECT_NEAR(view(), 2, 1e-9);
  EXPECT_NEAR(main(), 4, 1e-9);
  EXPECT_EQ(viewTicks, 4);
}

TEST_F(VornCombatManagerTest, StartingTwiceCountsTimeOnce) {
  // The fixture has already started the clock. A second entry on the root juggler would advance it
  // twice and read 2.
  clock->startCombat();
  stage.advance(1);
  EXPECT_NEAR(main(), 1, 1e-9);
}

TEST_F(VornCombatManagerTest, EndingDropsBothClocksAndAllOnThem) {
  bool ran = false;
  clock->mainJuggler()->delayCall({clock, [&] { ran = true; }}, 0.5);
  // A weak reference, because a strong one would itself keep the juggler alive and hide that
  // someone else still holds it.
  const Weak<Juggler> oldView = clock->juggler();
  clock->endCombat();
  EXPECT_FALSE(clock->juggler());
  EXPECT_FALSE(clock->mainJuggler());
  EXPECT_TRUE(oldView.expired());
  stage.advance(1);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(clock->isOnJuggler());

  // Only a new fight brings time back, with the speed reset but a frozen view kept.
  clock->AddSpeed(5);
  clock->stopCombat();
  clock->init();
  EXPECT_EQ(clock->speed(), 1);
  EXPECT_TRUE(clock->isStop());
  clock->startCombat();
  stage.advance(1);
  EXPECT_NEAR(view(), 1, 1e-9);
}

TEST_F(VornCombatManagerTest, AKillingBlowMayEndTheFightFromInsideTheSimulation) {
  // The call runs while the main juggler is being advanced, and both jugglers vanish in the middle
  // of that step. The rest of the step must cope with their absence. The call at 10 s is never due
  // and just keeps the view's juggler occupied.
  clock->mainJuggler()->delayCall({clock, [this] { clock->endCombat(); }}, 0.5);
  clock->juggler()->delayCall({clock, [this] { clock->gameStop(); }}, 10);
  stage.advance(1);
  EXPECT_FALSE(clock->mainJuggler());
  EXPECT_FALSE(clock->isOnJuggler());
}

TEST_F(VornCombatManagerTest, EveryWaveHasItsOwnCountdown) {
  const auto bridge = make<LocalServerAPI>();
  const auto simulator = make<WaveSimulator>();
  bridge->start(simulator);
  Global::localRpc.set(bridge);

  clock->AddSpeed(2);
  // Moves the main clock to 6 before the first wave, so that endTime() is seen to be a point on
  // that clock, here 96, and not a duration.
  stage.advance(3);
  clock->LocalCombatStart();
  EXPECT_NEAR(clock->endTime() - main(), 90, 1e-9);
  // Ten seconds at speed 2 use up 20 of the 90.
  stage.advance(10);
  EXPECT_NEAR(clock->endTime() - main(), 70, 1e-9);
  clock->LocalCombatStart();
  EXPECT_NEAR(clock->endTime() - main(), 90, 1e-9);
  // The start requests wait in the bridge until it is pumped; both waves must then have reached
  // the simulator.
  bridge->pump();
  EXPECT_EQ(simulator->starts, 2);

  // The next fight shows its own full time before its first wave, not the time the last one had.
  clock->endCombat();
  clock->init();
  EXPECT_NEAR(clock->endTime() - main(), 90, 1e-9);
  Global::localRpc.clear();
}

TEST_F(VornCombatManagerTest, DisposingLeavesTheRootJuggler) {
  clock->dispose();
  EXPECT_FALSE(clock->isOnJuggler());
  EXPECT_FALSE(clock->juggler());
  // A start after disposal must not put the manager back on the root juggler.
  clock->startCombat();
  EXPECT_FALSE(clock->isOnJuggler());
}

}  // namespace
}  // namespace pelor::test
