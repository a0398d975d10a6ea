/*
 * Puts up and takes down what a battle scene needs, and moves its time on. Resources come first,
 * then the running clock, then the globals; the scene is left to build, so a test may do without
 * one. Loads finish only in settle, which is why each step here ends with it.
 */
#include "tests/ui/scene/battle/BattleFixture.h"

#include "assets/res/Res.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"

namespace pelor::test {

BattleFixture::BattleFixture() {
  Res::init(storage);
  storage->add("role/combat/7");
  // Whatever is asked for under a held folder stays pending, so no test has to supply it.
  storage->holdAll(TextLayer::kGlyphFolder);
  storage->holdAll("sound/");
  storage->holdAll("bgm/");
  storage->holdAll("bg/");
  storage->holdAll("scene/");
  clock->init();
  clock->startCombat();
  Global::vornCombatMgr.set(clock);
  Global::sceneMgr.set(director);
  Global::combatMgr.set(relay);
}

BattleFixture::~BattleFixture() {
  // Null when a test never called build. The scene goes before the globals and resources it was
  // made with.
  if (scene) scene->dispose();
  Global::clear();
  Res::shutDown();
}

void BattleFixture::build(int kind, int levelId, int wave) {
  director->fight(kind, levelId, wave);
  scene = stage->add<CombatScene>(kind);
  scene->init(director);
  runtime.settle();
}

Ref<UnitData> BattleFixture::enter(int entityId, int camp, Point pos) {
  const auto unit = make<UnitData>();
  unit->entityId = entityId;
  unit->combatCamp = camp;
  unit->shape = kShape;
  unit->pos = pos;
  unit->setMaxHp(1000);
  unit->setHp(1000);
  scene->addUnit(unit);
  unit->moveMgr()->setPosition(pos);
  runtime.settle();
  return unit;
}

void BattleFixture::advance(double seconds) {
  runtime.settle();
  // The last step is cut to what is left, so exactly the time asked for passes; the tolerance
  // keeps a rounding remainder from adding a step.
  for (double left = seconds; left > 1e-9; left -= TestStage::kFrameSeconds) {
    const double step = std::min(left, TestStage::kFrameSeconds);
    environment.advance(step);
    stage.advance(step);
    runtime.settle();
  }
}

}  // namespace pelor::test
