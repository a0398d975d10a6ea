#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/records/Player.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

constexpr std::int64_t millisPerDay = 24 * 60 * 60 * 1000;

// The record that the player enters with carries the day's purchases and tries, which the client
// reads from then on: stamina's "+" counts the purchases left from it, and a mine's "Raids left
// today" the raids. When the play day has turned since the last visit (a night away, or a move of
// the clock, which has every client enter again), the record already counts the new day; on the
// same day it keeps what was used.
TEST_F(SampleWorldTest, TheRecordAPlayerEntersWithCountsTheDayThatRunsAtTheEntry) {
  struct Case {
    const char* what;
    std::int64_t away;
    int boughtPower;
    int boughtSilver;
    int arenaTries;
    int freeSummons;
    int raids;
    int raidsBought;
  };
  const Case cases[] = {
      {"the same day", 0, 3, 2, 1, 0, 1, 1},
      {"a day later", millisPerDay, 0, 0, arenaTriesPerDay, freeSilverSummonsPerDay, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SandboxClient client;
    client.visit->character = client.world.find(World::veteranServer, "veteran");
    client.visit->serverId = World::veteranServer;
    serveSession(*client.visit);
    // What the veteran used up on the day of its last visit.
    client.visit->character->days.day = playDay(client.world);
    Player& kept = client.player();
    kept.BoughtPowerTime = 3;
    kept.BoughtMoneyTime = 2;
    kept.ArenaCombatTime = 1;
    kept.GambleFreeTimes = 0;
    kept.MineralStealTimes = 1;
    kept.MineralBuyTimes = 1;
    client.world.clockOffsetMillis += c.away;

    Ref<Player> entered;
    client.rpc->handle_EnterGame(client.owner, [&](const Ref<Player>& player,
                                                   const RecordList<Role>&) { entered = player; });
    client.rpc->ReqestEnterGame(World::veteranServer, 0);
    client.flush();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->BoughtPowerTime, c.boughtPower);
    EXPECT_EQ(entered->BoughtMoneyTime, c.boughtSilver);
    EXPECT_EQ(entered->ArenaCombatTime, c.arenaTries);
    EXPECT_EQ(entered->GambleFreeTimes, c.freeSummons);
    EXPECT_EQ(entered->MineralStealTimes, c.raids);
    EXPECT_EQ(entered->MineralBuyTimes, c.raidsBought);
  }
}

// At 04:00 the client hears that the raids count from none again before it hears that the
// extensions do: the latter redraws an open mine's close-up, whose "Raids left today" reads the
// player's count of raids as it stands, so that told the other way round it read the last day's.
TEST_F(SampleWorldTest, TheNewPlayDaysRaidsAreToldBeforeTheMinesRedrawForIt) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  serveSession(*client.visit);
  std::vector<std::string> told;
  client.rpc->handle_ClearActivityInfo(client.owner, [&] { told.emplace_back("raids"); });
  client.rpc->handle_ClearMineralExtendedTimes(client.owner,
                                               [&] { told.emplace_back("extensions"); });
  client.rpc->ReqestEnterGame(World::veteranServer, 0);
  client.flush();
  client.rpc->GetMineralInfoByIndex(1, 0);
  client.flush();
  told.clear();
  client.world.advance(nextPlayDayStartMillis(client.world) - client.world.nowMillis());
  client.flush();
  EXPECT_EQ(told, (std::vector<std::string>{"raids", "extensions"}));
}

}  // namespace
}  // namespace pelor::sandbox
