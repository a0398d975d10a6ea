/*
 * Checks arena fights from the request to the log and the replay. The server hands out a seed and
 * both bands, plays the fight out itself when the client reports the end, and adds a line to the
 * log. The tests collect those lines from the pushes, and the whole log from what an entry to the
 * arena sends. A challenge by the townsfolk gives the lines in which the player defends. Requests
 * are served during flush, so expectations on their effects come after it.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/CombatTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// The client's report only ends the fight: the test reports a victory and is told a defeat.
TEST_F(CombatTest, TheServerSettlesTheFightsThatItSeeds) {
  int seed = 0;
  rpc->RequestArenaCombat(1).callback(owner, [&](int result, int s, const auto&, const auto& def) {
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(def.empty());
    seed = s;
  });
  // Set after the request is sent but before the flush that serves it, so the fight finds one try
  // and leaves 0.
  player().ArenaCombatTime = 1;
  flush();
  EXPECT_NE(seed, 0);
  EXPECT_EQ(player().ArenaCombatTime, 0);
  // Nobody can hurt anybody, so the fight runs out of time and is lost, whatever the client says.
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  EXPECT_EQ(end.first, lost);

  // Begins at 0, the code of an accepted fight, so the refusal has to come from the answer.
  int code = 0;
  rpc->RequestArenaCombat(1).callback(
      owner, [&](int result, int, const auto&, const auto&) { code = result; });
  flush();
  EXPECT_EQ(code, refused) << "no tries left and no ticket";
}

TEST_F(CombatTest, TheArenaLogKeepsTheLastTenFightsUnreadUntilTheLogIsOpened) {
  // An entry to the arena tells the ladder's next rewards, at an hour of the server's time zone.
  test::TestRuntime runtime;
  // Each pair holds the line's outcome for the player and whether it is already read when it is
  // pushed.
  std::vector<std::pair<int, bool>> added;
  rpc->handle_AddArenaMessage(owner, [&](const Ref<ArenaMessageDB>& line) {
    added.emplace_back(line->CombatResult, line->IsReaded);
  });
  // Replaced as a whole on each entry to the arena. Lines pushed in between don't reach it, so the
  // test enters again before it looks at the log.
  RecordList<ArenaMessageDB> log;
  rpc->handle_InitArenaMessages(owner, [&](const std::optional<RecordList<ArenaMessageDB>>& all) {
    log = all.value_or(RecordList<ArenaMessageDB>());
  });
  enterArena(*visit);
  flush();
  EXPECT_TRUE(log.empty()) << "a newcomer's";

  player().ArenaCombatTime = 1;
  rpc->RequestArenaCombat(1);
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  townsfolkChallenge(*visit);
  flush();
  EXPECT_THAT(added, testing::ElementsAre(std::pair{lost, true}, std::pair{won, false}))
      << "the player's own fight is read; the defence held against the first challenger";

  for (int i = 0; i < 10; ++i) townsfolkChallenge(*visit);
  rpc->ReadArenaMessage();
  flush();
  enterArena(*visit);
  flush();
  ASSERT_EQ(log.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(log, [](const auto& line) { return line->IsReaded; }));
  EXPECT_EQ(log.front()->VideoId, 3) << "the oldest two are gone";

  // The same visit goes on as another character, whose log already has lines. This shows the
  // unread mark arriving with the log at entry, where the newcomer's had been cleared by reading.
  visit->character = world.find(World::veteranServer, "vet");
  enterArena(*visit);
  flush();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_FALSE(log.back()->IsReaded) << "the veteran's last defence";
  EXPECT_TRUE(log.front()->IsReaded);
}

// A line of the log names the player challenged, with the player's rank after the fight, and its
// replay is that fight: its seed and both bands, whose outcome is the line's. So for a challenge of
// the player's defence, which the sandbox plays out.
TEST_F(CombatTest, AnArenaLineNamesTheOpponentAndItsReplayIsTheFight) {
  RecordList<ArenaMessageDB> added;
  rpc->handle_AddArenaMessage(owner,
                              [&](const Ref<ArenaMessageDB>& line) { added.push_back(line); });
  // What identifies a fight for the comparison: the seed and the role ids of both bands, in order.
  struct Fought {
    int seed = 0;
    std::vector<int> attackers, defenders;
  };
  const auto ids = [](const RecordList<CombatRoleDB>& roles) {
    std::vector<int> roleIds;
    for (const auto& role : roles) roleIds.push_back(role->roleId);
    return roleIds;
  };
  Fought fought;
  player().ArenaCombatTime = 1;
  rpc->RequestArenaCombat(1).callback(owner, [&](int, int seed, const auto& atk, const auto& def) {
    fought = {seed, ids(atk), ids(def)};
  });
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  townsfolkChallenge(*visit);
  flush();
  ASSERT_EQ(added.size(), 2U);
  const auto townsfolk = cityPlayers(visit->serverId);
  ASSERT_GE(townsfolk.size(), 2U);
  // An index into the townsfolk, negative if none of them holds the rank. It is checked before the
  // cast, since a negative number would turn into a huge std::size_t.
  const int first = arenaFolkAt(visit->character->arena, 1);
  ASSERT_GE(first, 0);
  const auto& holder = *townsfolk[static_cast<std::size_t>(first)];
  EXPECT_EQ(added[0]->PlayerId, holder.Id) << "the holder of rank 1";
  EXPECT_EQ(added[0]->Name, holder.Name);
  EXPECT_EQ(added[0]->Level, holder.Level);
  EXPECT_EQ(added[0]->Rank, newcomerArenaRank) << "lost, the player keeps its rank";
  EXPECT_NE(added[1]->PlayerId, player().entityId);

  for (const auto& line : added) {
    SCOPED_TRACE(line->VideoId.value());
    Fought replayed;
    Ref<ArenaPlayerDB> attacker, defender;
    // Filled by the callback during the flush and played out afterwards, so the replay is judged
    // only by what the answer carried.
    auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
    rpc->RequestArenaCombatVideo(line->VideoId)
        .callback(owner, [&](int result, int seed, const Ref<ArenaPlayerDB>& atkDB,
                             const RecordList<CombatRoleDB>& atk, const Ref<ArenaPlayerDB>& defDB,
                             const RecordList<CombatRoleDB>& def) {
          EXPECT_EQ(result, 0);
          replayed = {seed, ids(atk), ids(def)};
          attacker = atkDB;
          defender = defDB;
          info->isServerCombat = true;
          info->randomSeed = seed;
          info->attackRoles = atk;
          info->defendRoles = def;
        });
    flush();
    ASSERT_TRUE(attacker && defender);
    // The line is written from the player's side, so the opponent is whichever of the two fighters
    // isn't the player.
    const bool playerAttacked = attacker->Id == player().entityId;
    EXPECT_EQ((playerAttacked ? defender : attacker)->Id, line->PlayerId);
    const int attackerOutcome = playOut(info);
    // playOut tells the attacker's outcome. When the player defended it has to be turned round:
    // won + lost - lost gives won, and won + lost - won gives lost.
    EXPECT_EQ(line->CombatResult, playerAttacked ? attackerOutcome : won + lost - attackerOutcome);
    // Only the player's own fight was seen live, through the answer to its request, so only that
    // one can be compared with the seed and bands noted then.
    if (line == added[0]) {
      EXPECT_EQ(replayed.seed, fought.seed);
      EXPECT_EQ(replayed.attackers, fought.attackers);
      EXPECT_EQ(replayed.defenders, fought.defenders);
    } else {
      EXPECT_FALSE(playerAttacked) << "the townsperson challenged the player";
      std::vector<int> defence;
      // The order counts as well: the vectors are equal only if the defenders stand in the order
      // of the character's heroes.
      for (const auto& hero : visit->character->roles) defence.push_back(hero->RoleId);
      EXPECT_EQ(replayed.defenders, defence) << "its defence: without a saved one, its heroes";
    }
  }
}

}  // namespace
}  // namespace pelor::sandbox
