#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/simulator/CombatInfo.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// A newcomer who has followed the guide has five heroes of levels 1 and 2, none evolved: the three
// that it began with, the hero of the opening fight and the summoned one. The defences of its first
// rivals, ranks above its own, are much weaker than that band, and it beats every one. Each rival's
// defence and score, as its card shows them, are those of the band that the fight fields.
TEST_F(SampleWorldTest, ANewcomerWhoFollowedTheGuideBeatsItsFirstArenaRivals) {
  SandboxClient client;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "player", "Ann", 0);
  ASSERT_NO_FATAL_FAILURE(followTheGuide(*client.visit->character));
  RecordList<ArenaPlayerDB> rivals;
  client.rpc->RequestArenaInfo().callback(
      client.owner, [&](int, const std::optional<RecordList<ArenaPlayerDB>>& offered) {
        rivals = offered.value_or(RecordList<ArenaPlayerDB>());
      });
  client.flush();
  ASSERT_EQ(rivals.size(), 3u);
  // The better the rank, the stronger.
  EXPECT_GT(rivals[0]->CombatPower, rivals[1]->CombatPower);
  EXPECT_GT(rivals[1]->CombatPower, rivals[2]->CombatPower);
  for (const auto& rival : rivals) {
    const int rank = rival->Rank;
    std::vector<int> shown;
    const auto show = [&](int, const RecordList<FormationRoleData>& lineUp) {
      for (const auto& hero : lineUp)
        if (hero->RoleId > 0) shown.push_back(hero->RoleId);
    };
    if (rival->Id.isEmpty()) {
      client.rpc->RequestArenaRobotFormationRoles(rank).callback(client.owner, show);
    } else {
      client.rpc->QueryPlayerFormationRoleInfos(rival->Id, 4).callback(client.owner, show);
    }
    int drawn = 0;
    RecordList<CombatRoleDB> band;
    RecordList<CombatRoleDB> defence;
    client.rpc->RequestArenaCombat(rank).callback(
        client.owner, [&](int result, int seed, const RecordList<CombatRoleDB>& attackers,
                          const RecordList<CombatRoleDB>& defenders) {
          EXPECT_EQ(result, 0);
          drawn = seed;
          band = attackers;
          defence = defenders;
        });
    client.flush();
    client.player().ArenaCombatInterval = 0;
    ASSERT_EQ(band.size(), 5u);
    std::vector<int> fought;
    for (const auto& hero : defence) fought.push_back(hero->roleId);
    EXPECT_EQ(shown, fought) << "rank " << rank;
    // Its card's score is that band's, below the newcomer's own.
    EXPECT_EQ(rival->CombatPower.value(), combatScore(defence)) << "rank " << rank;
    EXPECT_LT(rival->CombatPower.value(), combatScore(band)) << "rank " << rank;
    for (const int seed : {drawn, 1, 2, 3, 77, 1234, 99'999}) {
      const auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
      info->isServerCombat = true;
      info->randomSeed = seed;
      info->attackRoles = band;
      info->defendRoles = defence;
      EXPECT_EQ(playOut(info), won) << "rank " << rank << ", seed " << seed;
    }
  }
}

// A challenger of the player's defence fields the defence that its card in the ranking shows, and
// one who wins from a worse rank takes the player's, as the player takes the rank that it beats,
// and holds it with its own heroes, none above its level.
TEST_F(SampleWorldTest, AChallengerOfTheDefenceFieldsItsOwnRanksBandAndTakesTheRankItBeats) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  RecordList<ArenaMessageDB> added;
  client.rpc->handle_AddArenaMessage(
      client.owner, [&](const Ref<ArenaMessageDB>& line) { added.push_back(line); });
  ArenaLog& log = client.visit->character->arena;
  if (log.nextVideo % 2 == 0) ++log.nextVideo;  // not one of the weak
  const auto townsfolk = townsfolkOnline(client.visit->serverId);
  const auto& folk = *townsfolk[static_cast<std::size_t>(log.nextVideo) % townsfolk.size()];
  int held = 1;
  while (held < newcomerArenaRank && arenaHolder(*client.visit, held)->Id != folk.Id) ++held;
  ASSERT_GT(held, 1);
  log.rank = held - 1;
  client.visit->character->roles.resize(1);  // a defence of one hero
  const auto card = arenaHolder(*client.visit, held);
  townsfolkChallenge(*client.visit);
  client.flush();
  ASSERT_EQ(added.size(), 1U);
  const auto& line = added.back();
  EXPECT_EQ(line->PlayerId, folk.Id);
  EXPECT_EQ(line->Score, card->CombatPower) << "the score of its card";
  ASSERT_EQ(line->CombatResult, lost) << "one hero against its defence";
  EXPECT_EQ(line->Rank, held);
  EXPECT_EQ(arenaRank(*client.visit->character), held);
  const auto climbed = arenaHolder(*client.visit, held - 1);
  EXPECT_EQ(climbed->Id, folk.Id);
  EXPECT_EQ(climbed->CombatPower, card->CombatPower);
  for (const auto& hero : arenaHolderBand(*client.visit->character, held - 1))
    EXPECT_LE(hero->level.value(), folk.Level.value());
}

// A rival's card tells one story with the defence that it fields: no hero of it stands above the
// rival's level, its score is that defence's, and of two ranks the better is held at a level no
// lower, for a newcomer and for the veteran, over every rank above a newcomer's. A challenger of
// the defence, also every other one, who comes from a worse rank, is the player of its card.
TEST_F(SampleWorldTest, ARivalsCardsLevelAndScoreAreThoseOfTheDefenceItFields) {
  struct Case {
    const char* who;
    int server;
    int lastShown;
  };
  for (const Case c : {Case{"newcomer", World::newServer, newcomerArenaRank - 1},
                       Case{"veteran", World::veteranServer, newcomerArenaRank - 1}}) {
    SCOPED_TRACE(c.who);
    SandboxClient client;
    client.visit->serverId = c.server;
    if (c.server == World::newServer) {
      client.visit->character = client.world.create(World::newServer, "player", "Ann", 0);
      ASSERT_NO_FATAL_FAILURE(followTheGuide(*client.visit->character));
    } else {
      client.visit->character = client.world.find(World::veteranServer, "player");
    }
    const int own = arenaRank(*client.visit->character);
    int above = std::numeric_limits<int>::max();
    for (int rank = 1; rank <= c.lastShown; ++rank) {
      if (rank == own) continue;
      const auto card = arenaHolder(*client.visit, rank);
      const auto band = arenaHolderBand(*client.visit->character, rank);
      EXPECT_EQ(card->CombatPower.value(), combatScore(band)) << card->Name << " at " << rank;
      for (const auto& hero : band) {
        EXPECT_LE(hero->level.value(), card->Level.value()) << card->Name << " at " << rank;
      }
      EXPECT_LE(card->Level.value(), above) << card->Name << " at " << rank;
      above = card->Level;
    }

    std::map<EntityId, Ref<ArenaPlayerDB>> cards;
    for (int rank = 1; rank <= newcomerArenaRank; ++rank) {
      const auto card = arenaHolder(*client.visit, rank);
      if (!card->Id.isEmpty()) cards[card->Id] = card;
    }
    ArenaLog& log = client.visit->character->arena;
    for (int turn = 0; turn < 4; ++turn) {
      const bool weak = log.nextVideo % 2 == 0;
      townsfolkChallenge(*client.visit);
      const auto& line = log.messages.back();
      const auto& card = cards.at(line->PlayerId);
      EXPECT_EQ(line->Level, card->Level) << line->Name;
      EXPECT_EQ(line->Score, card->CombatPower) << line->Name;
      if (weak && c.server == World::veteranServer) {
        EXPECT_GT(card->Rank, own) << line->Name;
      }
      // Ranks and cards as they stood.
      log.folkRanks.clear();
      log.rank = own;
    }
  }
}

// The better a rank, the stronger the defence that holds it, as its card scores it; the veteran's
// first five heroes, which it challenges with, beat the defences of the ranks just above its own,
// 9 to 11, and rank 1's mostly beats them.
TEST_F(SampleWorldTest, TheBetterTheArenaRankTheStrongerItsDefence) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  std::map<int, int> scores;
  for (int rank = 1; rank <= newcomerArenaRank; ++rank)
    if (rank != veteranArenaRank) scores[rank] = arenaHolder(*client.visit, rank)->CombatPower;
  // Down to the ranks of the defences of a twelfth of the veteran's level, each weaker than the
  // one above it.
  std::vector<int> above;
  for (int rank = 1; rank < 45; ++rank)
    if (rank != veteranArenaRank) above.push_back(scores[rank]);
  EXPECT_EQ(std::ranges::adjacent_find(above, std::less_equal{}), above.end());
  const auto all = scores | std::views::values;
  EXPECT_EQ(std::ranges::adjacent_find(all, std::less{}), all.end());

  const auto wins = [&](int rank) {
    RecordList<CombatRoleDB> band;
    RecordList<CombatRoleDB> defence;
    client.player().ArenaCombatTime = 1;
    client.player().ArenaCombatInterval = 0;
    client.rpc->RequestArenaCombat(rank).callback(
        client.owner, [&](int result, int, const RecordList<CombatRoleDB>& attackers,
                          const RecordList<CombatRoleDB>& defenders) {
          EXPECT_EQ(result, 0);
          band = attackers;
          defence = defenders;
        });
    client.flush();
    client.rpc->QuitCombat();
    client.flush();
    EXPECT_EQ(combatScore(defence), scores[rank]) << rank;
    int won = 0;
    for (const int seed : seeds) {
      const auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
      info->isServerCombat = true;
      info->randomSeed = seed;
      info->attackRoles = band;
      info->defendRoles = defence;
      if (playOut(info) == 1) ++won;
    }
    return won;
  };
  for (const int rank : {9, 10, 11}) EXPECT_EQ(wins(rank), std::ssize(seeds)) << "rank " << rank;
  EXPECT_LT(2 * wins(1), std::ssize(seeds));
}

// A newcomer's first best rank is the rank that it was placed at: its first climb, from 60 to 57,
// rises from 60, and pays for three ranks; the next counts from the best one so far.
TEST_F(SampleWorldTest, ANewcomersFirstClimbRisesFromTheRankThatItHeld) {
  SandboxClient client;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "player", "Ann", 0);
  ASSERT_NO_FATAL_FAILURE(followTheGuide(*client.visit->character));
  std::vector<std::array<int, 3>> notices;
  client.rpc->handle_UpdateArenaHighestRank(
      client.owner, [&](int rank, int old, int gold) { notices.push_back({rank, old, gold}); });
  const auto climb = [&] {
    int target = 0;
    client.rpc->RequestArenaInfo().callback(
        client.owner, [&](int, const std::optional<RecordList<ArenaPlayerDB>>& offered) {
          if (offered && !offered->empty()) target = offered->front()->Rank;
        });
    client.flush();
    client.player().ArenaCombatInterval = 0;
    client.rpc->RequestArenaCombat(target);
    client.rpc->LocalCombatEnd(won, 0, {}, {});
    client.flush();
  };
  climb();
  EXPECT_EQ(client.player().ArenaHighestRank, newcomerArenaRank - 3);
  climb();
  using Notice = std::array<int, 3>;
  EXPECT_THAT(notices, testing::ElementsAre(Notice{57, 60, 30}, Notice{54, 57, 30}));
}

// The veteran holds a mine with the five heroes of its arena defence: the mine scores them as the
// defence does, also once they have grown since they came to the mine.
TEST_F(SampleWorldTest, TheVeteransMineScoresItsHeroesAsItsArenaDefenceDoes) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  Character& veteran = *client.visit->character;
  const auto held = [&] {
    RecordList<MineralResDB> mines;
    client.rpc->GetSelfMineralInfo().callback(
        client.owner, [&](int, const RecordList<MineralResDB>& got, const auto&) { mines = got; });
    client.flush();
    return mines.size() == 1 ? mines[0]->OccupationPlayer : nullptr;
  };
  const auto before = held();
  ASSERT_NE(before, nullptr);
  std::vector<int> team;
  for (const auto& hero : before->RoleInfo) team.push_back(hero->RoleId);
  ASSERT_EQ(team, arenaDefence(veteran));
  const int score = before->CombatPower;
  EXPECT_EQ(score, arenaDefenceScore(veteran));

  for (const auto& hero : veteran.roles) {
    if (hero->RoleId == team.front()) hero->Level = hero->Level + 10;
  }
  const auto grown = held();
  ASSERT_NE(grown, nullptr);
  EXPECT_GT(arenaDefenceScore(veteran), score);
  EXPECT_EQ(grown->CombatPower, arenaDefenceScore(veteran));
}

}  // namespace
}  // namespace pelor::sandbox
