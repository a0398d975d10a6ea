#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/simulator/CombatInfo.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {
namespace {

// The ranking is of the damage that the relay's fights dealt, the fights that the watcher saw: each
// pushed fight, played again as the client plays it, deals what the ranking credits to its team.
TEST_F(GuildDungeonTest, TheDamageRankingIsWhatTheRelaysFightsDealt) {
  dungeons();
  phase(1);
  // A townsperson of level 1 whose lone hero falls at the first level, then the veteran's three,
  // who take both.
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  townsperson->Level = 1;
  dungeonsOf(world, hall)
      .dungeons.front()
      .teams.push_back({.member = townsperson->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);

  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(vault);
  std::vector<std::int64_t> dealt;  // by team, in the relay's order
  std::size_t team = 0;
  std::size_t level = 0;
  int fights = 0;
  rpc->handle_GuildCombat(owner, [&](int outcome, int seed, const RecordList<CombatRoleDB>& roles,
                                     const RecordList<RoleDyncDB>& enemies, auto&&...) {
    ++fights;
    ASSERT_LT(level, levels.size());
    const auto row = SheetDungeonLevelData::findByPK(levels[level]->LevelId);
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
    info->levelType = Enums::DungeonLevelType_GuildDungeon;
    info->dungeonId = row ? row->DungeonId : 0;
    info->isServerCombat = true;
    info->isSendServer = false;
    info->randomSeed = seed;
    info->attackRoles = roles;
    info->defendDyncRoles = enemies;
    const auto played = make<fight::FightPlayer>(fight::FightFile{.info = info}, nullptr);
    played->play();
    EXPECT_EQ(played->result(), outcome);
    if (dealt.size() <= team) dealt.resize(team + 1);
    dealt[team] += played->dealt();
    if (outcome == 1) {
      ++level;
    } else {
      ++team;
    }
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  const int seed = dungeonsOf(world, hall).dungeons.front().relaySeed;
  for (int second = 0; second < 600 && fights < 3; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights, 3);
  ASSERT_EQ(dealt.size(), 2u);

  RecordList<PlayerDamageDB> ranking;
  rpc->RequestGuildCombatResult(vault).callback(
      owner, [&](int, int, auto&&, const RecordList<PlayerDamageDB>& damage) { ranking = damage; });
  flush();
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0]->player->Id, player().entityId);
  EXPECT_EQ(ranking[0]->damage.value(), dealt[1]);
  EXPECT_EQ(ranking[1]->player->Id, townsperson->Id);
  EXPECT_EQ(ranking[1]->damage.value(), dealt[0]);
  EXPECT_GT(dealt[0], 0) << "the lone hero struck before it fell";
  // Kept as it was to the fight's end, and after.
  phase(0);
  const auto& kept = dungeonsOf(world, hall).dungeons.front().damage;
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->damage.value(), dealt[1]);
  EXPECT_EQ(kept[1]->damage.value(), dealt[0]);

  // The same relay, from the same seed, fought through unseen: its fights deal as much, and the
  // ranking says so.
  phase(1);
  dungeonsOf(world, hall)
      .dungeons.front()
      .teams.push_back({.member = townsperson->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  dungeonsOf(world, hall).dungeons.front().relaySeed = seed;
  phase(2);
  phase(0);
  const auto& unseen = dungeonsOf(world, hall).dungeons.front().damage;
  ASSERT_EQ(unseen.size(), 2u);
  EXPECT_EQ(unseen[0]->player->Id, player().entityId);
  EXPECT_EQ(unseen[0]->damage.value(), dealt[1]);
  EXPECT_EQ(unseen[1]->damage.value(), dealt[0]);
}

// The result follows the relay: one in which every team fell at the first level reached it and
// drops nothing, one that no team fought reached none, and a team after one that took every level
// fought no dungeon.
TEST_F(GuildDungeonTest, TheResultAndTheSpoilsAreThoseOfTheLevelsThatTheRelayTook) {
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  const auto progressOf = [&] {
    std::string told;
    rpc->RequestGuildCombatResult(vault).callback(
        owner, [&](int, int progress, const RecordList<ItemDB>& items, auto&&) {
          told = fmt::format("level {}, {} spoils", progress, items.size());
        });
    flush();
    return told;
  };
  const auto dungeonsFought = [&] {
    return visit->character->spanTally.times[static_cast<int>(SpanScore::DungeonFought)];
  };
  struct Case {
    const char* what;
    int townsLevel;
    std::vector<int> townsTeam;
    bool veteranRegisters;
    const char* told;
    int veteranFought;
  };
  for (const Case& c : {Case{"a lone townsperson's hero of level 1 falls at once",
                             1,
                             {105},
                             false,
                             "level 1, 0 spoils",
                             0},
                        Case{"no team registered", 1, {}, false, "level 0, 0 spoils", 0},
                        Case{"a townsperson of level 60 takes both levels before the veteran",
                             60,
                             {101, 102, 103, 104, 105},
                             true,
                             "level 2, 9 spoils",
                             0}}) {
    SCOPED_TRACE(c.what);
    dungeons();
    phase(1);
    townsperson->Level = c.townsLevel;
    GuildDungeonRun& run = dungeonsOf(world, hall).dungeons.front();
    ASSERT_EQ(run.id, vault);
    if (!c.townsTeam.empty())
      run.teams.push_back({.member = townsperson->Id, .roles = c.townsTeam});
    if (c.veteranRegisters) {
      EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
    }
    const auto storeBefore = hall.storehouse.size();
    const int foughtBefore = dungeonsFought();
    phase(2);
    // Asked while the fight goes on, unwatched, and after its end.
    EXPECT_EQ(progressOf(), c.told);
    phase(0);
    EXPECT_EQ(progressOf(), c.told);
    EXPECT_EQ(dungeonsFought() - foughtBefore, c.veteranFought);
    if (std::string_view(c.told).ends_with(" 0 spoils")) {
      EXPECT_EQ(hall.storehouse.size(), storeBefore);
    }
  }
}

// A watcher who leaves after the relay's first fight has seen the course that the result then
// tells, fought through unseen: the vault's first level taken, or the lone team fallen at it.
TEST_F(GuildDungeonTest, TheResultTellsTheRelayThatItsWatcherSaw) {
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  int seen = 0;
  rpc->handle_GuildCombat(owner, [&](int outcome, auto&&...) { seen = outcome; });
  std::set<int> outcomes;
  for (int relay = 0; relay < 8; ++relay) {
    SCOPED_TRACE(relay);
    dungeons();
    phase(1);
    townsperson->Level = 1;
    dungeonsOf(world, hall)
        .dungeons.front()
        .teams.push_back({.member = townsperson->Id, .roles = {101, 102, 103}});
    phase(2);
    seen = 0;
    EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
    runtime.advance(3000);
    flush();
    EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
    ASSERT_NE(seen, 0) << "the relay's first fight";
    int reached = 0;
    std::size_t spoils = 99;
    rpc->RequestGuildCombatResult(vault).callback(
        owner, [&](int, int progress, const RecordList<ItemDB>& items, auto&&) {
          reached = progress;
          spoils = items.size();
        });
    flush();
    EXPECT_EQ(reached, seen == 1 ? 2 : 1);
    EXPECT_EQ(spoils == 0, seen != 1);
    outcomes.insert(seen);
    phase(0);
  }
  EXPECT_EQ(outcomes.size(), 2u) << "the first fight is won in some relays and lost in others";
}

}  // namespace
}  // namespace pelor::sandbox
