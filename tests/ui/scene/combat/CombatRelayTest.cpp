/*
 * Feeds the relay with what the simulator and the server send and checks the tally, the events,
 * the units and the result window that follow. Calls on the bridge take effect when pump()
 * delivers them, while a push from the server acts at once. The end of a fight opens its window
 * two seconds later, so those tests advance the time on both sides of that moment or past it.
 * Windows are not really built: a replaced factory records each outcome in a static list.
 */
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetTotemData.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/DamageDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/ui/scene/director/FightFixture.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Any id would do; it ties the sheet row with effShow 4 to the hits that form a chain.
constexpr int kChain = 50;

class CombatRelay : public FightFixture {
 protected:
  CombatRelay() {
    sheets.add<SheetSpellData>({{.ID = kChain, .effShow = 4}});
    sheets.add<SheetTotemData>({{.ID = 3, .Shape = 77}});
    // The factory is static and outlives the fixture, so the destructor has to take it back. It
    // notes the outcome and returns an empty sprite as the screen.
    WindowManager::resultScreenFactory = [](const CombatOutcome& outcome) -> Ref<DisplayObject> {
      outcomes().push_back(outcome);
      const auto screen = make<Sprite>();
      WayOut::keep(*screen, KeptBy::Reveal);
      return screen;
    };
    // The list is static too and would otherwise still hold the outcomes of the test before.
    outcomes().clear();
  }
  ~CombatRelay() override { WindowManager::resultScreenFactory = nullptr; }

  static std::vector<CombatOutcome>& outcomes() {
    static std::vector<CombatOutcome> seen;
    return seen;
  }

  // Negative damage is health lost and positive damage is healing. Spell 0 stands for a hit that
  // belongs to no chain.
  static Ref<DamageDB> hit(int caster, int target, int damage, int spell = 0) {
    return record<DamageDB>([&](DamageDB& d) {
      d.casterId = caster;
      d.targetId = target;
      d.damage = damage;
      d.spellId = spell;
    });
  }

  // Puts roles 1, 2 and 3 on the field. The tally then has entries for 1 and 2, but none for 3.
  void enterFight(int sceneType) {
    fight(sceneType);
    wave({role(1, 7, 1), role(2, 7, 1), role(3, 8, 2)});
  }

  EventLog events{relay, {GameEvent::COMBAT_END, GameEvent::COMBAT_STOP}};
};

TEST_F(CombatRelay, HitsCountForTheirRegisteredCasterOnlyAndNotForAnAbsentTarget) {
  enterFight(Enums::SceneType_Dungeon);
  // Role 1 gets 120 + 80 = 200. The 500 on unit 99 is dropped because that target is not there,
  // the positive 40 is no damage, and the hit by role 3 adds no entry. Role 2 is listed with 0.
  bridge->SpellDamage(
      {hit(1, 3, -120), hit(1, 3, -80), hit(1, 99, -500), hit(1, 3, 40), hit(3, 1, -60)});
  bridge->pump();
  const auto& tally = relay->damageValueBase()->damageList();
  ASSERT_EQ(tally.size(), 2u);
  EXPECT_EQ(tally[0]->damages, 200);
  EXPECT_EQ(tally[1]->damages, 0);
}

TEST_F(CombatRelay, EachLinkOfAChainStartsAtThePreviousRecordsTarget) {
  enterFight(Enums::SceneType_Dungeon);
  std::vector<std::pair<int, int>> links;
  relay->on(GameEvent::SPELL_CASTER_SCENE_PLAY, relay, [&](Event& event) {
    const auto play = event.data().as<CasterScenePlay>();
    links.emplace_back(play.sourceId, play.origin);
  });
  // The first target is not on the field; the second link still starts at it.
  bridge->SpellDamage({hit(1, 99, -10, kChain), hit(1, 3, -10, kChain), hit(1, 2, -10, kChain)});
  bridge->pump();
  EXPECT_THAT(links, ElementsAre(std::pair{99, 3}, std::pair{3, 3}));
}

TEST_F(CombatRelay, ATotemComesAndGoesByItsOwnList) {
  enterFight(Enums::SceneType_Dungeon);
  bridge->AddTotem(20, 3, 1, 400, 300);
  // Type 404 has no sheet row, so no unit 21 may appear, and removing the unknown 22 must pass
  // without effect.
  bridge->AddTotem(21, 404, 1, 400, 300);
  bridge->RemoveTotem(22);
  bridge->pump();
  ASSERT_TRUE(director->unitList().contains(20));
  EXPECT_FALSE(director->unitList().contains(21));
  EXPECT_TRUE(unit(20)->isTT);
  EXPECT_EQ(unit(20)->shape, 77);
  // The end of the wave also kills a totem that nobody removed.
  bridge->CombatStop(1);
  bridge->pump();
  EXPECT_TRUE(unit(20)->isDead);
}

/// Counts how often the guide is told to forget its controls.
class Guide : public Object, public GuideTargets {
 public:
  void TheRegistry(int /*actionId*/, const Ref<DisplayObject>& /*target*/) override {}
  void clearAll() override { ++cleared; }

  int cleared = 0;
};

TEST_F(CombatRelay, TheResultWindowOpensTwoSecondsAfterTheServersEnd) {
  const auto guide = make<Guide>();
  Global::helpMgr.set(guide);
  enterFight(Enums::SceneType_Dungeon);
  director->levelId_ = 101;
  server.push().CombatEnd(1, {ResourceDB::create(1, 30)}, 3);
  EXPECT_THAT(events.take(), ElementsAre("combatEnd"));
  // The end is announced at once, but the window and the clearing of the guide both wait: nothing
  // at 1.9 s, both done at 2.1 s.
  advance(1.9);
  EXPECT_THAT(outcomes(), IsEmpty());
  EXPECT_EQ(guide->cleared, 0);
  advance(0.2);
  ASSERT_EQ(outcomes().size(), 1u);
  EXPECT_EQ(guide->cleared, 1) << "the fight's controls are gone";
  EXPECT_EQ(outcomes()[0].rs, 1);
  EXPECT_EQ(outcomes()[0].levelId, 101);
  EXPECT_EQ(outcomes()[0].iVal1, 3);
  EXPECT_EQ(outcomes()[0].rewards.size(), 1u);
}

TEST_F(CombatRelay, LeavingBeforeTheResultWindowCancelsIt) {
  enterFight(Enums::SceneType_Dungeon);
  server.push().CombatEnd(1, {}, 0);
  EXPECT_TRUE(relay->hasPendingWindow());
  // Leaving must drop the pending window, or it would open over whatever scene comes next. Three
  // seconds go well past its due time.
  director->RequestLeaveScene(-2);
  advance(3);
  EXPECT_THAT(outcomes(), IsEmpty());
  EXPECT_FALSE(relay->hasPendingWindow());
}

TEST_F(CombatRelay, AReplaysWindowFollowsItsLastStopAndItsResultGoesOnTheCard) {
  enterFight(Enums::SceneType_ArenaVideo);
  const auto card = make<CombatPlayerBase>(make<ArenaPlayerDB>());
  director->combatPlayerBase_ = card;
  // In a replay no end comes from the server, so the simulator's stop starts the two-second wait
  // and supplies the result that the card keeps.
  bridge->CombatStop(2);
  bridge->pump();
  advance(2.1);
  EXPECT_EQ(card->matkCombatRes, 2);
  EXPECT_EQ(outcomes().size(), 1u);
}

TEST_F(CombatRelay, TheOpeningFightWithoutAHeroRewardGoesToTheHall) {
  enterFight(Enums::SceneType_Drama);
  EventLog scene{director, {GameEvent::ENTER_HALL}};
  // The only reward is no hero. The player is marked as having finished the opening fight and goes
  // to the hall, and no result window opens.
  server.push().CombatEnd(1, {ResourceDB::create(1, 100)}, 0);
  advance(3);
  EXPECT_TRUE(player()->getPlayerState(Player::PlayerState_OpeningDramaCombat));
  EXPECT_THAT(scene.take(), ElementsAre("enter_Hall"));
  EXPECT_THAT(outcomes(), IsEmpty());
}

// The fight time is what the simulation took, from each wave's start to its stop: neither the
// walk onto the field before a wave counts, nor the view standing still while an ultimate is
// shown takes anything off, so a fight and its replay tell one time.
TEST_F(CombatRelay, TheFightTimeIsTheSimulationsTimeFromEachWavesStartToItsStop) {
  enterFight(Enums::SceneType_Dungeon);
  const auto clock = Global::vornCombatMgr();
  clock->AddSpeed(2);
  for (int wave = 0; wave < 3; ++wave) {
    advance(0.5);
    relay->onWaveStart();
    advance(1);
    // Freezes the view only. The quarter second that follows still passes in the simulation and
    // has to count.
    clock->stopCombat();
    advance(0.25);
    clock->resumeView();
    bridge->CombatStop(1);
    bridge->pump();
  }
  // Each wave takes 1.25 s at speed 2, which is 2.5, so three make 7.5. Counting the half second
  // before each wave would give 10.5, and leaving out the frozen part 6, both far outside the
  // tolerance.
  EXPECT_NEAR(relay->damageValueBase()->combatTimes, 3 * (1 + 0.25) * 2, 0.11);
}

}  // namespace
}  // namespace pelor::test
