#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetEffectsData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/BuffDB.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/ui/scene/sprites/FigurePacks.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/battle/SpellMissile.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {

/// A buff of that row, cast by `casterId`.
Ref<BuffDB> buffOf(int id, int casterId = 0);

/// A scene that notes what the sprites ask of it, as lines such as "on huifu" or "at boom 10 20".
/// Effects played on a unit are handed to it as clips of the pack "effect/" + name, when the
/// storage has one.
class RecordingScene : public CommonScene {
 public:
  RecordingScene() : CommonScene(1) {}

  void playEffectOn(const std::string& effectName, SceneUnit* unit, const std::string& key,
                    bool isUlt, bool isMassacre) override;
  void playEffect(const std::string& effectName, double x, double y, double scale,
                  int direction) override;
  void useSpell(const Ref<UseSpellBase>& use) override;
  void useSpellCancel(int entityId) override;
  Ref<SpellMissile> creationMissile(double x, double y) override;
  void addSpellMissile(const Ref<SpellMissile>& missile) override;
  void displayDamage(double x, double y, const Ref<SpellDamageInfo>& damage) override;
  void displayHpRegen(double x, double y, int value, int camp) override;
  void displayMpRegen(double x, double y, int value, int camp) override;
  void displayKillMpRegen(double x, double y, int camp) override;

  /// The clip of that name among the effects, or none.
  Ref<MovieClip> effect(const std::string& name) const;

  /// Where attached effects live.
  Ref<Sprite> effects = make<Sprite>();
  std::vector<std::string> calls;
};

/// A director whose kind of scene the test sets.
class TestDirector : public SceneManager {
 public:
  void setSceneType(int type) { sceneType_ = type; }
};

/// Sprites on the combat clock's view juggler, over packs written by the test. Shape 7 is a
/// figure with the usual clips and a bar; further packs are the test's to add before `figure`.
class SpriteFixture : public testing::Test {
 protected:
  static constexpr int kShape = 7;

  SpriteFixture();
  ~SpriteFixture() override;

  /// A unit of that camp and shape with 1000 hit points, and the role row `roleId` if above 0.
  Ref<UnitData> unit(int camp = 1, int roleId = 0, int shape = kShape);
  /// A sprite of `unitData` on the scene, with its packs loaded.
  template <class T = SceneUnit>
  Ref<T> figure(const Ref<UnitData>& unitData) {
    const auto sprite = make<T>(clock->juggler());
    unitData->setJuggler(clock->juggler());
    sprite->attach(unitData);
    sprite->setScene(scene);
    layer->addChild(sprite);
    runtime.settle();
    return sprite;
  }

  /// Frames of 1/60 s on both combat jugglers, with loads in between.
  void advance(double seconds);
  void tick() { advance(TestStage::kFrameSeconds); }

  /// The name of the body clip that shows, or "".
  static std::string shown(const SceneUnit& sprite);

  TestRuntime runtime;
  TestEnvironment environment;
  TestSheets sheets;
  TestStage stage;
  Ref<FigureStorage> storage = make<FigureStorage>();
  Ref<VornCombatManager> clock = make<VornCombatManager>();
  Ref<TestDirector> director = make<TestDirector>();
  Ref<RecordingScene> scene = make<RecordingScene>();
  Ref<Sprite> layer = stage->add<Sprite>();
};

}  // namespace pelor::test
