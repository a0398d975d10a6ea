/*
 * Sends server pushes for the arena, ladder, guild and daily challenges into an entered player
 * model, then checks the stored records, the events raised and what the host showed. Each test
 * adds just the sheet rows it needs, so a lookup made before that sees no rows. Event logs and the
 * host's shown lines are emptied as they are taken, so the order of pushes and checks matters
 * within a test.
 */
#include "game/data/sheets/SheetArenaRankRewardData.h"
#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/LadderTeam.h"
#include "tests/game/model/hub/HubTest.h"

namespace pelor::test {
namespace {

using ContestsTest = HubTest;

Ref<ArenaMessageDB> arenaMessage(int roleId, bool isRead) {
  return record<ArenaMessageDB>([=](auto& made) {
    made.RoleId = roleId;
    made.IsReaded = isRead;
  });
}

// A counter holds how many tries of one kind of challenge are used up, not how many are left.
Ref<DailyActCombatData> counter(int kind, int used = 0) {
  return record<DailyActCombatData>([=](auto& made) {
    made.Type = kind;
    made.Times = used;
  });
}

// Reading an empty log sends no request. Later, one call marks the newest message as read and
// sends a single request.
TEST_F(ContestsTest, AFullArenaLogDropsOneMessageForEachNewOne) {
  data()->readArenaMessages();
  EXPECT_THAT(server.requests(), IsEmpty());

  push().InitArenaMessages(RecordList<ArenaMessageDB>(12, arenaMessage(1, true)));
  server.pushShort(PushId::InitArenaMessages);
  // The log starts listening after the twelve messages are in, so the initial fill is not among
  // the events it takes.
  EventLog events(data(), {GameEvent::DATA_JJC_ARENAMSG});
  // A message that arrives already read is stored silently; the unread one after it raises the
  // event. The size stays at 12 after both.
  push().AddArenaMessage(arenaMessage(2, true));
  EXPECT_THAT(events.take(), IsEmpty());
  push().AddArenaMessage(arenaMessage(3, false));
  EXPECT_EQ(events.take().size(), 1u);
  ASSERT_EQ(data()->ArenaMsgs().size(), 12u);

  data()->readArenaMessages();
  EXPECT_TRUE(data()->ArenaMsgs().back()->IsReaded);
  EXPECT_THAT(server.requests(), ElementsAre("ReadArenaMessage"));
}

// The arguments are new rank, previous rank and gold. The first push goes from 120 to 150, a worse
// rank, so its check shows nothing. The second goes from 150 to 120 and is shown by the first
// check after it, which uses it up.
TEST_F(ContestsTest, ABetterArenaRankIsToldOnce) {
  push().UpdateArenaHighestRank(150, 120, 5);
  data()->checkArenaRank();
  push().UpdateArenaHighestRank(120, 150, 30);
  data()->checkArenaRank();
  data()->checkArenaRank();
  EXPECT_THAT(host->takeShown(), ElementsAre("best rank 120 after 150 for 30 gold"));
  EXPECT_EQ(player()->ArenaHighestRank, 120);
}

// Rows are matched in order, so rank 10, which lies in two rows, gets the one that starts at 2.
// Rank 9999 is past the last MaxRank of 20 and still gets the last row, while rank 0 gets none.
TEST_F(ContestsTest, TheLastArenaRewardCoversTheRanksAboveItsLowest) {
  EXPECT_FALSE(data()->getArenaRankRewardByRank(1));
  sheets.add<SheetArenaRankRewardData>({{.MinRank = 1, .MaxRank = 1},
                                        {.MinRank = 2, .MaxRank = 10},
                                        {.MinRank = 10, .MaxRank = 20}});
  EXPECT_FALSE(data()->getArenaRankRewardByRank(0));
  EXPECT_EQ(data()->getArenaRankRewardByRank(10)->MinRank, 2);
  EXPECT_EQ(data()->getArenaRankRewardByRank(11)->MinRank, 10);
  EXPECT_EQ(data()->getArenaRankRewardByRank(9999)->MinRank, 10);
}

// Index 1 is in the list, so its score goes from 20 to 25. Index 2 is not, and its team is dropped
// rather than added.
TEST_F(ContestsTest, OnlyAListedLadderTeamIsReplaced) {
  const auto team = [](int index, int score) {
    return record<LadderTeam>([=](auto& made) {
      made.TeamIndex = index;
      made.LadderScore = score;
    });
  };
  push().UpdateLadderAllTeam({team(0, 10), team(1, 20)});
  push().UpdateLadderTeam(team(1, 25));
  push().UpdateLadderTeam(team(2, 30));
  EXPECT_THAT(each(player()->LadderTeamList, &LadderTeam::LadderScore), ElementsAre(10, 25));
  push().ResetLadderTeam();
  EXPECT_THAT(player()->LadderTeamList, IsEmpty());
}

TEST_F(ContestsTest, LeavingAGuildIsToldAndClosesItsWindow) {
  EventLog events(data(), {GameEvent::CHANGE_GUILD_INFO});
  // Both rounds join and then leave. With window 11 open only the toast appears; with 171 open the
  // window is closed after the toast.
  for (const int window : {11, 171}) {
    host->currentWindow = window;
    push().UpdateGuildInfo(EntityId(5), "Owls", 4);
    EXPECT_EQ(player()->GuildName, "Owls");
    push().UpdateGuildInfo(EntityId::Empty, "", 0);
  }
  EXPECT_THAT(host->takeShown(), ElementsAre("toast ffffff YouLeaveGuild",
                                             "toast ffffff YouLeaveGuild", "close window"));
  EXPECT_EQ(events.lastData().as<GuildChange>().oldId, EntityId(5));
  EXPECT_EQ(events.lastData().as<GuildChange>().newId, EntityId::Empty);
}

TEST_F(ContestsTest, AChallengeIsOpenWhileItHasACounter) {
  sheets.add<SheetDailyActivityTypeData>(
      {{.ID = 1, .CombatTimes = 5}, {.ID = 2, .CombatTimes = 5}});
  // The null entry is skipped. Kind 1 is then replaced in place, while kinds 77 and 2 are appended
  // in the order they arrive.
  push().InitDailyActivityCombatTimes({counter(1, 1), nullptr});
  push().UpdateDailyActivityCombatTimes(counter(1, 2));
  push().UpdateDailyActivityCombatTimes(counter(77));
  // Fought more often than allowed: no tries, never a negative count.
  push().UpdateDailyActivityCombatTimes(counter(2, 9));

  EXPECT_THAT(each(data()->dailyActivityCombatTimes(), &DailyActCombatData::Type),
              ElementsAre(1, 77, 2));
  EXPECT_EQ(data()->getDailyActivityCombatRemainTimes(1), 3);
  EXPECT_EQ(data()->getDailyActivityCombatRemainTimes(2), 0);
  // Kind 77 has a counter but no sheet row to give its limit, so it has no tries left.
  EXPECT_EQ(data()->getDailyActivityCombatRemainTimes(77), 0);
}

TEST_F(ContestsTest, BossesOpenInTurnAtFourInTheMorning) {
  sheets.add<SheetDailyActivityTypeData>({{.ID = 1}});
  for (const int id : {8, 9, 10, 11})
    sheets.add(SheetDailyActivityTypeData{.ID = id, .CombatType = 2});
  sheets.setText("DateString2", "{1} at {2}");
  sheets.setText("OpenBoss", "!");
  // With no boss counter yet there is no open boss to count from, and the call throws.
  EXPECT_THROW(data()->getOpenBossTime(8), Error);

  push().InitDailyActivityCombatTimes({counter(1), counter(10)});
  // Boss 10 is open, so 11 comes next on the 16th and the turn wraps round to 8 on the 17th and 9
  // on the 18th. The open boss, a challenge that is no boss and an unknown id give an empty text.
  const std::pair<int, const char*> cases[] = {{11, "16 at 4!"}, {8, "17 at 4!"}, {9, "18 at 4!"},
                                               {10, ""},         {1, ""},         {77, ""}};
  for (const auto& [id, text] : cases) EXPECT_EQ(data()->getOpenBossTime(id), text);

  // Sixteen hours lead to four in the morning on the 16th. One second before, the text still names
  // that day; on the hour itself it moves to the 17th.
  advance(16 * 3600 - 1);
  EXPECT_EQ(data()->getOpenBossTime(11), "16 at 4!");
  advance(1);
  EXPECT_EQ(data()->getOpenBossTime(11), "17 at 4!");
}

}  // namespace
}  // namespace pelor::test
