#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/MercenaryDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "tests/tools/sandbox/WorldFileTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/GuildRace.h"

namespace pelor::sandbox {
namespace {

// Whom the race's winner has been told to stays told after a restart, so that none hears it
// twice; an older file, which kept neither, has the last race end as its rest began.
TEST_F(WorldFileTest, WhomTheRacesWinnerHasBeenToldToIsKeptOverARestart) {
  setRacePhase(world, World::veteranServer, 2, 60);
  setRacePhase(world, World::veteranServer, 0, 3600);
  GuildRace& race = world.guildRaces.at(World::veteranServer);
  ASSERT_EQ(race.lastEnd, world.now());
  race.winnersTold[42] = race.race;
  for (const int version : {33, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const GuildRace& kept = read.guildRaces.at(World::veteranServer);
    EXPECT_EQ(kept.lastEnd, race.lastEnd);
    EXPECT_EQ(kept.winnersTold, version >= 34 ? race.winnersTold : decltype(race.winnersTold)());
  }
}

// When a guild's dungeon event last moved is kept over a restart; an older file's event stands as
// the calendar's of its day until it next moves.
TEST_F(WorldFileTest, WhenAGuildsDungeonEventLastMovedIsKeptOverARestart) {
  world.guildDungeons.at(0).movedAt = 1'234'567;
  for (const int version : {34, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    EXPECT_EQ(read.guildDungeons.at(0).movedAt,
              version >= 35 ? 1'234'567 : std::numeric_limits<std::int64_t>::max());
  }
}

// The mercenaries hired today, for the expedition and for the climb, with what they carry, are
// kept over a restart; an older file has none hired.
TEST_F(WorldFileTest, TheHiredMercenariesAreKeptOverARestart) {
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = EntityId(42);
  mercenary->playerName = "Mira";
  mercenary->role = make<Role>();
  mercenary->role->RoleId = 105;
  mercenary->invaiteMoney = 2000;
  const auto state = make<RoleDyncDB>();
  state->RoleId = 105;
  state->HpRate = 4500;
  state->Mp = 300;
  vet->runs.expeditionHire = {.mercenary = mercenary, .state = state};
  vet->runs.tower.hire = {.mercenary = mercenary, .state = nullptr};
  const auto pair = vet->runs.hiredToday.emplace_back(make<MercenaryDB>());
  pair->playerId = EntityId(42);
  pair->roleId = 105;
  for (const int version : {35, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const Runs& kept = read.find(World::veteranServer, "fr01_g:vet")->runs;
    if (version < 36) {
      EXPECT_FALSE(kept.expeditionHire.mercenary);
      EXPECT_FALSE(kept.tower.hire.mercenary);
      EXPECT_TRUE(kept.hiredToday.empty());
      continue;
    }
    ASSERT_TRUE(kept.expeditionHire.mercenary && kept.expeditionHire.state);
    EXPECT_EQ(kept.expeditionHire.mercenary->playerId, EntityId(42));
    EXPECT_EQ(kept.expeditionHire.mercenary->role->RoleId, 105);
    EXPECT_EQ(kept.expeditionHire.state->HpRate, 4500);
    ASSERT_TRUE(kept.tower.hire.mercenary);
    EXPECT_FALSE(kept.tower.hire.state);
    ASSERT_EQ(kept.hiredToday.size(), 1u);
    EXPECT_EQ(kept.hiredToday[0]->roleId, 105);
  }
}

// A player's hero stationed in the camp is listed as its owner raises it, also after a restart:
// the camp's copy read back stood still at the level and score of when it was stationed.
TEST_F(WorldFileTest, APlayersStationedHeroGoesOnGrowingAfterARestart) {
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  const auto& guilds = world.guilds.at(World::veteranServer).guilds;
  const auto hall = std::ranges::find_if(guilds, [&](const GuildHall& guild) {
    return memberOf(guild, vet->player->entityId) != nullptr;
  });
  ASSERT_NE(hall, guilds.end());
  const std::size_t index = hall - guilds.begin();
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = vet->player->entityId;
  mercenary->playerName = vet->player->Name;
  mercenary->role = vet->roles.front();
  world.guilds.at(World::veteranServer).guilds[index].mercenaries.push_back(mercenary);
  const int roleId = vet->roles.front()->RoleId;

  World read;
  decodeWorld(encodeWorld(world, someAccounts()), read);
  const auto owner = read.find(World::veteranServer, "fr01_g:vet");
  const auto own =
      std::ranges::find(owner->roles, roleId, [](const auto& r) { return r->RoleId.value(); });
  ASSERT_NE(own, owner->roles.end());
  (*own)->Level = (*own)->Level + 1;
  (*own)->CombatScore = (*own)->CombatScore + 500;
  const auto& camp = read.guilds.at(World::veteranServer).guilds.at(index).mercenaries;
  const auto stationed =
      std::ranges::find(camp, vet->player->entityId, [](const auto& m) { return m->playerId; });
  ASSERT_NE(stationed, camp.end());
  EXPECT_EQ((*stationed)->role->Level, (*own)->Level);
  EXPECT_EQ((*stationed)->role->CombatScore, (*own)->CombatScore);
  // A townsperson's hero stays the camp's own record.
  for (const auto& other : camp) {
    if (other != *stationed) {
      EXPECT_FALSE(characterOf(read, other->playerId));
    }
  }
}

// A guild dungeon's relay under way is kept over a restart with its teams as its fights began and
// when they began, the fields after it read as they were; an older file's runs from its event's
// last move and takes its teams at the first ask.
TEST_F(WorldFileTest, ARelayUnderWayIsKeptWithItsTeamsAndItsStartOverARestart) {
  GuildDungeonRun& vault = world.guildDungeons.at(0).dungeons.at(0);
  vault.state = guildDungeonFighting;
  vault.relaySeed = 4321;
  const auto fighter = make<GuildCombatDB>();
  fighter->Name = "Bo";
  fighter->Level = 12;
  const auto hero = make<CombatRoleDB>();
  hero->roleId = 105;
  hero->props = {0, 640};
  vault.relay = {{.fighter = fighter, .heroes = {hero}}};
  vault.relayStart = 1'230'000;
  world.guildDungeons.at(0).movedAt = 1'234'567;
  for (const int version : {39, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const GuildDungeonRun& kept = read.guildDungeons.at(0).dungeons.at(0);
    EXPECT_EQ(kept.relaySeed, 4321);
    const bool keeps = version >= 40;
    ASSERT_EQ(kept.relay.size(), keeps ? 1U : 0U);
    if (keeps) {
      EXPECT_EQ(kept.relay[0].fighter->Name, "Bo");
      ASSERT_EQ(kept.relay[0].heroes.size(), 1U);
      EXPECT_EQ(kept.relay[0].heroes[0]->roleId, 105);
      EXPECT_EQ(kept.relay[0].heroes[0]->props, hero->props);
    }
    EXPECT_EQ(kept.relayStart, keeps ? 1'230'000 : 1'234'567);
    EXPECT_EQ(read.guildDungeons.at(0).movedAt, 1'234'567);
  }
}

}  // namespace
}  // namespace pelor::sandbox
