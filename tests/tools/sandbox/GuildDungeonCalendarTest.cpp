#include <cstdint>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "game/records/GuildCombatDB.h"
#include "game/records/PlayerDamageDB.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(GuildDungeonTest, AWorldThatMovesByItselfRunsTheEventOnTuesdayThursdayAndSaturday) {
  // The test's clock: Monday noon (UTC, the test's zone). Monday has no event.
  constexpr std::int64_t hour = 3'600'000;
  world.movesByItself = true;
  enterGuildDungeon(*visit);
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 0 teams 0 mine 0",
                                      "dungeon 3 state 0 teams 0 mine 0"));
  said.clear();
  world.advance(15 * hour + 59 * 60'000);  // Tuesday 03:59
  flush();
  EXPECT_THAT(said, IsEmpty());

  // Registration opens at 04:00 without the operator, and takes a team.
  world.advance(60'000);
  flush();
  EXPECT_THAT(said,
              ElementsAre("phase 1", "dungeon 1 state 1 teams 0", "dungeon 3 state 1 teams 0"));
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);
  said.clear();

  // The fight runs at 21:00, and is watched; an hour later it ends with its results. As the
  // registration closes, a townsperson signs up for each dungeon, after the player's team.
  world.advance(17 * hour);
  flush();
  EXPECT_THAT(said, ElementsAre("dungeon 1 teams 2", "dungeon 3 teams 1", "phase 2",
                                "dungeon 1 state 2 teams 2", "dungeon 3 state 2 teams 1"));
  std::vector<EntityId> relay;
  rpc->RegisterGuildLevel(vault).callback(
      owner, [&](int, int, int, const RecordList<GuildCombatDB>& fighters, int) {
        for (const auto& fighter : fighters) relay.push_back(fighter->PlayerId);
      });
  flush();
  ASSERT_EQ(relay.size(), 2u);
  EXPECT_EQ(relay[0], player().entityId);
  EXPECT_FALSE(characterOf(world, relay[1])) << "a townsperson";
  EXPECT_EQ(result(rpc->CancelGuildLevel(vault)), 0);
  said.clear();
  world.advance(hour);
  flush();
  // Each relay ends as its fights are over by the clock, well before 22:00 ends the event's.
  EXPECT_THAT(said,
              ElementsAre("dungeon 1 state 0 teams 0", "dungeon 3 state 0 teams 0", "phase 0"));
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2) << "the fight is over";
  EXPECT_FALSE(dungeonsOf(world, guild()).dungeons.front().damage.empty());

  // Wednesday holds nothing; an entry on Thursday's afternoon finds the registration open, and
  // one on Friday the event closed.
  said.clear();
  world.advance(24 * hour);
  flush();
  EXPECT_THAT(said, IsEmpty());
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 2);
  world.movesByItself = false;
  world.advance(16 * hour);  // Thursday 14:00, unseen
  world.movesByItself = true;
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, testing::Contains("phase 1"));
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);

  // An entry on Friday finds Thursday's fight fought, with its results.
  world.movesByItself = false;
  world.advance(20 * hour);
  world.movesByItself = true;
  said.clear();
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, ElementsAre("dungeon 1 teams 2", "dungeon 3 teams 1", "phase 2",
                                "dungeon 1 state 2 teams 2", "dungeon 3 state 2 teams 1", "phase 0",
                                "dungeon 1 state 0 teams 0", "dungeon 3 state 0 teams 0"));
  EXPECT_FALSE(dungeonsOf(world, guild()).dungeons.front().damage.empty());
}

// A member who first comes in during the calendar's fights finds the townsfolk's teams of the
// registration that no member saw, whether the event stood idle or at an operator's fight of
// another day; the next entry finds the same fight.
class GuildDungeonCalendarTest : public GuildDungeonTest,
                                 public testing::WithParamInterface<int> {};

TEST_P(GuildDungeonCalendarTest, AnEntryDuringTheFightsFindsTheTownsfolksTeamsOfARegistration) {
  phase(GetParam());                            // on Monday, which has no event
  world.advance(33 * 3'600'000 + 30 * 60'000);  // Tuesday 21:30, in a world still until now
  world.movesByItself = true;
  enterGuildDungeon(*visit);
  flush();
  // Its relay has run from 21:00 by the server's clock, unseen, and is over: the cards offer its
  // results, those of the townsfolk's team, not a fight to watch.
  EXPECT_THAT(dungeons(), ElementsAre("0 inspired 0 until 0", "dungeon 1 state 0 teams 0 mine 0",
                                      "dungeon 3 state 0 teams 0 mine 0"));
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 2);
  const auto& ranking = dungeonsOf(world, guild()).dungeons.front().damage;
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_FALSE(characterOf(world, ranking.front()->player->Id)) << "a townsperson";
  said.clear();
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, ElementsAre("phase 2"));
}

INSTANTIATE_TEST_SUITE_P(GuildDungeonTest, GuildDungeonCalendarTest, testing::Values(0, 2));

TEST_F(GuildDungeonTest, AnOperatorsFightOfTheDayGoesOnWithTheDaysTeamsAsTheCalendarsFightComes) {
  world.advance(32 * 3'600'000);  // Tuesday 20:00, in a world still until now
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 0, 0, 0})), 0);
  phase(2);
  world.advance(90 * 60'000);
  world.movesByItself = true;
  said.clear();
  enterGuildDungeon(*visit);
  flush();
  EXPECT_THAT(said, ElementsAre("phase 2"));
  // Its relay has run from 20:00 and is over by now, with the results of the member's own team.
  EXPECT_EQ(dungeons().at(1), "dungeon 1 state 0 teams 0 mine 0");
  const auto& ranking = dungeonsOf(world, guild()).dungeons.front().damage;
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking.front()->player->Id, player().entityId);
}

TEST_F(GuildDungeonTest, AStillWorldKeepsTheOperatorsPhaseOnAnyDay) {
  enterGuildDungeon(*visit);
  phase(2);
  world.advance(10 * 3'600'000);  // past Monday's 22:00
  flush();
  EXPECT_EQ(dungeonsOf(world, guild()).phase, 2);
  EXPECT_THAT(said, ElementsAre("phase 2"));
}

TEST_F(GuildDungeonTest, AMemberWhoJoinsDuringTheCalendarsRegistrationIsToldOfIt) {
  world.advance(22 * 3'600'000);  // Tuesday 10:00, in a world still until now
  world.movesByItself = true;
  GuildHall& hall = guild();
  leaveGuild(*visit, hall.id, player().entityId);
  joinGuild(*visit, hall, *visit->character, 1);
  flush();
  EXPECT_THAT(said, ElementsAre("phase 1"));
  EXPECT_EQ(dungeonsOf(world, hall).phase, 1);
}

}  // namespace
}  // namespace pelor::sandbox
