/*
 * Covers quests, daily quests, achievements, designations and mail, and the list of timed events
 * that quests and daily quests feed. Sheet rows decide what counts: an id without a row is kept
 * out of most views, and a quest whose required level is not passed stays closed. The tests push
 * records in, change them through pushes or model calls, and compare ids in list order, since the
 * order shows whether an entry was replaced, moved or removed.
 */
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/model/achievements/AchievementInfo.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/MailInfo.h"
#include "tests/game/model/hub/HubTest.h"

namespace pelor::test {
namespace {

// A deadline of 0 means the quest has none, and such a quest is never a timed event.
Ref<AcceptedQuestDB> quest(int id, int deadline = 0) {
  return record<AcceptedQuestDB>([=](auto& made) {
    made.QuestId = id;
    made.Time = deadline;
  });
}

Ref<DailyQuestDB> dailyQuest(int id, int start, int end) {
  return record<DailyQuestDB>([=](auto& made) {
    made.id = id;
    made.startTime = start;
    made.endTime = end;
    // The title packs one text per language. The model has to pick a single part, which is "en" in
    // these tests.
    made.Title = "fr|world|de|world|en|world|ru";
  });
}

// Gives every test two open quests, 1 and 2, and quest 3, which stays closed because level 5 has
// not been passed. Quest 9 has no row here, and the tests use it as an unknown quest.
class QuestsTest : public HubTest {
 protected:
  QuestsTest() {
    sheets.add<SheetDungeonLevelData>({{.ID = 5}});
    sheets.add<SheetQuestData>({{.ID = 1}, {.ID = 2}, {.ID = 3, .StartLevels = 5}});
  }

  std::vector<int> questIds() const {
    // Each reading of the ids also checks that the player's list matches the model's, so any
    // change that updates just one of them fails.
    EXPECT_EQ(player()->AcceptedQuests, data()->quests());
    return each(data()->quests(), &AcceptedQuestDB::QuestId);
  }
};

TEST_F(QuestsTest, EveryChangeIsAnnouncedAndMirroredInThePlayer) {
  EventLog events(data(), {GameEvent::QUEST_UPDATE, GameEvent::ACTIVITY_UPDATE});
  // The null entry is skipped. Quest 3 is stored although it is not open yet.
  push().InitQuests({quest(1), nullptr, quest(2), quest(3)});
  EXPECT_THAT(events.take(), ElementsAre("quest_update", "activity_update"));

  push().UpdateQuest(quest(2));
  EXPECT_THAT(events.take(), ElementsAre("quest_update 2", "activity_update"));
  // Neither push raises the quest event, but both still raise the activity event. Quest 9 is not
  // added to the list.
  push().UpdateQuest(quest(3));  // not open yet
  push().UpdateQuest(quest(9));  // not listed
  EXPECT_THAT(events.take(), ElementsAre("activity_update", "activity_update"));
  EXPECT_THAT(questIds(), ElementsAre(1, 2, 3));

  // State 1 takes the quest out of its place and puts it at the end; state 0 removes it. The ids
  // go from 1, 2, 3 to 2, 3, 1 and then to 2, 1.
  push().BackgroundQuestStatesUpdated(quest(1), 1);
  EXPECT_THAT(questIds(), ElementsAre(2, 3, 1));
  push().BackgroundQuestStatesUpdated(quest(3), 0);
  // Quest 7 takes the very place of quest 2, which turns 2, 1 into 7, 1.
  data()->updateQuestToAnother(2, quest(7));
  EXPECT_THAT(questIds(), ElementsAre(7, 1));
  data()->DelAcceptedQuest(7);
  EXPECT_THAT(questIds(), ElementsAre(1));
}

TEST_F(QuestsTest, QuestsThatArriveBeforeThePlayerAreKept) {
  renewManagers();
  // No player exists at this point, so the model must hold the quests itself and hand them over on
  // entry.
  push().InitQuests({quest(1), quest(3, now() + 10)});
  enter();
  EXPECT_THAT(questIds(), ElementsAre(1, 3));
}

TEST_F(QuestsTest, OnlyOpenQuestsWithADeadlineAheadAreTimedEvents) {
  const int soon = now() + 10;
  // Only the third quest qualifies. The first has no deadline, the second ends at this moment,
  // quest 3 is not open and quest 9 has no row.
  push().InitQuests({quest(1), quest(1, now()), quest(2, soon), quest(3, soon), quest(9, soon)});
  EXPECT_THAT(data()->activityList(), ElementsAre(data()->quests()[2]));

  data()->removeItemInWonderfulList(data()->quests()[2]);
  EXPECT_THAT(data()->activityList(), IsEmpty());
}

TEST_F(QuestsTest, ATargetLeadsToItsWindow) {
  // Indexed by target kind, 0 to 30; 0 marks a kind that opens no window.
  const std::vector<int> windows = {0,   0,   63,  63,  91,  181, 801, 21,  701, 601, 171,
                                    0,   351, 351, 351, 601, 92,  21,  41,  0,   41,  63,
                                    601, 351, 601, 731, 731, 171, 0,   351, 0};
  // Some kinds need a guild, so the player has to be in one for the whole table to hold.
  player()->GuildId = EntityId(1);
  for (int kind = 0; kind < std::ssize(windows); ++kind) {
    // Reset before each kind, otherwise a kind that opens nothing would still show the window of
    // the one before.
    host->currentWindow = 0;
    data()->questTargetAction(kind);
    EXPECT_EQ(host->currentWindow, windows[kind]) << kind;
  }
  EXPECT_EQ(host->takeShown().back(), "open 351 back to 102");

  data()->questTargetAction(3, 911);
  EXPECT_THAT(host->takeShown(), ElementsAre("open 63 back to 911"));
  EXPECT_EQ(host->lastWindowData.as<Ref<LevelWindowData>>()->levelId, 10000);

  player()->GuildId = EntityId::Empty;
  sheets.add<SheetOpenActionData>({{.ID = 41, .OpenLevel = 30}});
  // Without a guild, kinds 10, 27 and 29 are refused. Kind 18 leads to window 41, which the row
  // above locks until level 30, so it gets a different toast.
  for (const int kind : {10, 27, 29, 18}) data()->questTargetAction(kind);
  Lines refusals(3, "toast ffffff PleaseJoinGuild");
  refusals.emplace_back("toast ffffff OpenNormalLevel");
  EXPECT_EQ(host->takeShown(), refusals);
}

TEST_F(QuestsTest, ADailyQuestOutsideItsPeriodIsNeitherUpdatedNorListed) {
  sheets.add<SheetDailyQuestData>({{.ID = 1, .CounterType = 11}});
  for (int id = 2; id <= 7; ++id) sheets.add(SheetDailyQuestData{.ID = id, .OpenByBackground = 1});
  push().UpdateDailyQuestList({makeIntInt(6, -1)});
  const int soon = now() + 10;
  // Quest 2 is running, 3 has not begun, 4 is over and 5 has no period. Quest 6 is running but
  // already has the status -1, and 99 has no row. That leaves quest 2 as the only timed event.
  const RecordList<DailyQuestDB> opened = {dailyQuest(2, 0, soon),      dailyQuest(3, soon, 0),
                                           dailyQuest(4, 0, now() - 1), dailyQuest(5, 0, 0),
                                           dailyQuest(6, 0, soon),      dailyQuest(99, 0, soon)};
  push().UpdateDailyQuestByBackground(opened);
  // The same push again must not list quest 2 twice.
  push().UpdateDailyQuestByBackground(opened);
  EXPECT_THAT(data()->activityList(), ElementsAre(data()->getDailyQuestDBById(2)));
  EXPECT_EQ(data()->getDailyQuestDBById(2)->Title, "en");

  EventLog events(data(), {GameEvent::UPDATA_DAILYACTIVITY_LIST, GameEvent::ACTIVITY_UPDATE});
  // Quests 3 and 4 are outside their periods, 7 has received no period and 99 is unknown, so all
  // four updates are dropped without an event.
  for (const int id : {3, 4, 7, 99}) push().UpdateDailyQuestItem(id, 1);
  EXPECT_THAT(events.take(), IsEmpty());
  // Quest 5 has neither start nor end, so it is not limited in time. Its update is accepted and
  // appended after quest 6.
  push().UpdateDailyQuestItem(5, 1);
  EXPECT_THAT(events.take(), ElementsAre("updata_dailyActivity_List", "activity_update"));
  EXPECT_THAT(each(data()->activityStatusList(), &IntInt::iVal1), ElementsAre(6, 5));

  // The new list replaces the old one and keeps both entries for quest 1. The later update changes
  // both of them, and only then is the daily power there.
  push().UpdateDailyQuestList({makeIntInt(1, 0), makeIntInt(1, -1), makeIntInt(99, 1)});
  EXPECT_FALSE(data()->hasDailyPower());
  push().UpdateDailyQuestItem(1, 2);
  EXPECT_THAT(each(data()->activityStatusList(), &IntInt::iVal2), ElementsAre(2, 2, 1));
  EXPECT_TRUE(data()->hasDailyPower());
}

TEST_F(QuestsTest, AchievementsFollowTheirProgressUntilTheyAreRemoved) {
  // The goal is in a different place for each trigger. Type 3 is complete at a progress of 5, its
  // Arg2, while type 6 with a progress of 4 falls short of its Arg1 of 5.
  sheets.add<SheetAchievementData>(
      {{.ID = 1, .GroupID = 1, .TriggerType = 3, .Arg1 = 40, .Arg2 = 5},
       {.ID = 2, .GroupID = 1, .TriggerType = 14, .Arg1 = 10},
       {.ID = 3, .GroupID = 2, .TriggerType = 6, .Arg1 = 5}});
  // Id 99 has no row: it stays in the plain progress list but appears under no group.
  push().UpdateAchievements(
      {makeIntInt(1, 5), makeIntInt(99, 0), makeIntInt(2, 0), makeIntInt(3, 4)});
  const auto tab = data()->getachievementsinfoByType(1);
  ASSERT_EQ(tab.size(), 2u);
  EXPECT_TRUE(tab[0]->iscomplete());
  EXPECT_FALSE(data()->getachievementsinfoByType(2).at(0)->iscomplete());
  EXPECT_THAT(data()->getachievementsinfoByType(3), IsEmpty());

  // For this trigger a lower number is better: 10 meets the goal of 10, 11 does not, and 0 means
  // no rank yet. The entry taken earlier shows each new value, so updates change it in place.
  for (const auto& [rank, isReached] : {std::pair{0, false}, {10, true}, {11, false}}) {
    push().UpdateSingleAchievements(2, rank);
    EXPECT_EQ(tab[1]->iscomplete(), isReached) << rank;
  }

  // Removal takes the achievement out of its group and out of the progress list. An empty push
  // afterwards clears the groups.
  data()->removeAchievement(tab[0]);
  EXPECT_THAT(data()->getachievementsinfoByType(1), ElementsAre(tab[1]));
  EXPECT_THAT(each(data()->achievementsinfo(), &IntInt::iVal1), ElementsAre(99, 2, 3));
  push().UpdateAchievements({});
  EXPECT_THAT(data()->getachievementsinfoByType(1), IsEmpty());
}

TEST_F(QuestsTest, DesignationsAreOwnedOnceAndNamedWhenPutOnOrTakenOff) {
  sheets.add<SheetDesignationData>({{.ID = 7, .Name = "Brave"}});
  sheets.setText("DesignationMsg1", "on: {0}");
  sheets.setText("DesignationMsg2", "off: {0}");
  EventLog events(data(), {GameEvent::UPDATE_DESIGNATIONDATE, GameEvent::DATA_DESIGNATIONID});
  push().UpdateDesignation(7);
  push().UpdateDesignation(7);
  // The second 7 changes nothing and is silent. With 0 the designation is taken off, and the toast
  // has to name the one worn before.
  for (const int id : {7, 7, 0}) data()->updateDesigationId(id);

  EXPECT_THAT(player()->Designations, ElementsAre(7));
  EXPECT_THAT(events.take(), ElementsAre("Update_designationdate 7", "data_DesignationId 7",
                                         "data_DesignationId 0"));
  EXPECT_THAT(host->takeShown(), ElementsAre("toast ffffff on: Brave", "toast ffffff off: Brave"));
}

TEST_F(QuestsTest, EveryMailReplyGoesToTheLatestCaller) {
  const auto mail = [](int serial) {
    return record<MailInfo>([=](auto& made) { made.Serial = serial; });
  };
  std::string calls;
  // The second call replaces the callback of the first, but both requests still go out, so each of
  // the two replies runs the second callback.
  data()->getMailsList({host, [&] { calls += "first "; }});
  data()->getMailsList({host, [&] { calls += "second "; }});
  server.take<request::GetMails>().reply({mail(1)});
  server.take<request::GetMails>().reply({mail(2), mail(3)});
  EXPECT_EQ(calls, "second second ");

  data()->delMailData(1);
  data()->delMailData(2);
  EXPECT_THAT(each(data()->mailInfoList(), &MailInfo::Serial), ElementsAre(3));
}

}  // namespace
}  // namespace pelor::test
