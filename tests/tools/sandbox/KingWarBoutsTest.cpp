#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/Enums.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tests/tools/sandbox/KingWarTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

TEST_F(KingWarTest, EachFightOfABoutReplaysAsItWasFoughtAndWhoWonMoreGoesOn) {
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  // The veteran came through the auditions with one team: it sends none to the other two fights.
  const std::uint64_t self = visit->player().entityId.value();
  std::vector<int> team;
  for (const auto& hero : visit->character->roles) {
    if (team.size() < 5) team.push_back(hero->RoleId);
  }
  world.kingWars[World::veteranServer].qualified.insert(self);
  world.kingWars[World::veteranServer].teams[self] = {team};
  at(24, 21);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  const auto own = std::ranges::find_if(
      champions, [&](const auto& champion) { return champion->Id.value() == self; });
  ASSERT_NE(own, champions.end());
  const std::size_t ownPair = static_cast<std::size_t>(own - champions.begin()) / 2 * 2;

  std::map<std::uint64_t, int> won;
  for (const std::size_t pair : {ownPair, ownPair == 0 ? std::size_t{2} : std::size_t{0}}) {
    const auto& upper = *champions[pair];
    const auto& lower = *champions[pair + 1];
    SCOPED_TRACE(upper.Name + " against " + lower.Name);
    const auto fights = recordsOf(upper.Id, lower.Id);
    ASSERT_EQ(fights.size(), 3u);
    for (int index = 0; index < 3; ++index) {
      const IntInt& fight = *fights[static_cast<std::size_t>(index)];
      const auto& winner = fight.iVal1 == 1 ? upper : lower;
      ASSERT_TRUE(fight.iVal1 == 1 || fight.iVal1 == 2);
      ++won[winner.Id.value()];
      if (fight.iVal2 < 0) {
        EXPECT_TRUE(pair == ownPair && index > 0 && winner.Id.value() != self)
            << "only the veteran's missing teams leave a fight unrecorded";
        continue;
      }
      const Replay fought = replay(fight.iVal2, index);
      ASSERT_EQ(fought.code, 0);
      ASSERT_TRUE(fought.attacker && fought.defender);
      // The fight's own seed, at every asking: its outcome alone may not tell another seed apart.
      EXPECT_EQ(replay(fight.iVal2, index).seed, fought.seed);
      EXPECT_EQ(fought.attacker->Id, upper.Id);
      EXPECT_EQ(fought.attacker->Name, upper.Name);
      EXPECT_EQ(fought.defender->Id, lower.Id);
      EXPECT_EQ(fought.defender->Name, lower.Name);
      for (const auto& [side, roster] :
           {std::pair{&upper, &fought.attack}, std::pair{&lower, &fought.defence}}) {
        ASSERT_FALSE(roster->empty());
        if (side->Id.value() == self) {
          std::vector<int> ids;
          for (const auto& role : *roster) ids.push_back(role->roleId);
          EXPECT_EQ(ids, team) << "the veteran's own team";
        } else {
          for (const auto& role : *roster)
            EXPECT_EQ(role->level, side->Level) << "a band of its level";
        }
      }
      // Played again as the client plays a replay, it ends as its record says.
      const auto info = make<sim::CombatInfo>(Enums::SceneType_KingCombatVideo);
      info->isServerCombat = true;
      info->randomSeed = fought.seed;
      info->attackRoles = fought.attack;
      info->defendRoles = fought.defence;
      EXPECT_EQ(playOut(info), fight.iVal1);
    }
  }
  EXPECT_NE(replay(9999, 0).code, 0) << "a recording that the war does not hold";

  // Once the bouts are decided, the one of each pair who won more fights has gone on.
  at(24, 22, 1);
  const auto decided = bracket().second;
  for (const std::size_t pair : {ownPair, ownPair == 0 ? std::size_t{2} : std::size_t{0}}) {
    const auto& upper = *decided[pair];
    const auto& lower = *decided[pair + 1];
    const bool upperWon = won[upper.Id.value()] > won[lower.Id.value()];
    EXPECT_EQ(upper.stage, upperWon ? 16 : 32);
    EXPECT_EQ(lower.stage, upperWon ? 32 : 16);
  }
}

// Each townsperson and foreign champion fields heroes of its own, of its level: no pair of the war
// meets with the same five, and one ten levels above the other wins the bout.
// The veteran, come through the auditions, meets a champion whom its heroes can beat: with three
// teams, its strongest five and Aldous with four of level 20 each win a fight and it goes on; with
// its strongest five alone, the teams it left empty lose unopposed and so does it.
TEST_F(KingWarTest, TheVeteranGoesOnFromItsFirstBoutWithThreeTeamsAndNotWithOne) {
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const std::uint64_t self = visit->player().entityId.value();
  const std::vector<int> strongest = {115, 114, 113, 112, 111};
  const std::vector<std::vector<int>> three = {
      {6, 110, 17, 10, 9}, strongest, {101, 109, 108, 107, 106}};
  for (const auto& [teams, goesOn] :
       {std::pair{three, true}, std::pair{std::vector<std::vector<int>>{strongest}, false}}) {
    world.kingWars.clear();
    auto& war = world.kingWars[World::veteranServer];
    war.qualified.insert(self);
    war.teams[self] = teams;
    at(24, 22, 1);
    const auto champions = bracket().second;
    const auto own = std::ranges::find_if(
        champions, [&](const auto& champion) { return champion->Id.value() == self; });
    ASSERT_NE(own, champions.end());
    EXPECT_EQ((*own)->stage, goesOn ? 16 : 32) << teams.size() << " teams";
  }
}

TEST_F(KingWarTest, EachChampionFieldsItsOwnHeroesOfItsLevel) {
  at(28, 23);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  const auto& bouts = world.kingWars[World::newServer].bouts;
  ASSERT_EQ(bouts.size(), 31u);
  const auto championOf = [&](std::uint64_t id) {
    return *std::ranges::find_if(champions,
                                 [&](const auto& champion) { return champion->Id.value() == id; });
  };
  std::set<std::vector<int>> lineUps;
  for (const auto& [key, fights] : bouts) {
    const auto& upper = *championOf(std::get<1>(key));
    const auto& lower = *championOf(std::get<2>(key));
    SCOPED_TRACE(upper.Name + " against " + lower.Name);
    const Replay fought = replay(fights.front().second, 0);
    ASSERT_EQ(fought.code, 0);
    std::vector<int> sides[2];
    for (const auto& [side, roster, champion] :
         {std::tuple{0, &fought.attack, &upper}, std::tuple{1, &fought.defence, &lower}}) {
      ASSERT_EQ(roster->size(), 5u);
      for (const auto& role : *roster) {
        EXPECT_EQ(role->level, champion->Level);
        sides[side].push_back(role->roleId);
      }
      std::ranges::sort(sides[side]);
      lineUps.insert(sides[side]);
    }
    EXPECT_NE(sides[0], sides[1]);
    const int upperWon = static_cast<int>(
        std::ranges::count_if(fights, [](const auto& fight) { return fight.first == 1; }));
    if (upper.Level >= lower.Level + 10) {
      EXPECT_GE(upperWon, 2);
    }
    if (lower.Level >= upper.Level + 10) {
      EXPECT_LE(upperWon, 1);
    }
  }
  EXPECT_GT(lineUps.size(), 10u) << "line-ups of their own";
}

}  // namespace
}  // namespace pelor::sandbox
