/*
 * Drives SceneUnit sprites through their unit data and checks which body clip shows, where it
 * stands and which way it faces. A case takes a unit from `unit` and a sprite from `figure`, then
 * dispatches events or calls the unit's move manager. Requests for a clip can show at once, while
 * positions follow when the combat jugglers advance. Effects take a detour through the recording
 * scene, which loads their pack and hands the clip to the sprite. Packs put on hold stand for
 * loads that come late or not at all.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "engine/display/particles/ParticleSystem.h"
#include "game/records/BuffDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/ui/scene/sprites/SpriteFixture.h"
#include "ui/scene/base/Settings.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"

namespace pelor::test {
namespace {

using SceneUnitTest = SpriteFixture;

/// A cast of spell 1 (cast action "Attack") that aims at `target`.
Ref<BaseCasting> castAt(std::optional<Point> target = std::nullopt) {
  return make<BaseCasting>(1, 0, 500, target);
}

TEST_F(SceneUnitTest, FacesTheCampSideAndTakesTheScaleOfItsRow) {
  sheets.add<SheetRoleData>({{.ID = 1, .Shape = kShape, .Scale = 150}});
  struct Case {
    int camp;
    int sceneType;
    bool facesLeft;
    double scale;
  };
  // The row's scale is a percentage, so 150 gives 1.5. Scene type 17 changes it to 1.2 for camp 1
  // but not for camp 2. Facing left is a negative scaleX, with scaleY left positive.
  for (const Case& c : {Case{2, 1, true, 1.5}, Case{1, 1, false, 1.5}, Case{0, 1, false, 1.5},
                        Case{1, 17, false, 1.2}, Case{2, 17, true, 1.5}}) {
    SCOPED_TRACE(fmt::format("camp {} in scene {}", c.camp, c.sceneType));
    director->setSceneType(c.sceneType);
    const auto ud = unit(c.camp, 1);
    const auto sprite = figure(ud);
    EXPECT_EQ(shown(*sprite), "Stand");
    EXPECT_DOUBLE_EQ(sprite->roleMC()->scaleX(), c.facesLeft ? -c.scale : c.scale);
    EXPECT_DOUBLE_EQ(sprite->roleMC()->scaleY(), c.scale);
    EXPECT_EQ(ud->moveMgr()->orientations(), c.facesLeft ? -1 : 1);
    EXPECT_EQ(sprite->position(), (Point{100, 50}));
    sprite->dispose();
  }
}

TEST_F(SceneUnitTest, ReplacesClipsByRank) {
  const auto ud = unit();
  const auto sprite = figure(ud);
  // Kept to compare objects, because a restarted clip would have the same name.
  const auto standing = sprite->roleMC();
  ud->moveMgr()->setPosition({100, 50});
  EXPECT_EQ(sprite->roleMC(), standing) << "a state that shows is not restarted";

  ud->dispatch(GameEvent::UNIT_DIE, false);
  EXPECT_EQ(shown(*sprite), "Die");
  ud->moveMgr()->moveTo({300, 50});
  EXPECT_EQ(shown(*sprite), "Die") << "the dead do not walk";
  // Long enough for Die to run out. Death then takes over without a further event.
  advance(0.4);
  EXPECT_EQ(shown(*sprite), "Death") << "the state follows the action";
  EXPECT_EQ(sprite->roleMCName(), "Death");
  advance(2);
  EXPECT_EQ(shown(*sprite), "Death") << "and loops";

  ud->dispatch(GameEvent::UNIT_REBORTH);
  EXPECT_EQ(shown(*sprite), "Stand");
  // The rebirth's Stand is a one-time action and the Stand after it is the lasting state. Both
  // have the same name, so only the change of object shows the switch.
  const auto reborn = sprite->roleMC();
  advance(1.1);
  EXPECT_NE(sprite->roleMC(), reborn) << "the rebirth's Stand plays once, then loops";
  EXPECT_EQ(shown(*sprite), "Stand");
}

TEST_F(SceneUnitTest, RestartsEveryCastAndKeepsAPendingOneUntilItCanPlay) {
  sheets.add<SheetSpellData>({{.ID = 1, .CastAction = "Attack", .UseType = 1},
                              {.ID = 2, .CastAction = "Missing", .UseType = 1}});
  // Attack carries a cast point of its own, so the check below can tell it from one that belongs
  // to the whole pack.
  storage->add("role/combat/8", {.clips = {{"Stand"}, {"Attack", 15, Point{44, -60}}}});
  const auto ud = unit(1, 0, 8);
  const auto sprite = figure(ud);
  ud->dispatch(GameEvent::SPELL_CASTSTART, castAt());
  const auto first = sprite->roleMC();
  EXPECT_EQ(shown(*sprite), "Attack");
  EXPECT_EQ(sprite->castPoint(), (Point{44, -60})) << "from the cast clip's own metadata";
  // The same cast again while its clip still plays. Unlike a standing state, it must start a new
  // clip object.
  ud->dispatch(GameEvent::SPELL_CASTSTART, castAt());
  EXPECT_NE(sprite->roleMC(), first);
  advance(0.6);
  EXPECT_EQ(shown(*sprite), "Stand");

  // The request for "Missing" stays pending and outranks the walk, so Stand remains. The
  // interruption clears the action name and with it the block.
  ud->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(2, 0, 500));
  ud->moveMgr()->moveTo({300, 50});
  EXPECT_EQ(shown(*sprite), "Stand") << "a cast clip that the pack lacks holds up later requests";
  ud->dispatch(GameEvent::SPELL_CASTINTERRUPTED);
  EXPECT_EQ(sprite->actionName(), "");
}

TEST_F(SceneUnitTest, FacesTheTargetOfACastAndTheWayItWalks) {
  sheets.add<SheetSpellData>({{.ID = 1, .CastAction = "Stand", .UseType = 1}});
  const auto ud = unit(1);
  const auto sprite = figure(ud);
  // The target's x of 20 lies left of the unit at 100, so a figure of camp 1, which otherwise
  // looks right, has to turn.
  ud->dispatch(GameEvent::SPELL_CASTSTART, castAt(Point{20, 50}));
  EXPECT_TRUE(sprite->facesLeft());
  EXPECT_LT(sprite->roleMC()->scaleX(), 0);

  ud->moveMgr()->moveTo({280, 50});
  EXPECT_EQ(shown(*sprite), "Walk");
  // The unit's speed of 1800 comes to 180 pixels a second, so half a second takes it from 100 to
  // 190. The whole way of 180 pixels lasts one second, and the 1.1 seconds reached below must end
  // at 280 and not beyond it.
  advance(0.5);
  EXPECT_EQ(sprite->position(), (Point{190, 50}));
  EXPECT_FALSE(sprite->facesLeft());
  EXPECT_GT(sprite->roleMC()->scaleX(), 0);
  advance(0.6);
  EXPECT_EQ(shown(*sprite), "Stand");
  EXPECT_EQ(sprite->position(), (Point{280, 50}));

  const auto enemy = unit(2);
  const auto enemySprite = figure(enemy);
  // Walking right turns this camp 2 figure away from its own side first. Without that, the stop
  // would have nothing to turn back.
  enemy->moveMgr()->moveTo({300, 50});
  advance(0.2);
  enemy->moveMgr()->stopMove();
  EXPECT_EQ(shown(*enemySprite), "Stand");
  EXPECT_TRUE(enemySprite->facesLeft()) << "a stop turns back to the camp's side";
  EXPECT_LT(enemySprite->roleMC()->scaleX(), 0);
}

TEST_F(SceneUnitTest, FollowsATeleportOnTheNextTick) {
  const auto ud = unit();
  const auto sprite = figure(ud);
  // The move manager takes the new place at once, but the sprite copies it only when its juggler
  // ticks, so it still stands at the old one here.
  ud->moveMgr()->Teleport({400, 60});
  EXPECT_EQ(sprite->position(), (Point{100, 50}));
  tick();
  EXPECT_EQ(sprite->position(), (Point{400, 60}));
}

TEST_F(SceneUnitTest, ShowsWhileAnEffectPackNeverArrives) {
  sheets.add<SheetSpellData>({{.ID = 1, .castEffect = "slow", .spellEffect = "p:spark"}});
  sheets.add<SheetRoleData>({{.ID = 1, .Shape = kShape, .Spell1 = 1}});
  // None of these is released in this case. The role row leads to spell 1 and so to its effects,
  // and the body must show without waiting for them. The "p:" prefix turns one cell into two
  // requests.
  storage->hold("effect/slow");
  storage->hold("effect/spark");
  storage->hold("effect/spark_pex_texture");
  const auto sprite = figure(unit(1, 1));
  EXPECT_EQ(shown(*sprite), "Stand");
  EXPECT_THAT(storage->requests,
              testing::IsSupersetOf({"effect/slow", "effect/spark", "effect/spark_pex_texture"}))
      << "a particle effect is asked for as a particle definition and its picture";
}

TEST_F(SceneUnitTest, ShowsItsLatestRequestOnceThePackArrives) {
  storage->hold("role/combat/9");
  const auto ud = unit(1, 0, 9);
  const auto sprite = figure(ud);
  EXPECT_FALSE(sprite->roleMC());
  // Asked for while there is no body to show it. The sprite has to keep the request, so that the
  // pack's arrival starts Walk and not Stand.
  ud->moveMgr()->moveTo({300, 50});
  tick();
  EXPECT_NE(sprite->position(), (Point{100, 50})) << "it follows the unit without a body";
  storage->release("role/combat/9");
  runtime.settle();
  EXPECT_EQ(shown(*sprite), "Walk");
}

TEST_F(SceneUnitTest, ShowsWhenAnEffectIsMissingOrNoName) {
  // Spell 1 names a pack that the storage lacks, while spell 2 has the text "null" in a cell,
  // which counts as no name.
  sheets.add<SheetSpellData>({{.ID = 1, .targetEffect = "nowhere"},
                              {.ID = 2, .castEffect = "null", .spellEffect = "zap"}});
  sheets.add<SheetRoleData>(
      {{.ID = 1, .Shape = kShape, .Spell1 = 1}, {.ID = 2, .Shape = kShape, .Spell1 = 2}});
  storage->hold("effect/zap");
  {
    // The scope closes before the second figure is made, so the fault is expected for the first
    // one alone.
    const ExpectedFaults missing("nowhere");
    EXPECT_EQ(shown(*figure(unit(1, 1))), "Stand");
  }
  EXPECT_EQ(shown(*figure(unit(1, 2))), "Stand");
  EXPECT_THAT(storage->requests, testing::Contains("effect/zap"))
      << "a cell that names no effect keeps none of the others from being fetched";
}

TEST_F(SceneUnitTest, StepsTheBuffScaleOncePerTick) {
  storage->add("effect/glow", {.clips = {{"glow"}}});
  const auto sprite = figure(unit(2));
  scene->playEffectOn("glow", sprite.get(), "buff:1", false, false);
  runtime.settle();
  const auto glow = sprite->attachedObj("buff:1");
  ASSERT_TRUE(glow);

  // The row has to be in the sheet before buffOf is called, since that looks it up at once.
  sheets.add<SheetBuffData>({{.ID = 1, .Scale = 130}});
  sprite->unitData()->buffMgr()->addBuff(buffOf(1));
  // The scale climbs by 0.05 a tick from 1, reaches the row's 130 percent on the sixth tick and
  // stays there on the seventh.
  for (const double expected : {1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.3}) {
    tick();
    EXPECT_NEAR(sprite->buffScale(), expected, 1e-9);
  }
  EXPECT_NEAR(sprite->roleMC()->scaleX(), -1.3, 1e-9);
  EXPECT_NEAR(glow->scaleX(), -1.3, 1e-9) << "attached clips are mirrored too";
}

TEST_F(SceneUnitTest, LiftsTheBodyDuringAKnockbackButNotTheWhirlwind) {
  storage->add("effect/xuanfeng", {.clips = {{"xuanfeng"}}});
  storage->add("effect/fire", {.clips = {{"fire"}}});
  const auto ud = unit();
  const auto sprite = figure(ud);
  scene->playEffectOn("xuanfeng", sprite.get(), "a", false, false);
  scene->playEffectOn("fire", sprite.get(), "b", false, false);
  runtime.settle();
  // Both effects rest at the same height, so this one value serves as the ground line for the
  // whirlwind too.
  const double fireY = sprite->attachedObj("b")->y();

  // The push lasts 500 ms, from x 100 to 160. At 0.25 seconds the unit is halfway, at 130, with
  // the body raised by about 10 pixels. After 0.55 seconds it is over and the lift is back to 0.
  ud->moveMgr()->knockBack(160, 50, 500);
  advance(0.25);
  EXPECT_NEAR(sprite->roleMC()->y(), -10, 0.5);
  EXPECT_NEAR(sprite->x(), 130, 1);
  EXPECT_EQ(sprite->attachedObj("a")->y(), fireY) << "the whirlwind stays on the ground";
  EXPECT_NEAR(sprite->attachedObj("b")->y(), fireY - 10, 0.5);
  EXPECT_EQ(sprite->attachedObj("b")->x(), sprite->x());
  EXPECT_EQ(shown(*sprite), "Stand") << "a knock-back is no walk";
  advance(0.3);
  EXPECT_EQ(sprite->roleMC()->y(), 0);
}

TEST_F(SceneUnitTest, KeepsAttachedObjectsByKeyAndLetsOneShotsGo) {
  // A cast point of 2 ties an effect to the feet and 1 to the top of the figure.
  sheets.add<SheetEffectsData>({{.ID = "ring", .CastPoint = 2}, {.ID = "halo", .CastPoint = 1}});
  storage->add("effect/ring", {.clips = {{"ring", 6}}});
  storage->add("effect/halo", {.clips = {{"halo"}}});
  const auto sprite = figure(unit());

  const auto first = make<Image>();
  const auto second = make<Image>();
  sprite->setRoleTopTitleObj(first);
  // The title has a single fixed key, so a second label takes the slot of the first.
  sprite->setRoleTopTitleObj(second);
  EXPECT_TRUE(first->isDisposed()) << "a new label releases the old one";
  EXPECT_EQ(sprite->attachedObj("unitTitle"), second);

  // An effect without a key cannot be asked for through attachedObj, so the ring is looked up in
  // the scene instead.
  scene->playEffectOn("ring", sprite.get(), "", false, false);
  scene->playEffectOn("halo", sprite.get(), "x", false, false);
  scene->playEffectOn("halo", sprite.get(), "y", false, false);
  runtime.settle();
  const auto ring = scene->effect("ring");
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->position(), (Point{100, 50})) << "at the foot point";
  EXPECT_EQ(sprite->attachedObj("x")->position(), (Point{130, 10})) << "at the top point";
  // Both clips bear the name halo under different keys. The call goes by clip name and stops after
  // one.
  sprite->disposeSymNameObj("halo");
  EXPECT_FALSE(sprite->attachedObj("x"));
  EXPECT_TRUE(sprite->attachedObj("y")) << "one clip of the name at most";

  const auto sparks = make<ParticleSystem>(ParticleConfig{}, nullptr);
  scene->effects->addChild(sparks);
  sprite->takeoverObj(sparks);
  EXPECT_EQ(sparks->position(), (Point{100, 50})) << "particles sit at the foot point";
  // Particles have no last frame to end on, so the Complete event is what makes the sprite release
  // them.
  sparks->dispatch(Event::Complete);
  EXPECT_TRUE(sparks->isDisposed());
  advance(0.3);
  EXPECT_TRUE(ring->isDisposed()) << "a one-shot effect goes when it ends";
}

TEST_F(SceneUnitTest, ConvertsBodyPointsWithScaleAndFacing) {
  sheets.add<SheetRoleData>({{.ID = 1, .Shape = 8, .Scale = 200}});
  sheets.add<SheetEffectsData>(
      {{.ID = "top", .CastPoint = 1}, {.ID = "feet", .CastPoint = 2}, {.ID = "chest"}});
  storage->add("role/combat/8", {.castPoint = Point{10, -30}, .topPoint = Point{4, -90}});
  const auto sprite = figure(unit(2, 1, 8));
  // The figure is mirrored and doubled and stands at (100, 50), so the point (10, -30) lands at
  // 100 - 20 = 80 and 50 - 60 = -10. The top point (4, -90) gives (92, -130) in the same way.
  // chestPoint() stays in body units, before scale and facing.
  EXPECT_EQ(sprite->rolePosToCombatPos({10, -30}), (Point{80, -10}));
  EXPECT_EQ(sprite->chestPoint(), (Point{0, -30})) << "the cast point's height without a tag";
  EXPECT_EQ(sprite->effectsPoint("top"), (Point{92, -130}));
  EXPECT_EQ(sprite->effectsPoint("feet"), (Point{100, 50}));
  EXPECT_EQ(sprite->effectsPoint("chest"), (Point{100, -10}));
  // An effect without a row is placed like one without a cast point, at the chest.
  EXPECT_EQ(sprite->effectsPoint("unknown"), (Point{100, -10}));
}

TEST_F(SceneUnitTest, TintsAndHighlightsItsBody) {
  const auto sprite = figure(unit());
  sprite->colors(0x666666);
  EXPECT_EQ(sprite->roleMC()->color(), 0x666666u);
  // Walking swaps the body for a new clip, which has to get the tint again.
  sprite->unitData()->moveMgr()->moveTo({300, 50});
  EXPECT_EQ(sprite->roleMC()->color(), 0x666666u) << "later clips take the tint";

  sprite->setHighLight(true);
  EXPECT_EQ(sprite->brightness(), 0) << "only where the settings allow it";
  sprite->setHighLight(false);
  scene::Settings::setEnableHighlightFilter(true);
  sprite->setHighLight(true);
  EXPECT_DOUBLE_EQ(sprite->brightness(), 0.2);
  // The setting is static and would outlast this case, so it is switched back for those that
  // follow.
  scene::Settings::setEnableHighlightFilter(false);
}

TEST_F(SceneUnitTest, OutlivesTheCombatClocks) {
  sheets.add<SheetSpellData>({{.ID = 3, .CastAction = "Stand", .UseType = 3}});
  const auto ud = unit();
  const auto sprite = figure(ud);
  ud->moveMgr()->moveTo({300, 50});
  // Ends the clock in mid-walk. The events below still reach the sprite and must be handled
  // without it. The clip changes to Die, but as it is on no juggler it cannot run on to Death.
  clock->endCombat();
  ud->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(3, 0, 300));
  ud->dispatch(GameEvent::UNIT_REGEN_HP, 5);
  ud->setHp(10);
  ud->dispatch(GameEvent::UNIT_DIE, true);
  EXPECT_EQ(shown(*sprite), "Die");
  EXPECT_FALSE(sprite->roleMC()->isOnJuggler()) << "nothing moves without its clock";
  sprite->dispose();
}

TEST_F(SceneUnitTest, ReleasesEverythingAndIgnoresALateLoad) {
  storage->add("effect/halo", {.clips = {{"halo"}}});
  storage->add("effect/ring", {.clips = {{"ring", 6}}});
  const auto sprite = figure(unit());
  const auto shadow = make<Image>();
  sprite->takeoverShadow(shadow);
  scene->playEffectOn("halo", sprite.get(), "x", false, false);
  scene->playEffectOn("ring", sprite.get(), "", false, false);
  runtime.settle();
  // Both clips are fetched before the sprite goes, so that their state can be read afterwards. The
  // keyed halo is released together with the sprite, while the ring, taken over without a key,
  // plays to its end.
  const auto halo = sprite->attachedObj("x");
  const auto ring = scene->effect("ring");
  ASSERT_TRUE(ring);
  sprite->dispose();
  EXPECT_TRUE(shadow->isDisposed());
  EXPECT_TRUE(halo->isDisposed());
  // An entry left in the juggler would keep the sprite referenced and ticking after its disposal.
  EXPECT_FALSE(clock->juggler()->contains(Ref<Animatable>(sprite.get())));
  advance(0.3);
  EXPECT_TRUE(ring->isDisposed()) << "a one-shot effect still goes when it ends";

  storage->hold("role/combat/9");
  const auto waiting = figure(unit(1, 0, 9));
  // Disposed while its pack is still on the way. The load then completes for a sprite that is
  // still referenced here but must not build a body any more.
  waiting->dispose();
  storage->release("role/combat/9");
  runtime.settle();
  EXPECT_FALSE(waiting->roleMC());
}

}  // namespace
}  // namespace pelor::test
