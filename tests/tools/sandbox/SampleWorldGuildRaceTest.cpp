#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/records/ResourceDB.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/GuildRace.h"

namespace pelor::sandbox {
namespace {

/// Races won by each guild, by name, and each guild's might at the last start.
struct RaceCount {
  std::map<std::string, int> wins;
  std::map<std::string, int> might;
};

/// The guild races of that many days, as the veteran meets them: each day's sign-up until 19:00,
/// when the race starts with each guild's might, and its end at 20:00. The veteran, if
/// `inspiring`, signs in and inspires its guild with silver and gold at each sign-up.
RaceCount countRaces(int days, bool inspiring) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  serveGuildRace(*client.visit);
  World& world = client.world;
  using namespace std::chrono;
  const std::int64_t firstMorning =
      duration_cast<milliseconds>((sys_days(year(2030) / March / 5) + hours(10)).time_since_epoch())
          .count();
  const auto setClock = [&](std::int64_t at) { world.clockOffsetMillis += at - world.nowMillis(); };
  RaceCount count;
  for (int i = 0; i < days; ++i) {
    const std::int64_t morning = firstMorning + std::int64_t{i} * 24 * 3'600'000;
    setClock(morning);
    GuildRace& race = guildRaceOf(world, World::veteranServer);
    if (inspiring) {
      client.player().Money = 1'000'000;
      client.player().Gold = 1'000;
      client.rpc->ZMGSignIn().callback(client.owner, [](int) {});
      client.rpc->ZMGInspireMoney().callback(client.owner, [](int, int, int) {});
      client.rpc->ZMGInspireGold().callback(
          client.owner, [](int, int, int, const std::optional<RecordList<ResourceDB>>&) {});
      client.flush();
    }
    // Ten hours on, at a minute past eight in the evening, the day's race has ended.
    setClock(morning + 601 * 60'000);
    guildRaceOf(world, World::veteranServer);
    const EntityId winner = race.winners.rbegin()->second;
    for (const auto& guild : race.guilds) {
      count.might[guild->Name] = guild->MaxHp;
      if (guild->GuildId == winner) ++count.wins[guild->Name];
    }
  }
  EXPECT_EQ(guildRaceOf(world, World::veteranServer).winners.size(),
            static_cast<std::size_t>(days));
  return count;
}

// The guild race is a contest: of the other guilds that race with the veteran's, some are
// mightier and some weaker, and the tolls that the race draws for each decide. Over the days, no
// guild always wins, so that no stake is a sure win, and none never wins, so that every stake may
// pay; the veteran's guild wins some races and loses more, and the veteran's inspiring wins it
// more of them.
TEST_F(SampleWorldTest, TheVeteransGuildSometimesWinsTheRaceAndInspiringWinsItMore) {
  constexpr int days = 200;
  const RaceCount plain = countRaces(days, false);
  const RaceCount inspired = countRaces(days, true);
  const std::string own = "Emberwatch";
  ASSERT_EQ(plain.might.size(), 5u);
  const int might = plain.might.at(own);
  EXPECT_TRUE(std::ranges::any_of(plain.might, [&](const auto& g) { return g.second > might; }));
  EXPECT_TRUE(std::ranges::any_of(plain.might, [&](const auto& g) { return g.second < might; }));
  EXPECT_EQ(inspired.might.at(own), might + 1100) << "the silver's 300 and the gold's 800";

  for (const RaceCount* count : {&plain, &inspired}) {
    EXPECT_EQ(count->wins.size(), 5u) << "every guild that races wins some races";
    for (const auto& [name, wins] : count->wins)
      EXPECT_LT(wins, days / 2) << name << " wins most races";
  }
  EXPECT_GT(plain.wins.at(own), days / 10);
  EXPECT_GT(inspired.wins.at(own), plain.wins.at(own) + days / 100);
}

// The sample's tracks are equally long, so the guilds that stand reach the keep together: the
// message bar's word for the winner at the keep says what decides among them, which the drawer's
// scores show.
TEST_F(SampleWorldTest, TheWinnerAtTheKeepIsTheOneWithTheMostHitPointsOfThoseThatArriveTogether) {
  SandboxClient client;
  World& world = client.world;
  using namespace std::chrono;
  const auto evening = sys_days(year(2030) / March / 5) + hours(20) + minutes(1);
  world.clockOffsetMillis =
      duration_cast<milliseconds>(evening.time_since_epoch()).count() - world.nowMillis();
  int together = 0;
  for (int day = 0; day < 20; ++day) {
    if (day > 0) world.advance(24 * 3'600'000);
    const GuildRace& race = guildRaceOf(world, World::veteranServer);
    ASSERT_EQ(race.phase, 0);
    std::vector<const ZMGGuildInfo*> atTheKeep;
    for (const auto& guild : race.guilds) {
      const auto node = SheetZMGNodeData::findByPK(guild->NodeId);
      ASSERT_TRUE(node);
      if (guild->Hp > 0 && !SheetZMGNodeData::findByPK(node->NextId))
        atTheKeep.push_back(guild.get());
    }
    if (atTheKeep.empty()) continue;
    for (const auto* guild : atTheKeep) EXPECT_EQ(guild->StartTime, atTheKeep[0]->StartTime);
    const auto best = std::ranges::max_element(atTheKeep, {}, [](const auto* g) { return g->Hp; });
    EXPECT_EQ((*best)->GuildId, race.winners.rbegin()->second) << "day " << day;
    if (atTheKeep.size() > 1) ++together;
  }
  EXPECT_GT(together, 0);
  const auto told = SheetErrorCodeData::findByPK(9103);
  ASSERT_TRUE(told);
  EXPECT_THAT(told->Text, testing::HasSubstr("the most hit points left"));
  EXPECT_THAT(told->Text, testing::Not(testing::HasSubstr("first")));
}

// Between a race's end and midnight the race is closed, and the guild window's Race button answers
// with words that say when the next sign-up opens and the race runs, by the server's day.
TEST_F(SampleWorldTest, TheClosedRacesWordsSayWhenTheNextRuns) {
  SandboxClient client;
  World& world = client.world;
  using namespace std::chrono;
  const auto evening = sys_days(year(2030) / March / 5) + hours(20) + minutes(30);
  world.clockOffsetMillis =
      duration_cast<milliseconds>(evening.time_since_epoch()).count() - world.nowMillis();
  constexpr int day = 24 * 3600;
  const GuildRace& closed = guildRaceOf(world, World::veteranServer);
  ASSERT_EQ(closed.phase, 0);
  EXPECT_EQ(closed.end % day, 0) << "closed until midnight";
  world.advance(std::int64_t{closed.end - world.now()} * 1000);
  const GuildRace& signUp = guildRaceOf(world, World::veteranServer);
  ASSERT_EQ(signUp.phase, 1);
  EXPECT_EQ(signUp.end % day, 19 * 3600);
  world.advance(std::int64_t{signUp.end - world.now()} * 1000);
  EXPECT_EQ(guildRaceOf(world, World::veteranServer).end % day, 20 * 3600);
  const std::string words = Lang::ZMGOpenTime();
  for (const char* said : {"midnight (UTC)", "19:00", "20:00"})
    EXPECT_THAT(words, testing::HasSubstr(said));
}

}  // namespace
}  // namespace pelor::sandbox
