/*
 * Puts the combat scene through shakes, ultimates, effects, missiles and wave ends, then reads the
 * result off the display tree and the two jugglers of the combat clock. Events enter through the
 * relay or the director, or a test calls the scene directly. Tests that need sheet rows or clip
 * packs register them before build(), which makes the scene. Effects appear in their layer after
 * the packs have loaded, so runtime.settle() has to come between playing one and looking for it.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetEffectsData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "tests/support/model/EventLog.h"
#include "tests/ui/scene/battle/BattleFixture.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/battle/ParticalLayer.h"
#include "ui/scene/battle/SpellMissile.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UseSpellBase.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds lookups by entity id and by clip name, so the tests can name what they expect instead of
// walking the scene's children.
class CombatSceneTest : public BattleFixture {
 protected:
  // Searches the unit layer's children and skips those that are no SceneUnit. The result is null
  // for an id that has not entered, so a test that dereferences it must call enter() for that id
  // first.
  Ref<SceneUnit> sprite(int entityId) const {
    for (const auto& child : scene->unitLayer()->children()) {
      const auto unit = refCast<SceneUnit>(child);
      if (unit && unit->unitData()->entityId == entityId) return unit;
    }
    return nullptr;
  }

  // Keeps the order of the children, so an ElementsAre on the result checks the order in the layer
  // as well as the names. Children that are no MovieClip are left out.
  static std::vector<std::string> clips(const Ref<ParticalLayer>& layer) {
    std::vector<std::string> names;
    for (const auto& child : layer->children()) {
      if (const auto clip = refCast<MovieClip>(child)) names.push_back(clip->symName());
    }
    return names;
  }

  // The duration is in milliseconds, while advance() takes seconds: shake(500) is over after
  // advance(0.5).
  void shake(int milliseconds) { relay->dispatch(GameEvent::SPELL_SHAKESHOW, milliseconds); }
};

// The first shake ends at 0.5 s. The second, begun at 0.1 s, would end at 0.4 s and so changes
// nothing; at 0.52 s the scene is back at its origin. Had the 300 ms been added to the first end,
// it would still be shaking until 0.8 s.
TEST_F(CombatSceneTest, ShakesUntilTheLatestEndOnTheWallClock) {
  build();
  shake(500);
  advance(0.1);
  shake(300);
  EXPECT_NE(scene->position(), Point{}) << "the scene shakes, overlay and all";
  clock->AddSpeed(5);
  advance(0.42);
  EXPECT_EQ(scene->position(), Point{}) << "a shorter shake does not extend it, at any speed";

  // Counted anew, the first shake ends at 0.5 s and the second at 0.1 + 0.8 = 0.9 s. The scene
  // must still shake at 0.85 s and rest at 0.95 s. The speed is still 5 here, so a shake timed by
  // the combat clock would be long over at the first check.
  shake(500);
  advance(0.1);
  shake(800);
  advance(0.75);
  EXPECT_NE(scene->position(), Point{}) << "a longer one does";
  advance(0.1);
  EXPECT_EQ(scene->position(), Point{});
}

TEST_F(CombatSceneTest, OverlappingUltimatesKeepTheDimmingUntilBothHaveEnded) {
  build();
  enter(1);
  enter(2);
  enter(3, 2);
  enter(4, 2);
  // Two casts overlap. The first argument is the caster's id, which conjureUnitIds() lists in the
  // order of casting and useSpellCancel() takes to end that cast. Unit 4 has no part in either
  // cast and goes dark.
  scene->useSpell(make<UseSpellBase>(1, 1, 3));
  scene->useSpell(make<UseSpellBase>(2, 1, -1));
  EXPECT_TRUE(clock->isStop());
  EXPECT_THAT(scene->conjureUnitIds(), ElementsAre(1, 2));
  EXPECT_EQ(sprite(1)->roleMC()->color(), CombatScene::normalColor);
  EXPECT_EQ(sprite(2)->roleMC()->color(), CombatScene::normalColor);
  EXPECT_EQ(sprite(4)->roleMC()->color(), CombatScene::backColor);

  scene->useSpellCancel(1);
  EXPECT_TRUE(scene->isUseSpell()) << "the second caster still holds the view";
  EXPECT_TRUE(clock->isStop());
  EXPECT_EQ(sprite(2)->roleMC()->color(), CombatScene::normalColor);

  // The last cancel is the one that releases the clock and gives all four units their normal
  // colour again, those that cast nothing included.
  scene->useSpellCancel(2);
  EXPECT_FALSE(scene->isUseSpell());
  EXPECT_FALSE(clock->isStop());
  for (const int id : {1, 2, 3, 4})
    EXPECT_EQ(sprite(id)->roleMC()->color(), CombatScene::normalColor);
}

// Two separate holds are at work: isStop() tells of the view's freeze, isOnJuggler() whether the
// clock runs at all. Ending the ultimate may lift the first only. Ending it with startCombat()
// would put a paused clock back on its juggler.
TEST_F(CombatSceneTest, EndingTheDimmingLeavesAPausedClockPaused) {
  build();
  enter(1);
  scene->useSpell(make<UseSpellBase>(1, 1, -1));
  clock->gameStop();
  scene->useSpellCancel(1);
  EXPECT_FALSE(clock->isStop()) << "the view's freeze is lifted";
  EXPECT_FALSE(clock->isOnJuggler()) << "but the pause holds";
}

TEST_F(CombatSceneTest, PlaysEffectsInTheLayerOfTheirTierAndOnTheClockOfTheMoment) {
  // The tier of the sheet row picks the layer: smoke with tier 1 goes to the bottom one, while
  // boom has no row and goes to the top one. The empty name adds no clip to either.
  sheets.add<SheetEffectsData>({{.ID = "smoke", .Tier = 1}});
  storage->add("effect/boom", {.clips = {{"boom", 10}}});
  storage->add("effect/smoke", {.clips = {{"smoke", 10}}});
  build();
  enter(1);
  scene->playEffect("boom", 30, 40, 1, -1);
  scene->playEffect("smoke", 0, 0);
  scene->playEffect("", 0, 0);
  runtime.settle();
  EXPECT_THAT(clips(scene->topEffectLayer()), ElementsAre("boom"));
  EXPECT_THAT(clips(scene->bottomEffectLayer()), ElementsAre("smoke"));
  const auto boom = scene->topEffectLayer()->childAt(0);
  EXPECT_EQ(boom->position(), (Point{30, 40}));
  EXPECT_EQ(boom->scaleX(), -1) << "mirrored";
  EXPECT_TRUE(clock->juggler()->contains(refCast<MovieClip>(boom)));

  // From here the view is frozen. An effect begun now joins the main juggler, which runs on, and
  // keeps its normal colour; the earlier boom stays on the view's juggler and is dimmed with the
  // rest.
  scene->useSpell(make<UseSpellBase>(1, 1, -1));
  scene->playEffect("boom", 0, 0);
  runtime.settle();
  // Index 1 is the new clip, since the first boom stands still with the view and has not left the
  // layer.
  const auto frozen = refCast<MovieClip>(scene->topEffectLayer()->childAt(1));
  EXPECT_TRUE(clock->mainJuggler()->contains(frozen)) << "it plays through the freeze";
  EXPECT_EQ(frozen->color(), CombatScene::normalColor);
  EXPECT_EQ(refCast<MovieClip>(boom)->color(), CombatScene::backColor);
  // Ending the ultimate has to move the running clip to the view's juggler; left on the main one,
  // it would play on through the next freeze.
  scene->useSpellCancel(1);
  EXPECT_TRUE(clock->juggler()->contains(frozen)) << "and comes back to the view";

  // Half a second outlasts both booms, and each must take itself out of the layer at its end.
  advance(0.5);
  EXPECT_THAT(clips(scene->topEffectLayer()), IsEmpty()) << "played once";
}

// Both packs hold six clips, yet wudizhan may show only s1 to s4 while cleave uses all six. The
// choice varies from call to call, so the test gathers what it sees over 60 rounds. If the draw is
// even, the chance that one of cleave's six never turns up is about 6 * (5/6)^60, or one in nine
// thousand.
TEST_F(CombatSceneTest, AMassacreTakesOneOfItsPacksNumberedClips) {
  std::vector<FigureClip> numbered;
  for (int n = 1; n <= 6; ++n) numbered.push_back({"s" + std::to_string(n)});
  storage->add("effect/wudizhan", {.clips = numbered});
  storage->add("effect/cleave", {.clips = numbered});
  build();
  enter(1);
  std::set<std::string> seen[2];
  for (int i = 0; i < 60; ++i) {
    // One after the other: each clip joins the layer when its pack has loaded.
    scene->playEffectOn("wudizhan", sprite(1).get(), {}, false, true);
    runtime.settle();
    scene->playEffectOn("cleave", sprite(1).get(), {}, false, true);
    runtime.settle();
    const auto names = clips(scene->topEffectLayer());
    seen[0].insert(names.at(0));
    seen[1].insert(names.at(1));
    // Emptying the layer keeps indices 0 and 1 for the two clips of the round at hand.
    scene->topEffectLayer()->disposeChildren();
  }
  EXPECT_EQ(seen[0], (std::set<std::string>{"s1", "s2", "s3", "s4"}));
  EXPECT_EQ(seen[1], (std::set<std::string>{"s1", "s2", "s3", "s4", "s5", "s6"}));
}

TEST_F(CombatSceneTest, ABeamFliesFromTheSourceAndLandsWithItsEffect) {
  // The row ties both effects to one spell: ray is the body that flies, spark is played where it
  // lands.
  sheets.add<SheetSpellData>(
      {{.ID = 9, .flyTargetEffect = "spark", .effShow = 1, .effShowArg = "ray"}});
  storage->add("effect/ray", {.clips = {{"ray", 10}}});
  storage->add("effect/spark", {.clips = {{"spark", 10}}});
  build();
  enter(1, 1, {100, 0});
  const auto target = enter(3, 2, {300, 20});
  const auto info = make<SpellEffectInfo>();
  info->spellInfo = SheetSpellData::findByPK(9);
  info->targetUnit = target;
  // The second value is the id of the unit the beam starts from. Unit 1 is on the field and sends
  // a missile; the same play from 77, which never entered, must add none.
  relay->dispatch(GameEvent::SPELL_CASTER_SCENE_PLAY,
                  CasterScenePlay{info, 1, CasterScenePlay::CastPoint});
  relay->dispatch(GameEvent::SPELL_CASTER_SCENE_PLAY,
                  CasterScenePlay{info, 77, CasterScenePlay::CastPoint});
  runtime.settle();
  ASSERT_EQ(scene->topEffectLayer()->missileList().size(), 1u) << "an unknown source sends none";
  const auto missile = scene->topEffectLayer()->missileList()[0];
  // The scene looks up the target's sprite and puts it into the info. It is held weakly there,
  // hence the lock().
  EXPECT_EQ(info->targetUnitDisp.lock(), sprite(3));

  advance(TestStage::kFrameSeconds);
  EXPECT_TRUE(missile->isDisposed()) << "a body without a beam vector arrives at once";
  EXPECT_THAT(scene->topEffectLayer()->missileList(), IsEmpty());
  // The spark is not played before the landing, so its pack needs a settle of its own.
  runtime.settle();
  EXPECT_THAT(clips(scene->topEffectLayer()), ElementsAre("spark"));
}

TEST_F(CombatSceneTest, AnEnteringUnitPlaysItsBirthEffect) {
  sheets.add<SheetRoleData>({{.ID = 5, .BirthEffect = "portal"}, {.ID = 6}});
  storage->add("effect/portal", {.clips = {{"portal", 10}}});
  build();
  // Role 6 has no birth effect, so two units entering must leave a single clip, placed at the
  // unit's own position.
  for (const int role : {5, 6}) {
    const auto unit = make<UnitData>();
    unit->sheetData = SheetRoleData::findByPK(role);
    unit->pos = {50, 10};
    director->dispatch(GameEvent::OPEN_SUMMNDOOR, unit);
  }
  runtime.settle();
  EXPECT_THAT(clips(scene->topEffectLayer()), ElementsAre("portal"));
  EXPECT_EQ(scene->topEffectLayer()->childAt(0)->position(), (Point{50, 10}));
}

TEST_F(CombatSceneTest, OffersTheNextWaveOnlyAfterAWonWaveThatHasANextOne) {
  sheets.add<SheetLevelCombatData>({{.LevelId = 101, .SerialId = 1},
                                    {.LevelId = 101, .SerialId = 2},
                                    {.LevelId = 101, .SerialId = 3}});
  storage->add("ui/nextLevel", {.clips = {{"next"}}});
  struct Case {
    int kind;
    int level;
    int wave;
    int result;
    bool offers;
  };
  // Level 101 has waves 1 to 3. Winning wave 1 or 2 offers the next; after wave 3 there is no row
  // for a fourth. The others each change one thing about the first case: result 2, kind 23, levels
  // 0 and 102 without rows, and wave 0, which offers nothing although wave 1 exists.
  for (const Case& c :
       {Case{1, 101, 1, 1, true}, Case{1, 101, 2, 1, true}, Case{1, 101, 3, 1, false},
        Case{1, 101, 1, 2, false}, Case{23, 101, 1, 1, false}, Case{1, 0, 1, 1, false},
        Case{1, 102, 1, 1, false}, Case{1, 101, 0, 1, false}}) {
    SCOPED_TRACE(
        fmt::format("kind {} level {} wave {} result {}", c.kind, c.level, c.wave, c.result));
    // There is no scene yet in the first round. Later ones dispose the old scene before build()
    // replaces it, so that it does not answer the next COMBAT_STOP as well.
    if (scene) scene->dispose();
    build(c.kind, c.level, c.wave);
    relay->dispatch(GameEvent::COMBAT_STOP, c.result);
    const auto button = scene->passButton();
    // A missing button and one that is not attached to the scene both count as no offer.
    EXPECT_EQ(button && button->parent() == scene, c.offers);
  }
}

TEST_F(CombatSceneTest, AutoModeGoesOnWithoutTheButtonAndSwitchingItOnTakesItAway) {
  sheets.add<SheetLevelCombatData>(
      {{.LevelId = 101, .SerialId = 1}, {.LevelId = 101, .SerialId = 2}});
  storage->add("ui/nextLevel", {.clips = {{"next"}}});
  build(1, 101, 1);
  relay->dispatch(GameEvent::COMBAT_STOP, 1);
  ASSERT_TRUE(scene->passButton());
  // Switching auto mode off leaves the offer standing. Switching it on takes the button away and
  // does at once what a tap on it would lead to: wave 2 begins.
  relay->dispatch(GameEvent::COMBAT_ESCROW, false);
  EXPECT_EQ(scene->passButton()->parent(), scene);
  relay->dispatch(GameEvent::COMBAT_ESCROW, true);
  EXPECT_FALSE(scene->passButton()) << "gone with its wave";
  EXPECT_EQ(director->CombatPassId(), 2) << "on to the next wave";

  scene->dispose();
  relay->init();
  // Auto mode is switched on while no scene is there to hear it, so the scene built next must take
  // the mode from kept state and go on by itself when the wave is won.
  relay->dispatch(GameEvent::COMBAT_ESCROW, true);
  build(1, 101, 1);
  relay->dispatch(GameEvent::COMBAT_STOP, 1);
  EXPECT_FALSE(scene->passButton());
  EXPECT_EQ(director->CombatPassId(), 2);
}

TEST_F(CombatSceneTest, AWaveEndEndsTheDimming) {
  build();
  enter(1);
  scene->useSpell(make<UseSpellBase>(1, 1, -1));
  // No useSpellCancel() comes here: the stop alone must end the cast, unfreeze the clock and
  // restore the colours. Result 2 keeps the offer of a next wave out of the test.
  relay->dispatch(GameEvent::COMBAT_STOP, 2);
  EXPECT_FALSE(scene->isUseSpell());
  EXPECT_FALSE(clock->isStop());
  EXPECT_EQ(sprite(1)->roleMC()->color(), CombatScene::normalColor);
}

}  // namespace
}  // namespace pelor::test
