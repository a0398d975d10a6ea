#include "tests/tools/sandbox/KingWarTest.h"

#include <cstddef>
#include <map>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "game/records/KingsWarCombatPlayerDB.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

TEST_F(KingWarTest, TheBracketFollowsTheCalendarAndItsWinnersGoFurther) {
  struct Case {
    int day;
    int hour;
    int code;
    std::map<int, int> stages;
  };
  // Until this month's knockout takes its first flowers, last month's war, fought to its end.
  const std::map<int, int> lastWar = {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}};
  const Case cases[] = {
      {10, 12, 0, lastWar},
      {23, 21, 0, lastWar},
      {23, 22, 0, {{32, 32}}},
      {24, 20, boutsUnderWay, {{32, 32}}},
      {24, 22, 0, {{32, 16}, {16, 16}}},
      {26, 23, 0, {{32, 16}, {16, 8}, {8, 4}, {4, 4}}},
      {28, 21, boutsUnderWay, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 2}}},
      {29, 9, 0, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " at " << c.hour);
    at(c.day, c.hour);
    const auto [code, champions] = bracket();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(stagesOf(champions), c.stages);
  }

  // Of each pair the one who went further won, and so met the winner of the next pair.
  const auto champions = bracket().second;
  for (std::size_t pair = 0; pair + 1 < champions.size(); pair += 2) {
    EXPECT_NE(champions[pair]->stage, champions[pair + 1]->stage);
  }
  EXPECT_EQ(champions.size(), 32u);
  EXPECT_TRUE(unanswered.empty());
}

// Between two wars the last one's final, as every bout of it, can still be watched again.
TEST_F(KingWarTest, BetweenWarsTheLastWarsBoutsAreWatchedAgain) {
  at(10, 12);
  const auto champions = bracket().second;
  std::vector<Ref<KingsWarCombatPlayerDB>> finalists;
  for (const auto& champion : champions) {
    if (champion->stage <= 2) finalists.push_back(champion);
  }
  ASSERT_EQ(finalists.size(), 2u);
  const auto fights = recordsOf(finalists[0]->Id, finalists[1]->Id);
  ASSERT_EQ(fights.size(), 3u);
  const Replay fought = replay(fights.front()->iVal2, 0);
  EXPECT_EQ(fought.code, 0);
  ASSERT_TRUE(fought.attacker);
  EXPECT_EQ(fought.attacker->Id, finalists[0]->Id);
  // This month's bouts are fought afresh, and last month's are still kept.
  at(24, 21);
  const auto now = bracket().second;
  EXPECT_EQ(recordsOf(now[0]->Id, now[1]->Id).size(), 3u);
  EXPECT_EQ(replay(fights.front()->iVal2, 0).code, 0);
  EXPECT_EQ(world.kingWars[World::newServer].bouts.size(), 31u + 16u);
}

// The client reckons the calendar in the device's time zone, and the sandbox runs beside it.
TEST_F(KingWarTest, TheCalendarKeepsToTheTimeZoneOfTheClientsClock) {
  runtime.clock().setUtcOffsetMillis(2 * 60 * 60 * 1000);
  at(24, 19);
  EXPECT_EQ(bracket().first, boutsUnderWay) << "21:00 there";
  at(24, 20, 30);
  const auto [code, champions] = bracket();
  EXPECT_EQ(code, 0) << "22:30 there";
  EXPECT_EQ(stagesOf(champions), (std::map<int, int>{{32, 16}, {16, 16}}));
}

}  // namespace
}  // namespace pelor::sandbox
