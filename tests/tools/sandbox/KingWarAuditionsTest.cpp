/*
 * Tests how a player gets into the 32 champions of a king war, and how long a war's lists last.
 * `at` sets the world's clock, and the tests then read the bracket, the saved teams and the
 * audition list as the client would. There are two ways in: the operator's qualifyForKingWar, and
 * a team registered through KingWarApply that comes through the auditions. Visits are moved
 * between characters of two servers, so the helpers answer for whichever character the visit holds
 * at the time.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/base/Error.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/Role.h"
#include "tests/tools/sandbox/KingWarTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {
namespace {

// The operator's qualification takes a player into the 32 only until their first bouts: a war
// fought, or being fought, keeps the 32 that it has shown, and its bouts.
TEST_F(KingWarTest, APlayerComesThroughTheAuditionsOnlyUntilTheFirstBouts) {
  const EntityId self = visit->player().entityId;
  const auto among = [&](const Champions& champions) {
    return std::ranges::any_of(champions,
                               [&](const auto& champion) { return champion->Id == self; });
  };
  // Between wars the bracket still shows the last war's 32.
  at(1, 12);
  const auto lastWar = bracket().second;
  ASSERT_EQ(lastWar.size(), 32u);
  EXPECT_THROW(qualifyForKingWar(*visit), Error) << "between wars";
  const auto after = bracket().second;
  EXPECT_FALSE(among(after));
  // Stops the test if the sizes differ, as the loop below indexes both lists by the same place.
  ASSERT_EQ(after.size(), lastWar.size());
  for (std::size_t place = 0; place < after.size(); ++place) {
    // The refused call must leave no trace: the same champions in the same places, at the same
    // stages.
    EXPECT_EQ(after[place]->Id, lastWar[place]->Id);
    EXPECT_EQ(after[place]->stage, lastWar[place]->stage);
  }
  at(24, 20, 1);
  EXPECT_THROW(qualifyForKingWar(*visit), Error) << "once the first bouts have begun";
  // The clock goes back to noon of the same day, before the first bouts. The two refusals above
  // must not stand in the way of this call.
  at(24, 12);
  qualifyForKingWar(*visit);
  EXPECT_TRUE(among(bracket().second));
}

// A war's registrations and qualifications are its own: they open afresh with the next war's
// registration, while the last war's stay for its final until the next knockout.
TEST_F(KingWarTest, AWarsRegistrationsAndQualificationsAreThoseOfThatWar) {
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const std::uint64_t self = visit->player().entityId.value();
  std::vector<int> team;
  for (const auto& hero : visit->character->roles) {
    // Takes the first five heroes at most, or fewer if the character has fewer.
    if (team.size() < 5) team.push_back(hero->RoleId);
  }
  const auto savedTeams = [&] {
    // Starts from a number that no check expects, so a missing reply cannot pass for 0 or 1 saved
    // teams.
    std::size_t count = 100;
    rpc->KingWarRequestTeams().callback(
        owner, [&](int, int, const auto& saved, int) { count = saved.size(); });
    flush();
    return count;
  };
  const auto registered = [&] {
    int answer = -1;
    rpc->KingWarRequestAuditionInfo().callback(
        owner, [&](int, int isRegistered, const auto&) { answer = isRegistered; });
    flush();
    return answer;
  };
  const auto holdsSelf = [&](const Champions& champions) {
    return std::ranges::any_of(champions,
                               [&](const auto& champion) { return champion->Id.value() == self; });
  };
  at(16, 10);
  int code = -100;
  rpc->KingWarApply(team).callback(owner, [&](int result) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  // Entered by hand, so that the test does not hang on the auditions, which the next test covers.
  world.kingWars[World::veteranServer].qualified.insert(self);
  at(28, 23);
  const auto final = bracket().second;
  ASSERT_TRUE(holdsSelf(final));
  const auto stages = stagesOf(final);

  for (const int day : {10, 16, 23}) {
    SCOPED_TRACE(day);
    at(day, 12, 0, 2);
    const auto shown = bracket().second;
    EXPECT_TRUE(holdsSelf(shown)) << "the last war's final";
    EXPECT_EQ(stagesOf(shown), stages);
    // On the 10th the last war's team and registration still answer; by the 16th the next war's
    // registration has opened and both read 0. The bracket checked above changes later, so it
    // shows the old final on all three days.
    EXPECT_EQ(savedTeams(), day < 15 ? 1u : 0u);
    EXPECT_EQ(registered(), day < 15 ? 1 : 0);
  }
  at(24, 12, 0, 2);
  // The player registered only for the earlier war, so the new knockout leaves it out.
  EXPECT_FALSE(holdsSelf(bracket().second)) << "the next war's 32";
}

// A player who registered a team comes through the auditions into the 32, in the place of a
// foreign champion, and sets its teams for the knockout; one who did not stays out.
TEST_F(KingWarTest, APlayerWhoRegisteredComesThroughTheAuditions) {
  // Taken before the visit moves to the veteran, and compared again once it has moved back.
  const EntityId newcomer = visit->player().entityId;
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const EntityId self = visit->player().entityId;
  std::vector<int> team;
  for (const auto& hero : visit->character->roles) {
    if (team.size() < 5) team.push_back(hero->RoleId);
  }
  // Counts lines rather than asking whether there is one, so a player listed twice would show as
  // 2.
  const auto qualifiers = [&] {
    RecordList<PlayerIdDB> found;
    rpc->KingWarRequestAuditionInfo().callback(
        owner, [&](int, int, const RecordList<PlayerIdDB>& list) { found = list; });
    flush();
    return std::ranges::count_if(found, [&](const auto& line) { return line->Id == self; });
  };
  const auto setsTeams = [&] {
    int answer = -1;
    rpc->KingWarRequestTeams().callback(
        owner, [&](int, int canSet, const auto&, int) { answer = canSet; });
    flush();
    return answer;
  };
  const auto holds = [&](const Champions& champions, EntityId id) {
    return std::ranges::count_if(champions,
                                 [&](const auto& champion) { return champion->Id == id; });
  };
  at(16, 10);
  int code = -100;
  rpc->KingWarApply(team).callback(owner, [&](int result) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  // Registered since the 16th, but not qualified while others may still register.
  at(20, 3);
  EXPECT_FALSE(world.kingWars[World::veteranServer].qualified.contains(self.value()))
      << "registration is still open";
  at(23, 21);
  EXPECT_EQ(qualifiers(), 1) << "among the four days' qualifiers";
  at(24, 12);
  const auto champions = bracket().second;
  // Still 32 with the player among them: it takes a champion's place and does not come as a 33rd.
  ASSERT_EQ(champions.size(), 32u);
  EXPECT_EQ(holds(champions, self), 1);
  EXPECT_EQ(setsTeams(), 1) << "a champion of the 32 sets its three teams";

  // The clock stays at noon of the 24th, so the newcomer is asked about at the same stage of the
  // war.
  visit->character = world.find(World::newServer, "ann");
  visit->serverId = World::newServer;
  ASSERT_EQ(visit->player().entityId, newcomer);
  EXPECT_EQ(holds(bracket().second, newcomer), 0) << "who did not register";
  EXPECT_EQ(setsTeams(), 0);
}

}  // namespace
}  // namespace pelor::sandbox
