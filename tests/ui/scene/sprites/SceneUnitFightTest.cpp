/*
 * Checks how a unit's sprite shows a fight: the hit point bar, effects and sounds, buffs, casts,
 * death and rebirth. The tests dispatch events on the unit's data or change its buffs, and the
 * sprite from figure() answers by calling the scene or by changing its own children. scene->calls
 * records the scene's part as text, in order, and grows until a test clears it, so an expectation
 * covers everything since the last clear.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/records/Pos.h"
#include "game/records/ResourceDB.h"
#include "tests/support/model/EventLog.h"
#include "tests/ui/scene/sprites/SpriteFixture.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/SpellEffectInfo.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneUnitFightTest : public SpriteFixture {
 protected:
  /// The bar, its background and the trailing bar, in drawing order.
  static std::vector<Ref<DisplayObject>> bar(const SceneUnit& sprite) {
    // Takes the last three children, so the sprite must already have its bar. The tests use index
    // 1 as the trailing bar and index 2 as the one that shrinks first.
    const int count = sprite.numChildren();
    return {sprite.childAt(count - 3), sprite.childAt(count - 2), sprite.childAt(count - 1)};
  }

  // Sends a hit the way a fight would. Negative damage takes hit points and positive damage heals;
  // with spellId 0 the hit belongs to none of the spells that the tests add.
  void hit(const Ref<UnitData>& target, int damage, int flags = 0, int spellId = 0) {
    const auto info = make<SpellDamageInfo>();
    info->damage = damage;
    info->dmgFlag = flags;
    info->role = target;
    info->spellInfo = SheetSpellData::findByPK(spellId);
    target->dispatch(GameEvent::SPELLDAMAGE, info);
  }

  // Reports a finished cast on the caster. A target and a flyTime are given where the spell is to
  // send a missile.
  void succeed(const Ref<UnitData>& caster, int spellId, int flyTime = 0,
               const Ref<UnitData>& target = nullptr) {
    const auto info = make<SpellEffectInfo>();
    info->spellInfo = SheetSpellData::findByPK(spellId);
    info->flyTime = flyTime;
    info->targetUnit = target;
    caster->dispatch(GameEvent::SPELLSUCCESS, info);
  }
};

TEST_F(SceneUnitFightTest, ShowsTheBarForThreeSecondsAfterAChange) {
  const auto ud = unit();
  const auto sprite = figure(ud);
  const auto parts = bar(*sprite);
  EXPECT_FALSE(parts[0]->visible()) << "a unit at full hit points shows no bar";

  hit(ud, -250);
  EXPECT_EQ(ud->hp(), 750);
  EXPECT_THAT(scene->calls, ElementsAre("damage -250 at 100 50"));
  for (const auto& part : parts) EXPECT_TRUE(part->visible());
  const auto& trailing = parts[1];
  const auto& block = parts[2];
  // 750 of 1000 hit points give a scale of 0.75. At 0.4 s the front bar is there while the
  // trailing one has not started; at 0.85 s that one has arrived too, and at 3.05 s the bar is
  // hidden.
  advance(0.4);
  EXPECT_NEAR(block->scaleX(), 0.75, 1e-9) << "the bar shrinks in 0.4 s";
  EXPECT_DOUBLE_EQ(trailing->scaleX(), 1) << "the trailing bar waits 0.5 s";
  advance(0.45);
  EXPECT_NEAR(trailing->scaleX(), 0.75, 1e-9);
  advance(2.2);
  EXPECT_FALSE(parts[0]->visible());
  EXPECT_FALSE(trailing->visible());

  hit(ud, -100, Enums::DamageFlag_Show);
  EXPECT_EQ(ud->hp(), 750) << "shown but not applied";
  advance(0.5);
  EXPECT_NEAR(block->scaleX(), 0.75, 1e-9);

  // Hit points stay between 0 and the maximum: 750 - 5000 ends at 0, and 0 + 9000 at 1000.
  hit(ud, -5000);
  EXPECT_EQ(ud->hp(), 0);
  hit(ud, 9000);
  EXPECT_EQ(ud->hp(), 1000);
  advance(1);
  EXPECT_DOUBLE_EQ(block->scaleX(), 1) << "a full bar overtakes what was on its way";
  EXPECT_DOUBLE_EQ(trailing->scaleX(), 1);
}

TEST_F(SceneUnitFightTest, HasNoBarWithoutItsPicturesAndDrawsItOnceThePackIsIn) {
  storage->add("role/combat/8", {.hasBar = false});
  const auto bare = figure(unit(1, 0, 8));
  EXPECT_EQ(bare->numChildren(), 1) << "the body alone";

  storage->hold("role/combat/9");
  const auto ud = unit(1, 0, 9);
  const auto sprite = figure(ud);
  // The hit comes before there is a bar to draw it on. Once the pack arrives, the bar is visible
  // and stands at 0.6 without any time passing.
  hit(ud, -400);
  EXPECT_EQ(ud->hp(), 600);
  storage->release("role/combat/9");
  runtime.settle();
  EXPECT_TRUE(bar(*sprite)[0]->visible());
  EXPECT_NEAR(bar(*sprite)[1]->scaleX(), 0.6, 1e-9);
}

TEST_F(SceneUnitFightTest, PlaysTheHitEffectsAndSoundsOfTheSpell) {
  sheets.add<SheetSpellData>({{.ID = 5,
                               .targetEffect = "cut",
                               .targetEffect1 = "spark",
                               .effShow = 2,
                               .effShowArg = "wudizhan"}});
  // As a boss, the unit gets an effect of its own as soon as it is shown, which is the first entry
  // expected below.
  sheets.add<SheetRoleData>({{.ID = 1, .Shape = kShape, .RoleType = Enums::RoleType_Boss}});
  const auto ud = unit(1, 1);
  figure(ud);
  // Gives the number, both target effects and the effect named by effShowArg. The heal after it
  // adds "huifu" because of its flag.
  hit(ud, -10, 0, 5);
  hit(ud, 30, Enums::DamageFlag_SuckBlood);
  ud->dispatch(GameEvent::SPELL_CAST_TARGET_PLAY, CastTargetPlay{"zap", true});
  EXPECT_THAT(scene->calls,
              ElementsAre("on hongquan boss:hongquan", "damage -10 at 100 50", "on cut", "on spark",
                          "on wudizhan massacre", "damage 30 at 100 50", "on huifu", "on zap ult"));
}

TEST_F(SceneUnitFightTest, SpacesRegenerationNumbers) {
  const auto ud = unit();
  figure(ud);
  // The unit walks while its numbers wait. They come 0.4 s apart, and the unit covers 72 in that
  // time, so they appear at 100, 172 and 244.
  ud->moveMgr()->moveTo({280, 50});
  ud->dispatch(GameEvent::UNIT_REGEN_HP, 5);
  ud->dispatch(GameEvent::UNIT_REGEN_MP, 6);
  ud->dispatch(GameEvent::UNIT_KILL_REGEN_MP);
  EXPECT_THAT(scene->calls, ElementsAre("hp +5 at 100"));
  advance(0.4);
  advance(0.4);
  EXPECT_THAT(scene->calls, ElementsAre("hp +5 at 100", "mp +6 at 172", "kill mp at 244"))
      << "each where the unit is at its own moment";
}

TEST_F(SceneUnitFightTest, FadesASummonAfterItsDeathButKeepsAHero) {
  // This pack has neither a "Die" nor a "Death" clip, so the summon's state is "Death" at once,
  // while the hero first plays "Die".
  storage->add("role/combat/8", {.clips = {{"Stand"}}});
  std::vector<Value> deleted;
  director->on(GameEvent::LEAVE_SCENE, scene.get(),
               [&](Event& event) { deleted.push_back(event.data()); });
  const auto hero = unit();
  const auto heroSprite = figure(hero);
  const auto summon = unit(1, 0, 8);
  summon->entityId = 12;
  // A summoner other than 0 makes the unit a summon, and that decides whether it fades.
  summon->summonerId = 11;
  director->enterScene(summon);
  director->enterScene(hero);
  const auto summonSprite = figure(summon);

  hero->dispatch(GameEvent::UNIT_DIE, true);
  summon->dispatch(GameEvent::UNIT_DIE, true);
  EXPECT_EQ(hero->hp(), 0);
  EXPECT_EQ(shown(*heroSprite), "Die");
  EXPECT_EQ(summonSprite->stateName(), "Death");
  // The summon is half faded at 3 s and gone by 4.05 s. It leaves the scene only then, and the
  // event carries its entity id.
  advance(3);
  EXPECT_NEAR(summonSprite->alpha(), 0.5, 0.01);
  EXPECT_THAT(deleted, IsEmpty());
  advance(1.05);
  EXPECT_EQ(summonSprite->alpha(), 0);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0].as<int>(), 12);
  EXPECT_EQ(heroSprite->alpha(), 1);
  EXPECT_EQ(shown(*heroSprite), "Death");
}

TEST_F(SceneUnitFightTest, AFadedSummonLeavesAloneTheUnitThatTookItsIdInANewMap) {
  storage->add("role/combat/8", {.clips = {{"Stand"}}});
  const auto summon = unit(1, 0, 8);
  summon->entityId = 12;
  summon->summonerId = 11;
  director->enterScene(summon);
  const auto sprite = figure(summon);
  summon->dispatch(GameEvent::UNIT_DIE, true);

  // The map changes while the summon is still fading, and its id 12 passes to another unit.
  director->cleanup();
  const auto successor = unit();
  successor->entityId = 12;
  director->enterScene(successor);
  advance(4.1);
  EXPECT_EQ(sprite->alpha(), 0);
  ASSERT_TRUE(director->unitList().contains(12));
  // The end of the fade must not delete by id alone, or it would take the successor off the field.
  EXPECT_EQ(director->unitList().at(12), successor);
}

TEST_F(SceneUnitFightTest, RevivesACorpse) {
  const auto ud = unit();
  const auto sprite = figure(ud);
  // With false the unit is a corpse that can come back: it gets its own effects and a sound, and
  // deadState is 1 until the rebirth.
  ud->dispatch(GameEvent::UNIT_DIE, false);
  EXPECT_THAT(scene->calls, ElementsAre("on fuhuoquan", "on fuhuoqi"));
  EXPECT_THAT(storage->requests, testing::Contains("sound/resurrection"));
  EXPECT_EQ(sprite->deadState(), 1);
  ud->dispatch(GameEvent::UNIT_REBORTH);
  EXPECT_EQ(sprite->deadState(), 0);
  EXPECT_EQ(shown(*sprite), "Stand");
  ud->moveMgr()->moveTo({200, 50});
  EXPECT_EQ(shown(*sprite), "Walk") << "the living walk again";
}

TEST_F(SceneUnitFightTest, ShowsOneLastingEffectForBuffsThatShareIt) {
  // Buffs 1 and 2 name the same lasting effect. It is attached once, under the id of the buff that
  // came first, and stays until both are gone.
  sheets.add<SheetBuffData>(
      {{.ID = 1, .effectOne = "flash", .effectSum = "aura", .effectComplete = "end"},
       {.ID = 2, .effectSum = "aura", .effectComplete = "end"},
       {.ID = 3, .effShow = 5, .effShowArg = "mine"}});
  storage->add("effect/aura", {.clips = {{"aura"}}});
  const auto ud = unit();
  const auto sprite = figure(ud);
  ud->buffMgr()->addBuff(buffOf(1));
  ud->buffMgr()->addBuff(buffOf(2));
  // Cast by 99, while this unit's id is 11, so the effect does not show. The same buff cast by 11
  // does show at the end of the test.
  ud->buffMgr()->addBuff(buffOf(3, 99));
  runtime.settle();
  EXPECT_THAT(scene->calls, ElementsAre("on aura buff:1", "on flash"))
      << "kind 5 shows only on the unit that cast it";
  ASSERT_TRUE(sprite->attachedObj("buff:1"));

  scene->calls.clear();
  ud->buffMgr()->removeBuff(1);
  EXPECT_TRUE(sprite->attachedObj("buff:1")) << "buff 2 still holds it";
  ud->buffMgr()->removeBuff(2);
  EXPECT_FALSE(sprite->attachedObj("buff:1"));
  // Two buffs with an end effect were removed, yet it plays once, for the shared effect as a
  // whole.
  EXPECT_THAT(scene->calls, ElementsAre("on end"));

  ud->buffMgr()->addBuff(buffOf(3, 11));
  EXPECT_THAT(scene->calls, ElementsAre("on end", "on mine buff:3"));
}

TEST_F(SceneUnitFightTest, TakesThePolymorphShapeAndReturnsAtOnce) {
  // effShowArg holds the shape to take, here the pack "role/combat/8", and effShowArg1 the effect
  // that goes with the change.
  sheets.add<SheetBuffData>({{.ID = 1, .effShow = 1, .effShowArg = "8", .effShowArg1 = "puff"}});
  storage->add("role/combat/8", {.clips = {{"Stand"}, {"Birth", 6}}});
  // Without a bar, whose pictures would keep the own pack in the cache.
  storage->add("role/combat/9", {.clips = {{"Stand"}}, .hasBar = false});
  const auto ud = unit(1, 0, 9);
  const auto sprite = figure(ud);
  ud->buffMgr()->addBuff(buffOf(1));
  runtime.settle();
  EXPECT_EQ(shown(*sprite), "Birth");
  EXPECT_EQ(sprite->roleTextureId(), 8);
  // Long enough for the six frames of "Birth", after which the new body stands.
  advance(0.3);
  EXPECT_EQ(shown(*sprite), "Stand");

  runtime.advance(20'000);  // The own pack leaves the cache.
  ud->buffMgr()->removeBuff(1);
  // The shape id changes back at once, but the body has to wait for its pack, which is asked for a
  // second time.
  EXPECT_EQ(sprite->roleTextureId(), 9);
  EXPECT_THAT(scene->calls, testing::Contains("on puff"));
  runtime.settle();
  EXPECT_EQ(std::ranges::count(storage->requests, "role/combat/9"), 2);
  EXPECT_EQ(shown(*sprite), "Stand");
  EXPECT_EQ(sprite->roleMC()->pack(), sprite->animationPack()) << "its own body comes back";
}

TEST_F(SceneUnitFightTest, LiftsAUnitInTheWindAndLetsItBob) {
  sheets.add<SheetBuffData>({{.ID = 1, .effShow = 2, .effShowArg = "1"}});
  const auto ud = unit();
  const auto sprite = figure(ud);
  ud->buffMgr()->addBuff(buffOf(1));
  advance(0.3);
  // The height may lie anywhere between these limits, so it is read once and the later checks are
  // relative to it. A negative y is up.
  const double height = sprite->roleMC()->y();
  EXPECT_LE(height, -230);
  EXPECT_GE(height, -279);
  advance(0.3);
  // Half of the bob: 10 lower after 0.3 s, and back at the first height 0.3 s later.
  EXPECT_NEAR(sprite->roleMC()->y(), height + 10, 1);
  ud->moveMgr()->moveTo({200, 50});
  advance(0.3);
  EXPECT_NEAR(sprite->roleMC()->y(), height, 1) << "a new clip keeps floating";

  ud->buffMgr()->removeBuff(1);
  advance(0.45);
  // Without the buff the body is back on the ground within 0.45 s.
  EXPECT_EQ(sprite->roleMC()->y(), 0);
}

TEST_F(SceneUnitFightTest, DropsTheReleaseEffectWhenItEndsAndStopsAFrozenBody) {
  sheets.add<SheetSpellData>({{.ID = 2, .CastAction = "Stand", .UseType = 2}});
  sheets.add<SheetBuffData>({{.ID = 1, .effShow = 6}});
  storage->add("effect/shifang", {.clips = {{"shifang", 6}}});
  const auto ud = unit();
  const auto sprite = figure(ud);
  ud->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(2, 0, 300));
  runtime.settle();
  // This reference outlives the attachment, so that the test can still ask whether the effect was
  // disposed.
  const auto release = sprite->attachedObj("spell:shifang");
  ASSERT_TRUE(release);
  advance(0.3);
  EXPECT_FALSE(sprite->attachedObj("spell:shifang"));
  EXPECT_TRUE(release->isDisposed());

  // The frozen body is taken off its juggler. The next clip goes back on one even though the buff
  // is still there.
  ud->buffMgr()->addBuff(buffOf(1));
  EXPECT_FALSE(sprite->roleMC()->isOnJuggler()) << "the body stands still";
  ud->moveMgr()->moveTo({200, 50});
  EXPECT_TRUE(sprite->roleMC()->isOnJuggler()) << "until the next clip";
}

TEST_F(SceneUnitFightTest, FreezesTheViewForUltimatesByTheRules) {
  sheets.add<SheetSpellData>({{.ID = 3, .CastAction = "Stand", .UseType = 3}});
  sheets.add<SheetRoleData>({{.ID = 1, .Shape = kShape, .Spell1 = 3}});
  struct Case {
    int sceneType;
    int camp;
    bool freezes;
  };
  // Side 2 freezes the view in scene type 8 but not in 16, where side 1 still does.
  for (const Case& c :
       {Case{8, 2, true}, Case{16, 2, false}, Case{16, 1, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(fmt::format("camp {} in scene {}", c.camp, c.sceneType));
    director->setSceneType(c.sceneType);
    scene->calls.clear();
    const auto ud = unit(c.camp, 1);
    const auto sprite = figure(ud);
    ud->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(3, 0, 300));
    EXPECT_EQ(clock->mainJuggler()->contains(sprite->roleMC()), c.freezes)
        << "a freezing cast plays on the main juggler";
    succeed(ud, 3);
    // The thaw is sent even when there was no freeze, so the end of a cast need not know how it
    // began.
    const std::vector<std::string> expected =
        c.freezes ? std::vector<std::string>{"freeze 11 -1", "thaw 11"}
                  : std::vector<std::string>{"thaw 11"};
    EXPECT_EQ(scene->calls, expected);
    // Removes the sprite before the next case, which makes a new unit and sprite.
    sprite->dispose();
  }
}

TEST_F(SceneUnitFightTest, PlaysTheSpellEffectWhereItLands) {
  sheets.add<SheetSpellData>({{.ID = 1, .castEffect = "flare"},
                              {.ID = 2, .spellEffect = "boom", .spellEffect1 = "smoke"},
                              {.ID = 3, .spellEffect = "arrow"}});
  storage->add("effect/arrow", {.clips = {{"arrow"}}});
  const auto archer = unit(2);
  const auto sprite = figure(archer);
  const auto target = unit(1);
  target->entityId = 20;
  target->pos = {40, 70};
  scene->calls.clear();

  succeed(archer, 1);
  succeed(archer, 2);
  succeed(archer, 3, 300, target);
  // The flare and the missile start from the same point, 70 10. The second spell has no startPos
  // here, so its effects land at 0 0, with spellEffect1 before spellEffect. They are mirrored for
  // this unit of side 2.
  EXPECT_THAT(scene->calls,
              ElementsAre("at flare 70 10", "at smoke 0 0 mirrored", "at boom 0 0 mirrored",
                          "missile from 70 10", "launch 3 to 0 0"))
      << "a missile carries its effect";

  scene->calls.clear();
  const auto info = make<SpellEffectInfo>();
  info->spellInfo = SheetSpellData::findByPK(2);
  // With a start position both effects play there instead of at 0 0.
  info->startPos = make<Pos>(300, 60);
  archer->dispatch(GameEvent::SPELLSUCCESS, info);
  EXPECT_THAT(scene->calls, ElementsAre("at smoke 300 60 mirrored", "at boom 300 60 mirrored"));
}

TEST_F(SceneUnitFightTest, ShakesTheSceneAtTheSpellsMomentsThatAskForIt) {
  sheets.add<SheetSpellData>(
      {{.ID = 4, .ShakeCastingTime = 200, .ShakeCastTime = 300, .ShakeBeamTime = 400}, {.ID = 5}});
  const auto relay = make<CombatManager>();
  // The sprite sends its shakes to the global combat manager, so the relay has to be in place
  // before the casts.
  Global::combatMgr.set(relay);
  EventLog shakes(relay, {GameEvent::SPELL_SHAKESHOW});
  const auto ud = unit();
  figure(ud);
  // Spell 4 shakes at the start of the cast, at its success and at the hit, with a time of its own
  // for each. Spell 5 leaves all three at 0 and adds nothing to the log.
  for (const int spell : {4, 5}) {
    ud->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(spell, 0, 300));
    succeed(ud, spell);
    hit(ud, -10, 0, spell);
  }
  EXPECT_THAT(shakes.take(),
              ElementsAre("SPELL_SHAKESHOW 200", "SPELL_SHAKESHOW 300", "SPELL_SHAKESHOW 400"))
      << "a time of 0 shakes nothing";
}

TEST_F(SceneUnitFightTest, AnUltimateCutShortOrEndedByDeathLetsGoOfTheFreeze) {
  sheets.add<SheetSpellData>({{.ID = 3, .CastAction = "Stand", .UseType = 3}});
  sheets.add<SheetRoleData>({{.ID = 1, .Shape = kShape, .Spell1 = 3}});
  const auto ud = unit(1, 1);
  const auto sprite = figure(ud);
  for (const EventType end : {GameEvent::SPELL_CASTINTERRUPTED, GameEvent::UNIT_DIE}) {
    SCOPED_TRACE(end.name());
    scene->calls.clear();
    ud->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(3, 0, 300));
    // The value matters for the death, where true means a final one.
    ud->dispatch(end, true);
    // A second end after the first must not thaw again, since the freeze has already been let go.
    ud->dispatch(GameEvent::SPELL_CASTINTERRUPTED);
    EXPECT_THAT(scene->calls, ElementsAre("freeze 11 -1", "thaw 11")) << "once only";
    // Brings the unit back to life after the round that killed it; after the interruption it was
    // still alive.
    ud->dispatch(GameEvent::UNIT_REBORTH);
  }
}

TEST_F(SceneUnitFightTest, AFinalDeathWithDropsAsksForThemToBeDropped) {
  const auto relay = make<CombatManager>();
  Global::combatMgr.set(relay);
  EventLog drops(relay, {GameEvent::COMBAT_DROPITEMS});
  struct Case {
    bool isFinal;
    int money;
    int items;
    bool drops;
  };
  // Drops are asked for when the death is final and there is money or an item. The last case has
  // both, but leaves a corpse.
  for (const Case& c : {Case{true, 0, 0, false}, Case{true, 5, 0, true}, Case{true, 0, 1, true},
                        Case{false, 5, 1, false}}) {
    SCOPED_TRACE(fmt::format("final {}, money {}, items {}", c.isFinal, c.money, c.items));
    const auto ud = unit(2);
    ud->dropMoney = c.money;
    if (c.items > 0) ud->resourcesList.push_back(make<ResourceDB>());
    const auto sprite = figure(ud);
    ud->dispatch(GameEvent::UNIT_DIE, c.isFinal);
    EXPECT_EQ(drops.take().size(), c.drops ? 1u : 0u);
    if (c.drops) {
      // The event carries the sprite itself, so the receiver knows which figure the drops belong
      // to.
      EXPECT_EQ(drops.lastData().as<Ref<SceneUnit>>(), sprite);
    }
    sprite->dispose();
  }
}

}  // namespace
}  // namespace pelor::test
