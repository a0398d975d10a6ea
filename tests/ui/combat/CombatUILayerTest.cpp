/*
 * Stages a fight of a chosen kind, builds the combat HUD for it on an 800 by 450 screen and drives
 * that HUD with taps, events and clock advances. Events reach the layer from two objects: the
 * scene director and the fights object registered as Global::combatMgr. Time comes from the combat
 * clock and, for the dramas, from the frame clock. Chosen speed and auto-cast live in static
 * members of CombatUILayer, so they pass from one build() to the next within a test, and the
 * fixture sets them back for every test. Calls to the simulator are checked after pump().
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/LevelStarDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/simulator/CombatInfo.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/ui/combat/CombatFixture.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/SettingsPane.h"
#include "ui/scene/battle/DropItemsLayer.h"
#include "ui/scene/combat/CombatClockHost.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/CombatFormationFate.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::combat::CombatUILayer;

class CombatUILayerTest : public testing::Test, public CombatFixture {
 protected:
  CombatUILayerTest() {
    // Tests raise their COMBAT_ events on this object, so it is registered before a HUD is built.
    Global::combatMgr.set(fights);
    // Static state outlives a test: auto-cast left on or a speed left at 5 would change what the
    // next test sees. The value 1 means auto-cast is off; switching it on makes it 0.
    CombatUILayer::_isOutCombatState = 1;
    CombatUILayer::ComBatSpeed = {1, 1};
    // Above level 20, where faster fights open, so the speed button steps unless a test lowers the
    // level.
    player()->Level = 30;
  }
  ~CombatUILayerTest() override {
    // The HUD goes while the global manager it was built against is still set. It may be null,
    // since a test can dispose of it and let it go itself.
    if (hud) hud->dispose();
    Global::combatMgr.clear();
    // Cleared here rather than in the test that sets it, because a failed ASSERT leaves the test
    // body early.
    Global::localCombatMgr.clear();
  }

  /// A HUD for a fight of the kind, at its start.
  void build(int kind, int levelId = 0) {
    // A second build replaces the first HUD, so two layers never answer the same event. The static
    // speed and auto-cast state is left as it is, which the carry-over checks rely on.
    if (hud) hud->dispose();
    // The fight comes before the layer, whose controls depend on the kind.
    director->fight(kind, levelId);
    hud = screen->add<CombatUILayer>(800.0, 450.0, clock->juggler(), nullptr);
    director->dispatch(GameEvent::INIT_ENTER_SCENE);
    settle();
  }

  // Taps four times and notes the factor after each tap, so the list begins with the step after
  // the current speed, not with that speed. Missing data reads as 0.
  std::vector<int> speeds() {
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
      tap(hud->speedButton());
      shown.push_back(hud->speedButton()->data.valueOr(0));
    }
    return shown;
  }

  Ref<CombatManager> fights = make<CombatManager>();
  Ref<CombatUILayer> hud;
};

TEST_F(CombatUILayerTest, TheKindDecidesWhichControlsAFightHas) {
  // One row holds the controls expected for a kind. The counters flag covers the box counter and
  // the money counter together.
  struct Case {
    int kind;
    bool pause, counters, countdown, wave, escrow, speed;
  };
  // A level without stars has no auto-cast button for a player without VIP, as the auto-cast test
  // shows; a VIP level keeps that condition out of this table.
  player()->VipLevel = 3;
  // Columns follow the struct's order. For example, {20, 1, 1, 1, 0, 1, 0} expects pause,
  // counters, countdown and auto-cast, but no wave label and no speed button.
  for (const Case& c : std::vector<Case>{{1, 1, 1, 1, 1, 1, 1},
                                         {3, 1, 1, 1, 1, 1, 1},
                                         {5, 0, 0, 1, 1, 1, 1},
                                         {8, 0, 0, 1, 1, 0, 1},
                                         {15, 1, 0, 0, 0, 0, 1},
                                         {16, 0, 0, 1, 0, 0, 1},
                                         {17, 0, 0, 0, 0, 0, 0},
                                         {18, 1, 0, 1, 0, 0, 1},
                                         {20, 1, 1, 1, 0, 1, 0},
                                         {22, 0, 0, 1, 1, 0, 1},
                                         {23, 0, 0, 1, 0, 1, 1},
                                         {27, 0, 0, 1, 1, 1, 0},
                                         {29, 1, 0, 0, 0, 0, 1},
                                         {100, 0, 0, 0, 0, 0, 0},
                                         {11, 1, 1, 1, 1, 1, 0}}) {
    // The same expectations run for every row, so a failure needs the kind beside it to be
    // traceable.
    SCOPED_TRACE(c.kind);
    build(c.kind);
    EXPECT_EQ(bool(hud->pauseButton()), c.pause);
    EXPECT_EQ(bool(hud->boxCounter()), c.counters);
    EXPECT_EQ(bool(hud->moneyCounter()), c.counters);
    EXPECT_EQ(bool(hud->countdown()), c.countdown);
    EXPECT_EQ(bool(hud->waveLabel()), c.wave);
    EXPECT_EQ(bool(hud->escrowButton()), c.escrow);
    EXPECT_EQ(bool(hud->speedButton()), c.speed);
    EXPECT_TRUE(hud->spellPane());
    EXPECT_FALSE(hud->winButton());  // the sample world keeps them for developers
    // Both kinds have a countdown in the table, and theirs stands at a fixed x.
    if (c.kind == 16 || c.kind == 18) {
      EXPECT_EQ(hud->countdown()->x(), 340);
    }
  }
}

TEST_F(CombatUILayerTest, SpeedStepsByVipAndLevelAndIsRememberedForItsGroupOfKinds) {
  // One below the level that the message names, so the tap explains itself and the factor stays 1.
  player()->Level = 19;
  build(1);
  tap(hud->speedButton());
  EXPECT_EQ(hud->speedButton()->data.valueOr(0), 1);
  EXPECT_TRUE(shows("Faster fights open at VIP 1 or level 20"));

  // Level 20 is enough without VIP. From 1 the taps alternate between 2 and 1.
  player()->Level = 20;
  EXPECT_THAT(speeds(), ElementsAre(2, 1, 2, 1));
  player()->VipLevel = 10;
  EXPECT_THAT(speeds(), ElementsAre(2, 1, 2, 1));  // no 5 in a level

  build(8);
  // Kind 8 starts from the 1 of its own group, untouched by the level's taps. Four taps go 1, 2,
  // 5, 1, 2, so the clock is left at 2.
  EXPECT_THAT(speeds(), ElementsAre(2, 5, 1, 2));
  EXPECT_EQ(clock->speed(), 2);
  EXPECT_EQ(hud->speedButton()->url(), "combat/x2");

  // Kind 5 shares its remembered speed with kind 1, where the last taps ended at 1. Two taps
  // therefore go through 2 to 5.
  build(5);
  tap(hud->speedButton());
  tap(hud->speedButton());
  build(1);  // a level starts at the 5 of the expedition, and steps back to 1
  EXPECT_EQ(clock->speed(), 5);
  EXPECT_EQ(hud->speedButton()->url(), "combat/x5");
  tap(hud->speedButton());
  EXPECT_EQ(clock->speed(), 1);

  build(22);  // the group of the player-versus-player kinds kept the arena's 2
  EXPECT_EQ(clock->speed(), 2);
}

TEST_F(CombatUILayerTest, AutoCastSwitchesThroughTheSimulatorAndCarriesOverToTheNextFight) {
  // Counts the switch events that arrive on the fights object.
  EventLog escrows{fights, {GameEvent::COMBAT_ESCROW}};
  build(1, 101);  // no stars and no VIP: no button
  EXPECT_FALSE(hud->escrowButton());

  // Three stars on the level bring the button out, but the HUD has to be built again to show it.
  server.push().UpdateLevelInfo(record<LevelStarDB>([](auto& star) {
    star.Id = 101;
    star.Star = 3;
  }));
  build(1, 101);
  ASSERT_TRUE(hud->escrowButton());
  EXPECT_EQ(hud->escrowButton()->url(), "combat/trusteeship");
  tap(hud->escrowButton());
  // The button stays disabled from the tap until the simulator has answered, so a second tap can't
  // send another switch in between.
  EXPECT_FALSE(hud->escrowButton()->isEnabled());
  pump();
  EXPECT_TRUE(hud->escrowButton()->isEnabled());
  EXPECT_EQ(hud->escrowButton()->url(), "combat/trusteeship_d");
  EXPECT_EQ(CombatUILayer::_isOutCombatState, 0);
  EXPECT_EQ(escrows.take().size(), 1U);

  build(3);  // on again at once in the next fight with the button
  EXPECT_EQ(hud->escrowButton()->url(), "combat/trusteeship_d");
  pump();
  // One switch came from the tap in the level and one from the new fight, which turned auto-cast
  // on without a tap.
  EXPECT_THAT(simulator->escrows, ElementsAre(1, 1));
  EXPECT_TRUE(simulator->isEscrow);

  tap(hud->escrowButton());
  pump();
  EXPECT_EQ(hud->escrowButton()->url(), "combat/trusteeship");
  EXPECT_EQ(CombatUILayer::_isOutCombatState, 1);
  EXPECT_FALSE(simulator->isEscrow);
}

TEST_F(CombatUILayerTest, TheCountdownFollowsTheSimulationClockAndTheWaveTheDirector) {
  build(1, 101);
  clock->LocalCombatStart();
  // The countdown starts at 90 s and drops fractions: 89.5 s left shows as 01:29.
  advance(0.5);
  EXPECT_EQ(hud->countdown()->lab()->text(), "01:29");
  // At factor 5, two seconds of real time take ten from the countdown: 89.5 - 10 = 79.5, shown as
  // 01:19.
  clock->AddSpeed(5);
  advance(2);
  EXPECT_EQ(hud->countdown()->lab()->text(), "01:19");
  clock->gameStop();
  // A stopped clock takes nothing off, however long the wait.
  advance(5);
  EXPECT_EQ(hud->countdown()->lab()->text(), "01:19");
  clock->startCombat();
  // The factor 5 survives the stop, so 20 s count as 100. That is more than the 79.5 left, and the
  // display holds at zero instead of going negative.
  advance(20);
  EXPECT_EQ(hud->countdown()->lab()->text(), "00:00");

  EXPECT_EQ(hud->waveLabel()->text(), "1/3");
  // The director is moved to the second wave before the event announces it.
  director->fight(1, 101, 2);
  director->dispatch(GameEvent::COMBAT_PASS, 2);
  EXPECT_EQ(hud->waveLabel()->text(), "2/3");

  build(3);  // without a level, no wave
  EXPECT_EQ(hud->waveLabel()->text(), "");
}

// A wave won leaves the simulator standing while the next one waits for its tap: the countdown
// goes on toward 00:00 meanwhile, the next wave's number shows as it comes, and its start counts
// 90 s again.
TEST_F(CombatUILayerTest, BetweenWavesTheCountdownRunsOnAndTheNextWaveCountsAgain) {
  build(1, 101);
  clock->LocalCombatStart();
  advance(0.5);
  EXPECT_EQ(hud->countdown()->lab()->text(), "01:29");
  // A local simulator that isn't fighting stands in for the won wave. It has a clock host and
  // juggler of its own, so advancing the fixture's time doesn't start it.
  Global::localCombatMgr.set(make<sim::ProxyCombatManager>(
      make<CombatClockHost>(make<Juggler>()), make<LocalServerAPI>(), make<sim::CombatInfo>(1)));
  // Without this the test would prove nothing, since the countdown also runs during a fight.
  ASSERT_FALSE(Global::localCombatMgr()->isCombating());
  // 89.5 - 30 = 59.5, shown as 00:59; the 70 s that follow pass zero and the display stays there.
  advance(30);
  EXPECT_EQ(hud->countdown()->lab()->text(), "00:59");
  advance(70);
  EXPECT_EQ(hud->countdown()->lab()->text(), "00:00");

  director->fight(1, 101, 2);
  director->dispatch(GameEvent::COMBAT_PASS, 2);
  EXPECT_EQ(hud->waveLabel()->text(), "2/3");
  clock->LocalCombatStart();
  advance(0.5);
  EXPECT_EQ(hud->countdown()->lab()->text(), "01:29");
}

TEST_F(CombatUILayerTest, CollectedBoxesCountOneEachOrTheNumberSwept) {
  build(1, 101);
  // An event without a number counts as one box and the next adds its 4, which makes 5.
  director->dispatch(GameEvent::DROP_ITEMBOX);
  director->dispatch(GameEvent::DROP_ITEMBOX, 4);
  EXPECT_EQ(hud->boxCounter()->lab()->text(), "5");
}

TEST_F(CombatUILayerTest, EachSideShowsTheFatesOfItsEnteringHeroesWhereBothSidesAreShown) {
  build(8);
  // The arguments are entity id, role id, side and x position. Entities 1 and 3 share role 11,
  // which is what the list of fates goes by.
  enter(1, 11, 1, 100);
  enter(2, 21, 2, 300);
  enter(3, 11, 1, 120);  // the same hero again counts once
  ASSERT_TRUE(hud->leftFates() && hud->rightFates());
  EXPECT_THAT(hud->leftFates()->roleIdList(), ElementsAre(11));
  EXPECT_THAT(hud->rightFates()->roleIdList(), ElementsAre(21));
  // The right-hand list is anchored at the right edge of the 800 wide layer.
  EXPECT_EQ(hud->rightFates()->x(), 800);

  // In a level the enemy still enters, but no list is made for its side.
  build(1, 101);
  enter(4, 12, 1, 100);
  enter(5, 21, 2, 300);
  EXPECT_FALSE(hud->rightFates());
  EXPECT_THAT(hud->leftFates()->roleIdList(), ElementsAre(12));
}

TEST_F(CombatUILayerTest, AFallenEnemyThrowsItsBoxesAndItsMoneyCounts) {
  build(1, 101);
  const auto enemy = enter(7, 21, 2, 400);
  enemy->shape = 101;
  enemy->dropMoney = 35;
  enemy->resourcesList = {record<ResourceDB>([](auto& box) {
    box.Type = 7;
    box.Arg = 1001;
    box.Num = 1;
  })};
  // The event carries the figure on the scene, not the unit's data, so the enemy has to be
  // attached to a figure first.
  const auto figure = screen->add<SceneUnit>({.x = 400, .y = 250});
  figure->attach(enemy);
  fights->dispatch(GameEvent::COMBAT_DROPITEMS, figure);
  EXPECT_EQ(hud->moneyCounter()->lab()->text(), "35");
  EXPECT_EQ(hud->dropItems()->items().size(), 1U);
  // The counter adds up rather than showing the last sum: 35 + 35 = 70.
  fights->dispatch(GameEvent::COMBAT_DROPITEMS, figure);
  EXPECT_EQ(hud->moneyCounter()->lab()->text(), "70");
  figure->dispose();
}

TEST_F(CombatUILayerTest, ABossWarningFlashesOnceAtATime) {
  build(1, 101);
  fights->dispatch(GameEvent::COMBAT_BOSS_SPELL);
  // Kept so that the later check can tell the same warning from a new one.
  const auto warning = hud->warning();
  ASSERT_TRUE(warning);
  advance(0.5);
  EXPECT_NEAR(warning->alpha(), 1, 0.05);
  EXPECT_EQ(warning->width(), 800);
  EXPECT_EQ(warning->height(), 450);
  // An event during the flash neither stacks a second warning nor restarts the first: 1.1 s after
  // the first event the warning is gone, though the second came only 0.6 s before.
  fights->dispatch(GameEvent::COMBAT_BOSS_SPELL);
  EXPECT_EQ(hud->warning(), warning);
  advance(0.6);
  EXPECT_FALSE(hud->warning());
  fights->dispatch(GameEvent::COMBAT_BOSS_SPELL);
  EXPECT_TRUE(hud->warning());
}

TEST_F(CombatUILayerTest, DramasSlideTheBarsAwayOnTheFrameClock) {
  build(1, 101);
  // With the fight's clock stopped, the bars can still move only if their slide runs on the frame
  // clock.
  clock->gameStop();
  director->dispatch(GameEvent::COMBAT_DRAMA, true);
  advance(0.6);
  EXPECT_EQ(hud->topBar()->y(), -70);
  EXPECT_EQ(hud->bottomBar()->y(), 135);
  director->dispatch(GameEvent::COMBAT_DRAMA, false);
  advance(0.6);
  EXPECT_EQ(hud->topBar()->y(), 0);

  // In kind 17 the top bar stays where it is, while the bottom bar still ends at its lowered
  // place.
  build(17);
  director->dispatch(GameEvent::COMBAT_DRAMA, true);
  advance(0.6);
  EXPECT_EQ(hud->topBar()->y(), 0);
  EXPECT_EQ(hud->bottomBar()->y(), 135);
}

TEST_F(CombatUILayerTest, PauseStopsTheFightAndOpensThePaneUntilTheFightHasEnded) {
  build(3);
  tap(hud->pauseButton());
  // A stopped clock is out of the juggler, which is how these tests tell a paused fight from a
  // running one.
  EXPECT_FALSE(juggler().contains(clock));
  Ref<ui::combat::SettingsPane> pane;
  // The pane is found through its caption: the loop climbs the parents until one is a
  // SettingsPane. If there is no such caption, pane stays null and the ASSERT reports it.
  for (auto at = findText("Fight on"); at && !pane; at = at->parent()) {
    pane = refCast<ui::combat::SettingsPane>(at);
  }
  ASSERT_TRUE(pane);
  tap(pane->continueButton());
  EXPECT_TRUE(juggler().contains(clock));

  fights->dispatch(GameEvent::COMBAT_END);
  EXPECT_FALSE(hud->pauseButton()->isEnabled());
}

TEST_F(CombatUILayerTest, ThePausePaneGoesWithItsFight) {
  // A bare sprite replaces the real result screen. The factory is static, so it is set back to
  // null at the end of the test.
  WindowManager::resultScreenFactory = [](const CombatOutcome&) -> Ref<DisplayObject> {
    const auto screen = make<Sprite>();
    WayOut::keep(*screen, KeptBy::Reveal);
    return screen;
  };
  const auto panes = [&] { return findAll<ui::combat::SettingsPane>(stage.get()).size(); };

  // A replay's last blow has fallen, and its result window is on its way when the player pauses:
  // it opens through the pause and takes the pane away, which would stand over what comes next.
  build(Enums::SceneType_ArenaVideo);
  fights->init();
  bridge->CombatStop(1);
  pump();
  tap(hud->pauseButton());
  EXPECT_EQ(panes(), 1U);
  // The result opens after kResultDelay; the extra 0.1 s carries time past that moment.
  advance(CombatManager::kResultDelay + 0.1);
  EXPECT_EQ(panes(), 0U);

  // A pane still open when the fight is left goes with it.
  PopUpManager::removeAll();
  build(3);
  tap(hud->pauseButton());
  EXPECT_EQ(panes(), 1U);
  hud->dispose();
  // Let go here so that the fixture's destructor doesn't dispose of it a second time.
  hud = nullptr;
  EXPECT_EQ(panes(), 0U);
  WindowManager::resultScreenFactory = nullptr;
}

TEST_F(CombatUILayerTest, TheDeveloperFastButtonAndTheSpeedButtonEachSetTheFactor) {
  // With this sheet empty the developer buttons appear, which the sample world otherwise leaves
  // out.
  sheets.add<SheetOpenActionData>({});
  build(3);
  ASSERT_TRUE(hud->fastButton());
  tap(hud->fastButton());
  EXPECT_EQ(clock->speed(), 10);
  EXPECT_EQ(hud->fastButton()->label(), Lang::Combat_DevNormalSpeed());
  // The speed button steps from its own remembered 1 to 2 and replaces the 10; it doesn't step on
  // from the developer factor.
  tap(hud->speedButton());
  EXPECT_EQ(clock->speed(), 2);
  // The developer button still offers normal speed, so it puts the clock at 1 and not back at 2.
  // The remembered speed stays 2, ready for the next fight.
  tap(hud->fastButton());
  EXPECT_EQ(clock->speed(), 1);
  EXPECT_EQ(hud->fastButton()->label(), Lang::Combat_DevFast());
  EXPECT_EQ(CombatUILayer::ComBatSpeed[0], 2);

  tap(hud->winButton());
  pump();
  EXPECT_EQ(simulator->wins, 1);
}

}  // namespace
}  // namespace pelor::test
