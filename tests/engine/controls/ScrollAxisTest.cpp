/*
 * Feeds a ScrollAxis with drags and times, without any display, and checks the position it settles
 * at. axisOf sets the extents before the position, swipe performs a whole drag, and advance lets
 * time pass, so each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/controls/scroll/ScrollAxis.h"

namespace pelor {
namespace {

constexpr int dragSteps = 20;

ScrollAxis axisOf(double content, double view, double position = 0) {
  ScrollAxis axis;
  axis.setExtents(content, view);
  axis.jumpTo(position);
  return axis;
}

/// Drags the content forward by `distance` within `seconds`, rests, and lets go.
void swipe(ScrollAxis& axis, double distance, double seconds, double rest = 0) {
  // The finger moves against the scroll position, hence the minus below; even steps give a steady
  // speed of distance / seconds.
  axis.beginDrag(0, 0);
  for (int step = 1; step <= dragSteps; ++step) {
    axis.dragTo(-distance * step / dragSteps, seconds * step / dragSteps);
  }
  axis.endDrag(seconds + rest);
}

TEST(ScrollAxis, CoastsOnAtTheSpeedOfTheFingerUnlessItRested) {
  auto thrown = axisOf(5000, 100);
  swipe(thrown, 100, 0.1);
  EXPECT_NEAR(thrown.speed(), 1000, 1);
  thrown.advance(10);
  EXPECT_NEAR(thrown.position(), 500, 1);
  EXPECT_FALSE(thrown.isMoving());

  auto placed = axisOf(5000, 100);
  swipe(placed, 100, 0.1, 0.5);
  EXPECT_FALSE(placed.isMoving());
  EXPECT_EQ(placed.position(), 100);
}

TEST(ScrollAxis, StretchesPastAnEndAndSpringsBack) {
  auto axis = axisOf(500, 100);
  swipe(axis, -90, 1);
  // A drag of 90 beyond the start moves the content by a third of that.
  EXPECT_DOUBLE_EQ(axis.position(), -30);

  axis.beginDrag(7, 2);
  axis.dragTo(7, 2);
  EXPECT_DOUBLE_EQ(axis.position(), -30) << "catching it must not make it jump";
  axis.endDrag(3);
  axis.advance(1);
  EXPECT_EQ(axis.position(), 0);
}

TEST(ScrollAxis, SnapsToPages) {
  struct Case {
    double start, distance, seconds, end;
  };
  // Pages of 100 in 350 of content start at 0, 100, 200 and 250, the last held back by the end.
  // Slow drags go to the nearest: 230 is closer to 250 than to 200. Fast ones turn a page however
  // short: 20 in 0.05 seconds goes from 100 to 200.
  const Case cases[] = {{100, 40, 2, 100},    {100, 60, 2, 200},    {100, 20, 0.05, 200},
                        {100, -20, 0.05, 0},  {0, -20, 0.05, 0},    {200, 30, 2, 250},
                        {250, 20, 0.05, 250}, {250, -10, 0.02, 200}};
  for (const Case& c : cases) {
    auto axis = axisOf(350, 100, c.start);
    axis.setSnapsToPages(true);
    swipe(axis, c.distance, c.seconds);
    axis.advance(1);
    EXPECT_EQ(axis.position(), c.end) << c.start << " by " << c.distance << " in " << c.seconds;
    EXPECT_EQ(axis.pageCount(), 4);
    EXPECT_EQ(axis.pagePosition(axis.pageIndex()), c.end);
  }
}

TEST(ScrollAxis, ShrinkingContentPullsPositionAndGoalBack) {
  auto resting = axisOf(1000, 100, 900);
  resting.setExtents(300, 100);
  EXPECT_EQ(resting.position(), 200);

  auto gliding = axisOf(1000, 100);
  gliding.animateTo(900, 1);
  // Content shorter than the view leaves 0 as the only resting place, so the goal of 900 must fall
  // with it.
  gliding.setExtents(50, 100);
  gliding.advance(1);
  EXPECT_EQ(gliding.position(), 0);
}

}  // namespace
}  // namespace pelor
