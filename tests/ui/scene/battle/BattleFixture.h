#pragma once

#include <gtest/gtest.h>

#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/ui/scene/sprites/FigurePacks.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {

/// A director in a fight of some kind, level and wave.
class BattleDirector : public SceneManager {
 public:
  void fight(int kind, int levelId = 0, int wave = 1) {
    sceneType_ = kind;
    levelId_ = levelId;
    CombatPassId_ = wave;
  }
};

/// A battle scene on the stage, over packs written by the test, on a running combat clock. Its
/// ground is bare and its numbers never load. Shape 7 is a figure with the usual clips.
class BattleFixture : public testing::Test {
 protected:
  static constexpr int kShape = 7;

  BattleFixture();
  ~BattleFixture() override;

  /// The scene of that kind, initialised.
  void build(int kind = 1, int levelId = 0, int wave = 1);
  /// A unit of that camp entered into the scene, with its sprite's pack loaded.
  Ref<UnitData> enter(int entityId, int camp = 1, Point pos = {100, 0});
  /// Frames of the stage, which drives the combat clock, with loads in between; the wall clock
  /// moves along.
  void advance(double seconds);

  TestRuntime runtime;
  TestEnvironment environment;
  TestSheets sheets;
  TestStage stage;
  Ref<FigureStorage> storage = make<FigureStorage>();
  Ref<VornCombatManager> clock = make<VornCombatManager>();
  Ref<BattleDirector> director = make<BattleDirector>();
  Ref<CombatManager> relay = make<CombatManager>();
  Ref<CombatScene> scene;
};

}  // namespace pelor::test
