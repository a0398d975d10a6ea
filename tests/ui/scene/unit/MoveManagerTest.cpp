/*
 * Checks how a unit's move manager walks, pushes, places and stops its unit. The position is
 * worked out from the time that the juggler has counted since the leg began, and what waits in the
 * juggler is the arrival. A speed of 10 is one pixel a second, so the fixture's 1800 gives 180
 * pixels a second and the usual leg from x 100 to 460 takes 2000 ms. Changes are announced on the
 * unit, where listeners may start the next leg from inside the event.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "tests/support/model/EventLog.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

class MoveManagerTest : public testing::Test {
 protected:
  MoveManagerTest() {
    // The manager is given no position of its own here, so it starts out from the unit's place.
    unit->pos = {100, 300};
    unit->setSpeed(1800);
    unit->setJuggler(juggler);
  }

  // The juggler counts in seconds, the tests in milliseconds.
  void advanceMs(double milliseconds) { juggler->advanceTime(milliseconds / 1000); }
  Ref<MoveManager> move() const { return unit->moveMgr(); }

  Ref<Juggler> juggler = make<Juggler>();
  Ref<UnitData> unit = make<UnitData>();
  EventLog log{unit,
               {GameEvent::MOVE_DIRECTION_CHANGED, GameEvent::MOVE_MOVE_TELEPORT,
                GameEvent::MOVE_KNOCKBACK, GameEvent::MOVE_CHARGE}};
};

TEST_F(MoveManagerTest, WalksALegAndArrives) {
  EXPECT_TRUE(move()->moveTo({460, 300}));
  EXPECT_EQ(move()->orientations(), MoveManager::ROLEDIRECTION_RIGHT);
  advanceMs(500);
  // 500 ms at 180 pixels a second are 90 pixels: 100 + 90 = 190.
  EXPECT_EQ(move()->position(), (Point{190, 300}));

  EXPECT_TRUE(move()->moveTo({460, 300}));  // the same end changes nothing
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged"));

  advanceMs(1499);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_DESTPOS);
  advanceMs(1);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  EXPECT_EQ(move()->position(), (Point{460, 300}));
  EXPECT_FALSE(move()->destination());
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged"));
  // The arrival has left the juggler, so a finished leg keeps nothing behind in it.
  EXPECT_EQ(juggler->size(), 0);
}

TEST_F(MoveManagerTest, AListenerMayWalkOnFromTheArrival) {
  const Point route[] = {{280, 300}, {280, 120}};
  std::size_t next = 0;
  unit->on(GameEvent::MOVE_DIRECTION_CHANGED, unit, [&] {
    // The event also fires when a leg starts, so the listener must look for the stop. The bound on
    // next ends the walk after the second leg, as that arrival calls the listener as well.
    if (move()->moveDirection() == MoveManager::MOVEDIRECTION_STOP && next < std::size(route)) {
      move()->moveTo(route[next++]);
    }
  });
  move()->moveTo(route[next++]);
  advanceMs(1000);
  EXPECT_EQ(move()->destination(), route[1]);
  advanceMs(500);
  EXPECT_EQ(move()->position(), (Point{280, 210}));
  EXPECT_EQ(move()->orientations(), MoveManager::ROLEDIRECTION_RIGHT);  // straight up, as it faced
  advanceMs(500);
  EXPECT_EQ(move()->position(), route[1]);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  EXPECT_EQ(juggler->size(), 0);
}

TEST_F(MoveManagerTest, ALegBackToTheStartOfTheRunningLegIsRefused) {
  move()->moveTo({460, 300});
  advanceMs(500);
  // The figure is at 190 by now, yet the spot compared is the start of the leg. The call is
  // refused and the old leg runs on to its end.
  EXPECT_FALSE(move()->moveTo({100, 300}));
  advanceMs(1500);
  EXPECT_EQ(move()->position(), (Point{460, 300}));
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
}

TEST_F(MoveManagerTest, ANewLegStartsWhereTheFigureIs) {
  move()->moveTo({460, 300});
  advanceMs(1000);
  // The figure has come to 280, so the new leg is 270 pixels long and takes 1500 ms: 190 after 500
  // and 10 after 1000 more.
  EXPECT_TRUE(move()->moveTo({10, 300}));
  EXPECT_EQ(move()->orientations(), MoveManager::ROLEDIRECTION_LEFT);
  advanceMs(500);
  EXPECT_EQ(move()->position(), (Point{190, 300}));
  advanceMs(1000);
  EXPECT_EQ(move()->position(), (Point{10, 300}));
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
}

TEST_F(MoveManagerTest, StepsRoundHalvesUpwards) {
  // After 2500 ms the figure has gone 2.5 pixels. Halves go to the larger coordinate whatever the
  // direction: 97.5 gives 98, 102.5 gives 103 and 297.5 gives 298.
  unit->setSpeed(10);  // a pixel a second
  const struct {
    Point to;
    Point halfway;
  } cases[] = {{{95, 300}, {98, 300}}, {{105, 300}, {103, 300}}, {{100, 295}, {100, 298}}};
  for (const auto& [to, halfway] : cases) {
    move()->setPosition({100, 300});
    move()->moveTo(to);
    advanceMs(2500);
    EXPECT_EQ(move()->position(), halfway) << to.x << "," << to.y;
  }
}

TEST_F(MoveManagerTest, AnExactHalfOfAStepRoundsUp) {
  // 20 pixels at 180 a second make 13.5 after 75 ms, which a share of the leg taken first misses.
  move()->moveTo({120, 300});
  advanceMs(75);
  EXPECT_EQ(move()->position(), (Point{114, 300}));
}

TEST_F(MoveManagerTest, AKnockbackKeepsTheFacingAndItsOwnSpeed) {
  move()->setCurrentMoveState(MoveManager::ROLEDIRECTION_RIGHT);
  // The speed follows from the way and the time: 120 pixels in 2000 ms are 60 a second, a speed of
  // 600. The push goes left while the figure still faces right.
  move()->knockBack(-20, 300, 2000);
  EXPECT_EQ(move()->speed(), 600);
  EXPECT_TRUE(move()->isSpecial());
  EXPECT_EQ(move()->orientations(), MoveManager::ROLEDIRECTION_RIGHT);
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged", "moveKnockback"));
  const auto knockback = log.lastData().as<ForcedMove>();
  EXPECT_EQ(knockback.to, (Point{-20, 300}));
  EXPECT_EQ(knockback.time, 2000);

  advanceMs(1000);
  EXPECT_EQ(move()->position(), (Point{40, 300}));
  // An ordinary walk ends the knockback and brings the unit's own speed back, so the next 500 ms
  // cover 90 pixels, from 40 to 130.
  EXPECT_TRUE(move()->moveTo({200, 300}));
  EXPECT_FALSE(move()->isSpecial());
  EXPECT_EQ(move()->speed(), 1800);
  advanceMs(500);
  EXPECT_EQ(move()->position(), (Point{130, 300}));
}

TEST_F(MoveManagerTest, AChargeArrivesInItsTime) {
  move()->charge(400, 300, 500);
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged", "moveCharge"));
  advanceMs(500);
  EXPECT_EQ(move()->position(), (Point{400, 300}));
  EXPECT_FALSE(move()->isSpecial());
  EXPECT_EQ(move()->speed(), 1800);
}

TEST_F(MoveManagerTest, AKnockbackOntoItsOwnSpotLeavesTheUnitStoppedAndSpecial) {
  // A way of no length gives a speed of 0 and starts no leg, so no change of direction is
  // announced and no arrival can end the special state. Stopping does not end it either; placing
  // the unit does.
  move()->knockBack(100, 300, 2000);
  EXPECT_THAT(log.take(), ElementsAre("moveKnockback"));
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  EXPECT_TRUE(move()->isSpecial());
  EXPECT_EQ(move()->speed(), 0);

  move()->stopMove();
  EXPECT_TRUE(move()->isSpecial());
  move()->setPosition({100, 300});
  EXPECT_FALSE(move()->isSpecial());
  EXPECT_EQ(move()->speed(), 1800);
}

TEST_F(MoveManagerTest, ASpeedChangeGoesOnFromWhereTheFigureIs) {
  move()->moveTo({460, 300});
  advanceMs(1000);
  // The 180 pixels still to go take 2000 ms at the halved speed, counted from the change. A leg
  // reckoned anew from its start would make the figure jump.
  unit->setSpeed(900);
  EXPECT_EQ(move()->position(), (Point{280, 300}));
  advanceMs(1999);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_DESTPOS);
  // At 459.91 the figure already shows at its end, so the position alone does not tell that it has
  // arrived.
  EXPECT_EQ(move()->position().x, 460);  // rounded
  advanceMs(1);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
}

TEST_F(MoveManagerTest, PlacingAnnouncesTwiceWhenMoving) {
  move()->setPosition({50, 300});
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged"));
  move()->moveTo({460, 300});
  log.take();

  Point seen;
  unit->on(GameEvent::MOVE_DIRECTION_CHANGED, unit, [&] { seen = move()->position(); });
  // Placing a walking unit announces the change of direction twice, against once for a standing
  // one. The listener keeps what it saw last, which must be the new place.
  move()->setPosition({10, 300});
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged", "moveDirectionChanged"));
  EXPECT_EQ(seen, (Point{10, 300}));
  EXPECT_EQ(juggler->size(), 0);

  move()->moveTo({460, 300});
  log.take();
  move()->Teleport({700, 280});
  EXPECT_THAT(log.take(), ElementsAre("moveDirectionChanged", "moveTeleport"));
  // This is longer than the dropped leg would have needed, so a leg still running would show here.
  advanceMs(5000);
  EXPECT_EQ(move()->position(), (Point{700, 280}));
}

TEST_F(MoveManagerTest, AListenerMayWalkOnFromAPlacement) {
  move()->moveTo({460, 300});
  advanceMs(500);
  bool walksOn = true;
  unit->on(GameEvent::MOVE_DIRECTION_CHANGED, unit, [&] {
    if (walksOn && move()->moveDirection() == MoveManager::MOVEDIRECTION_STOP) {
      // Cleared before moveTo, so that neither the event of the new leg nor a later stop starts
      // another walk.
      walksOn = false;
      move()->moveTo({190, 300});
    }
  });
  move()->setPosition({10, 300});
  // The leg begun inside the event must outlive the rest of the placement. It starts from the new
  // place: 10 + 90 = 100 after 500 ms.
  EXPECT_EQ(move()->destination(), (Point{190, 300}));
  advanceMs(500);
  EXPECT_EQ(move()->position(), (Point{100, 300}));
  advanceMs(500);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  EXPECT_EQ(move()->position(), (Point{190, 300}));
}

TEST_F(MoveManagerTest, WithoutSpeedALegNeverArrives) {
  unit->setSpeed(0);
  EXPECT_TRUE(move()->moveTo({460, 300}));
  advanceMs(10000);
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_DESTPOS);
  EXPECT_EQ(move()->position(), (Point{100, 300}));
  move()->stopMove();
  EXPECT_EQ(move()->position(), (Point{100, 300}));
}

TEST_F(MoveManagerTest, StoppedWithoutAPositionItStandsAtTheUnitsPlace) {
  unit->pos = {30, 40};
  EXPECT_EQ(move()->position(), (Point{30, 40}));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One coordinate that is NaN is enough for the position to count as unset; the 7 is not used and
  // the unit's place stands in.
  move()->setLastPosition({nan, 7});
  unit->pos = {60, 70};
  EXPECT_EQ(move()->position(), (Point{60, 70}));
}

TEST_F(MoveManagerTest, WithoutItsJugglerTimeStandsStill) {
  move()->moveTo({460, 300});
  advanceMs(500);
  juggler->dispose();
  // The pointer is null from here on, so advanceMs must not be called again in this test.
  juggler.reset();
  EXPECT_EQ(move()->position(), (Point{100, 300}));  // its time is gone with it
  EXPECT_TRUE(move()->moveTo({0, 300}));
  move()->stopMove();
  EXPECT_EQ(move()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  EXPECT_THAT(log.take(),
              ElementsAre("moveDirectionChanged", "moveDirectionChanged", "moveDirectionChanged"));
}

}  // namespace
}  // namespace pelor::test
