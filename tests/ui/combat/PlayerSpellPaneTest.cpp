/*
 * Builds the bar of hero ultimates for a fight, lets units enter and checks which buttons appear,
 * when they become ready and what a tap sends to the simulator. Units reach the bar as they enter
 * the fight; their MP, death and rebirth then change their buttons. Becoming ready takes a
 * periodic check on the clock, so tests call check() after setting up a state, while a loss of MP
 * or a death takes readiness away at once. Casts are read from the simulator after pump().
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/records/ArenaPlayerDB.h"
#include "tests/support/ui/GuideRecorder.h"
#include "tests/ui/combat/CombatFixture.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combat/PlayerSpellPane.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::combat::PlayerSpellIcon;
using ui::combat::PlayerSpellPane;

class PlayerSpellPaneTest : public testing::Test, public CombatFixture {
 protected:
  // The fight is set first, because its kind decides which side is shown and whether taps cast.
  void build(int kind) {
    director->fight(kind);
    bar = screen->add<PlayerSpellPane>(clock->juggler(), nullptr);
    content.settle();
  }

  // Entity ids rather than role ids, since two buttons may belong to the same role.
  std::vector<int> order() const {
    std::vector<int> ids;
    for (const auto& button : bar->buttons()) ids.push_back(button->ud()->entityId);
    return ids;
  }

  const Ref<PlayerSpellIcon>& button(std::size_t index) const { return bar->buttons().at(index); }

  /// Lets the readiness check run.
  void check() { advance(0.15); }

  Ref<PlayerSpellPane> bar;
};

TEST_F(PlayerSpellPaneTest, HeroesWithAnUltimateGetButtonsByDescendingPriorityAndCentred) {
  build(1);
  enter(1, 11, 1, 100);                      // priority 3
  enter(2, 12, 1, 120);                      // 5
  enter(3, 13, 1, 140);                      // no ultimate
  enter(4, 21, 2, 300);                      // the other side
  enter(5, 12, 1, 160);                      // 5, after the first 5
  const auto summon = enter(6, 11, 1, 180);  // 3, a summon of the shown side
  // Priorities 5, 5, 3, 3, with equal ones in order of entering. Entity 3 has no ultimate and
  // entity 4 is on the other side, so neither gets a button.
  EXPECT_THAT(order(), ElementsAre(2, 5, 1, 6));
  // Four buttons of 96 take 384 of the 800, so the first stands at 208 and the last at 496.
  EXPECT_EQ(button(0)->x(), (800 - 4 * 96) / 2);
  EXPECT_EQ(button(3)->x(), (800 - 4 * 96) / 2 + 3 * 96);
  ASSERT_TRUE(bar->background());
  // The background is 132 wider than the row: 516 wide, and centred at x 142.
  EXPECT_EQ(bar->background()->width(), 132 + 4 * 96);
  EXPECT_EQ(bar->background()->x(), (800 - (132 + 4 * 96)) / 2);
  EXPECT_EQ(button(3)->ud(), summon);
}

TEST_F(PlayerSpellPaneTest, ReadinessNeedsFullMpAFoeInReachAndNoBlockingState) {
  build(1);
  // The last argument is the MP, and 1000 is full.
  const auto hero = enter(1, 11, 1, 100, 1000);
  // The distance is 300 - 100 = 200, which still counts as in reach; at 301 it no longer does.
  const auto foe = enter(2, 21, 2, 300);  // exactly at the ultimate's reach
  check();
  EXPECT_TRUE(button(0)->isReady());
  EXPECT_TRUE(button(0)->isArmed());

  foe->moveMgr()->setPosition({301, 0});
  check();
  EXPECT_FALSE(button(0)->isReady());

  // One foe in reach is enough, even with the other standing too far away.
  const auto near = enter(3, 21, 2, 250);
  check();
  EXPECT_TRUE(button(0)->isReady());

  hero->setForbidState(8);  // silenced
  check();
  EXPECT_FALSE(button(0)->isReady());
  hero->setForbidState(2);  // bits that don't block
  check();
  EXPECT_TRUE(button(0)->isReady());

  // Dead foes don't count, wherever they stand.
  near->isDead = true;
  foe->isDead = true;
  check();
  EXPECT_FALSE(button(0)->isReady());

  near->isDead = false;
  check();
  // One point below full takes readiness away at once, with no check in between.
  hero->setMp(999);
  EXPECT_FALSE(button(0)->isReady());
  EXPECT_FALSE(button(0)->isArmed());
}

TEST_F(PlayerSpellPaneTest, ATapOnAReadyButtonCastsByRoleIdUntilTheMpFalls) {
  build(1);
  const auto hero = enter(1, 11, 1, 100, 1000);
  enter(2, 21, 2, 200);
  // Full MP and a foe in reach aren't enough yet: until the check has run, a tap is dropped.
  tap(button(0));  // not ready before the check
  pump();
  EXPECT_TRUE(simulator->casts.empty());

  check();
  tap(button(0));
  // A tap doesn't use up readiness, only the fall of the MP does. Both taps are sent, each with
  // role id 11 and not entity id 1.
  tap(button(0));
  pump();
  EXPECT_THAT(simulator->casts, ElementsAre(11, 11));

  hero->setMp(0);
  tap(button(0));
  pump();
  EXPECT_EQ(simulator->casts.size(), 2U);
}

TEST_F(PlayerSpellPaneTest, KindsThatThePlayerOnlyWatchesLightTheButtonsButIgnoreTaps) {
  for (const int kind : {8, 15, 16, 17, 18, 29}) {
    SCOPED_TRACE(kind);
    build(kind);
    enter(1, 11, 1, 100, 1000);
    enter(2, 21, 2, 200);
    check();
    EXPECT_TRUE(button(0)->isReady());
    tap(button(0));
    pump();
    EXPECT_TRUE(simulator->casts.empty());
    // Pane and fight are cleared away so that the next kind can use the same entity ids again.
    bar->dispose();
    director->cleanup();
  }
}

TEST_F(PlayerSpellPaneTest, AnArenaReplayShowsTheSideTheWatcherFoughtOn) {
  const EntityId self = player()->entityId;
  // Differs from the player's own id whatever that is, so the third case really has a stranger on
  // both sides.
  const EntityId other = self == EntityId(77) ? EntityId(78) : EntityId(77);
  struct Case {
    EntityId attacker, defender;
    int shownCamp;
  };
  // The watcher's own side is shown, 1 as attacker and 2 as defender; when the watcher is neither,
  // the attacker's side is.
  for (const auto& [attacker, defender, shownCamp] :
       {Case{self, other, 1}, Case{other, self, 2}, Case{other, other, 1}}) {
    SCOPED_TRACE(shownCamp);
    const auto atk = make<ArenaPlayerDB>();
    atk->Id = attacker;
    const auto def = make<ArenaPlayerDB>();
    def->Id = defender;
    director->watch(make<CombatPlayerBase>(atk, CombatPlayerBase::Roster{}, def));
    build(15);
    enter(1, 11, 1, 100, 1000);
    enter(2, 12, 2, 200, 1000);
    check();
    // Both units have an ultimate, so a single button proves that the other side was left out.
    ASSERT_EQ(bar->buttons().size(), 1u);
    EXPECT_EQ(button(0)->ud()->combatCamp, shownCamp);
    // Measured against the other side's units.
    EXPECT_TRUE(button(0)->isReady());
    bar->dispose();
    director->cleanup();
  }
}

TEST_F(PlayerSpellPaneTest, ADeadHeroTurnsGreyInPlaceAndComesBackWithItsRebirth) {
  build(1);
  enter(1, 12, 1, 100);
  const auto hero = enter(2, 11, 1, 120, 1000);
  enter(3, 21, 2, 200);
  check();
  ASSERT_TRUE(button(1)->isReady());
  ASSERT_TRUE(button(1)->mpBar());
  // A full bar is 70 wide.
  EXPECT_EQ(button(1)->mpBar()->width(), 70);

  // The HP falls before the death is announced. The button then turns grey and empties but keeps
  // its place in the row.
  hero->setHp(0);
  hero->dispatch(GameEvent::UNIT_DIE, true);
  EXPECT_EQ(button(1)->portrait()->iconColor(), 0x333333U);
  EXPECT_EQ(button(1)->mpBar()->width(), 0);
  EXPECT_FALSE(button(1)->isReady());
  hero->setMp(1000);  // a dead unit's events no longer reach the button
  check();
  EXPECT_FALSE(button(1)->isReady());

  hero->setHp(250);
  // Rebirth ties the same button to its hero again and reads the values afresh: 250 HP fills half
  // of the bar, and the MP set during death now shows in full.
  director->dispatch(GameEvent::UNIT_REBORTH, hero);
  check();
  EXPECT_THAT(order(), ElementsAre(1, 2));
  EXPECT_EQ(button(1)->portrait()->iconColor(), kWhite);
  EXPECT_EQ(button(1)->hpBar()->width(), 35);
  EXPECT_EQ(button(1)->mpBar()->width(), 70);
  EXPECT_TRUE(button(1)->isReady());
}

TEST_F(PlayerSpellPaneTest, AReadyButtonIsOfferedForTheLevelsUltimatesUntilItCastsOrItsHeroFalls) {
  const auto guide = make<GuideRecorder>();
  // Set before the pane is built, so that it notes the offers from the first check on.
  Global::helpMgr.set(guide);
  build(1);
  enter(1, 11, 1, 100, 1000);
  enter(2, 12, 1, 120, 1000);
  enter(3, 21, 2, 200);
  check();
  ASSERT_TRUE(button(0)->isReady() && button(1)->isReady());
  // Both heroes become ready in the same check and either may be offered, so the test reads which
  // one it was and lets that hero fall.
  const Ref<DisplayObject> offered = guide->targets.at(111);
  ASSERT_TRUE(offered == button(0) || offered == button(1));
  const Ref<DisplayObject> other = offered == button(0) ? button(1) : button(0);
  const auto hero = (offered == button(0) ? button(0) : button(1))->ud();

  hero->setHp(0);
  hero->dispatch(GameEvent::UNIT_DIE, true);
  // The other hero, still ready, takes the fallen one's place at once, for both steps.
  for (const int action : {110, 111}) {
    SCOPED_TRACE(action);
    ASSERT_TRUE(guide->targets.contains(action));
    EXPECT_EQ(guide->targets.at(action), other);
  }
}

TEST_F(PlayerSpellPaneTest, TheReadyGlowPlaysItsBurstThenLoopsTheSteadyGlow) {
  build(1);
  enter(1, 11, 1, 100, 1000);
  enter(2, 21, 2, 200);
  check();
  // The symbol name of the first clip on the button, or an empty string when there is none.
  const auto clipOn = [&] {
    for (int i = 0; i < button(0)->numChildren(); ++i) {
      if (const auto clip = refCast<MovieClip>(button(0)->childAt(i))) return clip->symName();
    }
    return std::string();
  };
  EXPECT_EQ(clipOn(), "nengliangman");
  EXPECT_TRUE(isSounding());
  // After a second the burst has given way to the steady glow, which is still playing 1.5 s later.
  advance(1);
  EXPECT_EQ(clipOn(), "chixu");
  advance(1.5);
  EXPECT_EQ(clipOn(), "chixu");
}

}  // namespace
}  // namespace pelor::test
