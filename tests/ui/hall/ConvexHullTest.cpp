#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "ui/hall/ConvexHull.h"
#include "ui/hall/TownWalls.h"

namespace pelor::ui::hall {
namespace {

using testing::ElementsAreArray;

struct Walk {
  Point start;
  Point end;
  std::vector<Point> route;
};

TEST(ConvexHull, RoutesRoundTheTownWallTakeTheDetourPointsNearestTheStart) {
  const ConvexHull walls = townWalls();
  const std::vector<Walk> walks = {
      {{300, 300}, {2000, 300}, {{2000, 300}}},
      // The end lies behind the wall, and no last leg reaches it.
      {{300, 300}, {1500, 100}, {{380, 210}, {800, 210}, {1200, 210}}},
      // No detour point lies between 1800 and 2000 in x.
      {{100, 250}, {2000, 200}, {{380, 210}, {800, 210}, {1200, 210}, {1800, 240}}},
      {{2040, 300}, {100, 150}, {{1800, 240}, {1200, 210}, {800, 210}, {380, 210}, {100, 150}}},
      {{300, 250}, {600, 150}, {{380, 210}}},
      // Crosses the wall, yet no detour point lies between start and end in x.
      {{1000, 300}, {1000, 100}, {}},
      {{1200, 300}, {2400, 300}, {{1200, 210}, {1800, 240}, {2080, 270}}},
  };
  for (const Walk& walk : walks) {
    EXPECT_THAT(walls.busIntersection(walk.start, walk.end), ElementsAreArray(walk.route))
        << walk.start.x << "," << walk.start.y << " to " << walk.end.x << "," << walk.end.y;
  }
}

TEST(ConvexHull, TheNearestCrossingIsTheOneClosestToTheStart) {
  const ConvexHull walls = townWalls();
  const std::vector<Walk> walks = {
      {{300, 300}, {1500, 100}, {{1440, 110}}},
      {{300, 250}, {600, 150}, {{450, 200}}},
      {{1200, 300}, {2400, 300}, {{2280, 300}}},
      {{1000, 300}, {1000, 100}, {{1000, 154.6939}}},
  };
  for (const Walk& walk : walks) {
    const auto crossing = walls.findNearestIntersectionPoint(walk.start, walk.end);
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(crossing->x, walk.route[0].x, 1e-3);
    EXPECT_NEAR(crossing->y, walk.route[0].y, 1e-3);
  }
  EXPECT_FALSE(walls.findNearestIntersectionPoint({300, 300}, {2000, 300}));

  // The first crossing in wall order is a different one: the wall runs from right to left.
  const auto first = walls.findIntersectionPoint({300, 250}, {1500, 100});
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->x, 1420, 1e-6);
  EXPECT_NEAR(first->y, 110, 1e-6);
  EXPECT_NEAR(walls.findNearestIntersectionPoint({300, 250}, {1500, 100})->x, 700, 1e-6);
}

TEST(ConvexHull, AnEndOnTheWallsLineCrossesOnlyFromTheNegativeSide) {
  const Point left{0, 0};
  const Point right{10, 0};
  // Below the wall (y downward) is its negative side.
  EXPECT_TRUE(ConvexHull::isLineIntersect(left, right, {5, 0}, {5, 10}));
  EXPECT_FALSE(ConvexHull::isLineIntersect(left, right, {5, 0}, {5, -10}));
  // Less than one unit of orientation value counts as on the line.
  EXPECT_FALSE(ConvexHull::isLineIntersect(left, right, {5, 0.09}, {5, -10}));
  EXPECT_TRUE(ConvexHull::isLineIntersect(left, right, {5, -1}, {5, 1}));
  EXPECT_FALSE(ConvexHull::isLineIntersect(left, right, {5, 1}, {5, 10}));
  EXPECT_FALSE(ConvexHull::isLineIntersect(left, right, {20, -1}, {20, 1}));
}

TEST(ConvexHull, SegmentsOnOneLineCrossEvenFarApartAndMeetNowhere) {
  EXPECT_TRUE(ConvexHull::isLineIntersect({0, 0}, {10, 0}, {100, 0}, {200, 0}));
  const Point meeting = ConvexHull::getLineIntersectPoint({0, 0}, {10, 0}, {100, 0}, {200, 0});
  EXPECT_TRUE(std::isnan(meeting.x));
  EXPECT_TRUE(std::isnan(meeting.y));

  // A walk along a wall's own line collects a crossing that is nowhere; its place among the
  // others is not fixed, but the search must survive the comparison that it upsets.
  const ConvexHull walls({{0, 0}, {100, 0}, {100, -50}, {200, -50}}, {});
  const auto crossing = walls.findNearestIntersectionPoint({50, 0}, {300, 0});
  ASSERT_TRUE(crossing);
  EXPECT_TRUE(std::isnan(crossing->x) || crossing->x == 100);
}

TEST(ConvexHull, DetourPointsGoByTheirDistanceFromTheStartNotFromTheLastOneTaken) {
  // From (500, 200), the point at (560, 120) is the nearer; from the start, the one at (600, 320).
  const ConvexHull walls({{0, 100}, {1000, 100}}, {{500, 200}, {600, 320}, {560, 120}});
  EXPECT_THAT(walls.busIntersection({400, 300}, {700, 0}),
              ElementsAreArray(std::vector<Point>{{500, 200}, {600, 320}}));
}

TEST(ConvexHull, EachDetourPointServesOnceAndRepeatsAreRemovedOneAtATime) {
  // The target lies behind a wall that no last leg gets past.
  const ConvexHull walls({{0, 100}, {1000, 100}}, {{500, 200}, {500, 200}, {600, 200}});
  EXPECT_THAT(walls.busIntersection({400, 300}, {700, 0}),
              ElementsAreArray(std::vector<Point>{{500, 200}, {500, 200}, {600, 200}}));
  EXPECT_FALSE(walls.hitTest(500, 200));
}

}  // namespace
}  // namespace pelor::ui::hall
