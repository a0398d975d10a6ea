#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

// A team that falls leaves its level's foes as wounded as it left them: the next team meets them
// so, watched on, fought through unseen or joined again in the next team's fight, where the foes
// stood whole again for each team.
TEST_F(GuildDungeonTest, TheNextTeamMeetsTheFoesAsTheFallenTeamLeftThem) {
  dungeons();
  phase(1);
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  townsperson->Level = 3;
  GuildDungeonRun& run = dungeonsOf(world, hall).dungeons.front();
  run.teams.push_back({.member = townsperson->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  std::vector<std::string> fights;
  std::vector<std::int64_t> sentAt;
  rpc->handle_GuildCombat(owner, [&](int outcome, int, const RecordList<CombatRoleDB>&,
                                     const RecordList<RoleDyncDB>& foes, auto&&...) {
    std::vector<std::string> states;
    for (const auto& foe : foes)
      states.push_back(fmt::format("{} at {}", foe->RoleId.value(), foe->HpRate.value()));
    fights.push_back(fmt::format("{}: {}", outcome, fmt::join(states, ", ")));
    sentAt.push_back(world.nowMillis());
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  const int seed = run.relaySeed;
  runtime.advance(3000);
  flush();
  runtime.advance(300'000);
  flush();
  ASSERT_GE(fights.size(), 2u);
  ASSERT_EQ(fights[0].substr(0, 2), "2:") << "the townsperson's team falls";
  const std::vector<std::string> watched = fights;
  EXPECT_NE(watched[1].substr(2), watched[0].substr(2));
  const auto ranking = [&] {
    std::vector<std::string> dealt;
    for (const auto& entry : run.damage)
      dealt.push_back(fmt::format("{} {}", entry->player->Name, entry->damage.value()));
    return dealt;
  };
  const std::vector<std::string> watchedRanking = ranking();
  ASSERT_EQ(watchedRanking.size(), 2u);
  const auto again = [&] {
    phase(0);
    phase(1);
    run.teams.push_back({.member = townsperson->Id, .roles = {105}});
    EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
    // The seed of the relay watched.
    run.relaySeed = seed;
    phase(2);
  };

  // The same relay fought through unseen ranks its teams as the one watched.
  again();
  phase(0);
  EXPECT_EQ(ranking(), watchedRanking);

  // The same relay, left after the fallen team's fight and joined again once the clock has
  // brought it to the next team's, also by a sandbox restarted from the world kept as the fallen
  // team's fight was sent.
  const std::int64_t nextTeamsFight = sentAt[1] - sentAt[0];
  again();
  const std::int64_t start = world.nowMillis();
  fights.clear();
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  const Bytes kept = encodeWorld(world, {});
  EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
  runtime.advance(start + nextTeamsFight + 1000 - world.nowMillis());
  flush();
  SandboxClient restarted;
  restartAsTheVeteran(restarted, kept);
  std::vector<std::string> afterRestart;
  restarted.rpc->handle_GuildCombat(
      restarted.owner, [&](int outcome, int, const RecordList<CombatRoleDB>&,
                           const RecordList<RoleDyncDB>& foes, auto&&...) {
        std::vector<std::string> states;
        for (const auto& foe : foes)
          states.push_back(fmt::format("{} at {}", foe->RoleId.value(), foe->HpRate.value()));
        afterRestart.push_back(fmt::format("{}: {}", outcome, fmt::join(states, ", ")));
      });
  for (SandboxClient* client : {static_cast<SandboxClient*>(this), &restarted}) {
    std::string joined;
    client->rpc->RegisterGuildLevel(vault).callback(
        client->owner, [&](int code, int first, int level, auto&&...) {
          joined = fmt::format("{} at team {} level {}", code, first, level);
        });
    client->flush();
    EXPECT_EQ(joined, "0 at team 1 level 0");
  }
  runtime.advance(3000);
  flush();
  restarted.flush();
  ASSERT_EQ(fights.size(), 2u);
  EXPECT_EQ(fights[1], watched[1]);
  EXPECT_THAT(afterRestart, ElementsAre(watched[1]));
}

// The relay fields the teams registered as its fights began, as they stood then: a member who
// leaves the guild afterwards, or whose heroes grow, leaves its course as it was.
TEST_F(GuildDungeonTest, TheRelayFieldsTheTeamsAsTheyStoodWhenItsFightsBegan) {
  dungeons();
  phase(1);
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  townsperson->Level = 1;
  const EntityId gone = townsperson->Id;
  dungeonsOf(world, hall).dungeons.front().teams.push_back({.member = gone, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);
  const int levelThen = heroLevel(101);
  std::erase_if(hall.members, [&](const auto& member) { return member->Id == gone; });
  for (const auto& role : visit->character->roles) {
    if (role->RoleId == 101) role->Level = role->Level + 10;
  }

  std::vector<std::string> fighters;
  rpc->RegisterGuildLevel(vault).callback(owner, [&](int code, int, int,
                                                     const RecordList<GuildCombatDB>& relay, int) {
    EXPECT_EQ(code, 0);
    for (const auto& fighter : relay)
      fighters.push_back(fighter->PlayerId == gone ? std::string("the one gone") : fighter->Name);
  });
  flush();
  EXPECT_THAT(fighters, ElementsAre("the one gone", player().Name));
  std::vector<std::string> fights;
  rpc->handle_GuildCombat(
      owner, [&](int outcome, int, const RecordList<CombatRoleDB>& heroes, auto&&...) {
        fights.push_back(fmt::format("{} with {} at {}", outcome, heroes.front()->roleId.value(),
                                     heroes.front()->level.value()));
      });
  for (int second = 0; second < 300 && fights.size() < 2; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights.size(), 2u);
  EXPECT_EQ(fights[0], "2 with 105 at 1") << "the lone hero of the one gone falls";
  EXPECT_EQ(fights[1].substr(2), fmt::format("with 101 at {}", levelThen));
}

TEST_F(GuildDungeonTest, TheRelayFieldsEveryRegisteredTeamInTurnFromTheLevelWhereTheLastFell) {
  dungeons();
  phase(1);
  // A townsperson of level 1 registers a hero first, then the veteran, whose team takes both
  // levels.
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  townsperson->Level = 1;
  GuildDungeonRun& run = dungeonsOf(world, hall).dungeons.front();
  ASSERT_EQ(run.id, vault);
  run.teams.push_back({.member = townsperson->Id, .roles = {105}});
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  phase(2);

  std::vector<std::string> fighters;
  rpc->RegisterGuildLevel(vault).callback(
      owner, [&](int result, int first, int level, const RecordList<GuildCombatDB>& relay, int) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(level, 0);
        for (const auto& fighter : relay)
          fighters.push_back(fmt::format("{} level {}", fighter->Name, fighter->Level.value()));
      });
  std::vector<std::string> fights;
  rpc->handle_GuildCombat(owner, [&](int outcome, int, const RecordList<CombatRoleDB>& roles,
                                     auto&&, const RecordList<ResourceDB>&, int dropped) {
    fights.push_back(fmt::format("{} with {} of level {}, after {}", outcome, roles.size(),
                                 roles.front()->level.value(), dropped));
  });
  flush();
  EXPECT_THAT(fighters,
              ElementsAre(fmt::format("{} level 1", townsperson->Name),
                          fmt::format("{} level {}", player().Name, player().Level.value())));
  // The townsperson's band falls at the first level, which the veteran's takes, and the second.
  for (int second = 0; second < 600 && fights.size() < 3; ++second) {
    runtime.advance(1000);
    flush();
  }
  EXPECT_THAT(fights, ElementsAre("2 with 1 of level 1, after 0",
                                  fmt::format("1 with 3 of level {}, after 0", heroLevel(101)),
                                  fmt::format("1 with 3 of level {}, after 6", heroLevel(101))));
  runtime.advance(300'000);
  flush();
  EXPECT_EQ(fights.size(), 3u) << "the relay ends with the dungeon's last level";
}

TEST_F(GuildDungeonTest, ATeamThatTheRelayNeverFieldedDealtNoDamage) {
  dungeons();
  phase(1);
  // The veteran registers first and its team takes both levels: the townsperson after it never
  // fights.
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  dungeonsOf(world, hall)
      .dungeons.front()
      .teams.push_back({.member = townsperson->Id, .roles = {101, 102, 103, 104, 105}});
  phase(2);
  int fights = 0;
  rpc->handle_GuildCombat(owner, [&](int outcome, auto&&...) {
    EXPECT_EQ(outcome, 1);
    ++fights;
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  for (int second = 0; second < 600 && fights < 2; ++second) {
    runtime.advance(1000);
    flush();
  }
  ASSERT_EQ(fights, 2);
  phase(0);

  std::vector<std::string> ranking;
  for (const auto& entry : dungeonsOf(world, hall).dungeons.front().damage)
    ranking.push_back(fmt::format("{} {}", entry->player->Name, entry->damage.value() > 0));
  EXPECT_THAT(ranking, ElementsAre(fmt::format("{} true", player().Name),
                                   fmt::format("{} false", townsperson->Name)));
}

}  // namespace
}  // namespace pelor::sandbox
