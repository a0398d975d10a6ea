#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "game/records/Role.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/Town.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(GuildDungeonTest, RegistrationOpensWithThePhaseAndHoldsEachHeroInOneDungeon) {
  // The spire is above the guild's level, and nothing is open yet.
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 0 teams 0 mine 0",
                                      "dungeon 3 state 0 teams 0 mine 0"));
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 2);
  phase(1);
  EXPECT_THAT(said,
              ElementsAre("phase 1", "dungeon 1 state 1 teams 0", "dungeon 3 state 1 teams 0"));
  said.clear();

  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(archive, {102, 103, 0, 0, 0})), 3)
      << "102 is in the vault";
  for (auto& role : visit->character->roles) {
    if (role->RoleId == 104) role->Level = 19;
  }
  EXPECT_EQ(result(rpc->ApplyGuildCombat(archive, {103, 104, 0, 0, 0})), 4) << "104 is too low";
  EXPECT_GE(heroLevel(103), 20);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(archive, {103, 0, 0, 0, 0})), 0);
  EXPECT_THAT(said, ElementsAre("dungeon 1 teams 1", "dungeon 3 teams 1"));
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 1 teams 1 mine 2",
                                      "dungeon 3 state 1 teams 1 mine 1"));

  said.clear();
  EXPECT_EQ(result(rpc->RecallGuildCombatRoles(archive)), 0);
  EXPECT_EQ(result(rpc->RecallGuildCombatRoles(archive)), 5);
  EXPECT_THAT(said, ElementsAre("dungeon 3 teams 0"));
  EXPECT_THAT(visit->character->guildTeam, IsEmpty()) << "the recalled team must not fight";

  // Told no more, the client hears no pushes, and a dungeon left out is in no answer.
  EXPECT_EQ(result(rpc->CancelUpdateGuildLevelInfos()), 0);
  said.clear();
  phase(2);
  EXPECT_THAT(said, ElementsAre("phase 2"));
  dungeonsOf(world, guild()).leftOut = archive;
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 2 teams 1 mine 2"));
}

// A townsperson's heroes serve in one dungeon of an event too, so the operator's registration and
// the calendar's sign-up each take a townsperson who serves nowhere yet (S2.Rowan fielded his five
// in the vault and the archive), of the level that the dungeon takes.
TEST_F(GuildDungeonTest, ATownspersonServesInOneDungeonOfAnEvent) {
  phase(1);
  const auto members = [&](const GuildDungeonRun& run) {
    std::vector<EntityId> ids;
    for (const auto& team : run.teams) ids.push_back(team.member);
    return ids;
  };
  GuildDungeonRun& inVault = *guildDungeonOf(dungeonsOf(world, guild()), guild(), vault);
  GuildDungeonRun& inArchive = *guildDungeonOf(dungeonsOf(world, guild()), guild(), archive);
  ASSERT_TRUE(townspersonRegisters(*visit, guild(), inVault));
  ASSERT_TRUE(townspersonRegisters(*visit, guild(), inArchive));
  ASSERT_TRUE(townspersonRegisters(*visit, guild(), inVault));
  const auto vaults = members(inVault);
  const auto archives = members(inArchive);
  ASSERT_EQ(vaults.size(), 2u);
  ASSERT_EQ(archives.size(), 1u);
  EXPECT_NE(vaults[0], vaults[1]);
  EXPECT_THAT(vaults, testing::Not(testing::Contains(archives[0])));
  const auto member = [&](EntityId id) { return memberOf(guild(), id); };
  EXPECT_GE(member(archives[0])->Level, 20) << "the archive's heroes are of level 20 or more";

  // Until none is left to register: each of the others serves once, but for those whom the guild
  // lists as away (S2.Mirelle, last seen five hours ago, had signed up).
  while (townspersonRegisters(*visit, guild(), inArchive)) {
  }
  std::set<std::uint64_t> serving;
  for (const auto& run : {inVault, inArchive}) {
    for (const EntityId id : members(run)) {
      EXPECT_TRUE(serving.insert(id.value()).second);
      EXPECT_EQ(townsfolkAway(id), 0) << member(id)->Name;
    }
  }
  EXPECT_GT(serving.size(), 3u);
}

}  // namespace
}  // namespace pelor::sandbox
