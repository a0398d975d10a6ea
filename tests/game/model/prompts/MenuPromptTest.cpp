/*
 * Checks when each menu window shows its prompt. Most tests set player fields or push server
 * updates and then call prompt(), which evaluates the window's rule at that moment. The sheet rows
 * supply the goals that progress is compared with. Cases come in pairs on both sides of a limit,
 * so a changed comparison makes one of them fail. A second fixture adds hero, equipment and
 * compose rows for the hero list.
 */
#include <gtest/gtest.h>

#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDailyQuestLivenessData.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetPartnerEquipmentInfoData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/model/prompts/MenuPrompt.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Role.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

using Ids = WindowIds;

class MenuPromptTest : public testing::Test, public TestModel {
 protected:
  // Evaluates the rule afresh and also updates the stored answer that checkPrompByWindowId() reads
  // back.
  static bool prompt(int id) { return MenuPrompt::havePromptByWindowId(id); }
  void hold(int id, int count) { server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0); }
  /// What computing the properties of heroes 1 and 2 needs.
  void addHeroRows() {
    sheets.add<SheetRoleData>(
        {{.ID = 1, .RoleType = 2, .PropType = 1}, {.ID = 2, .RoleType = 2, .PropType = 1}});
    sheets.add(SheetRolePropTypeData{.ID = 1});
    sheets.add(SheetPartnerStarLevelInfoData{.StarLevel = 0});
    sheets.add<SheetPartnerInfoData>(
        {{.RoleId = 1}, {.RoleId = 2, .SoulStoneID = 20, .SummonNeedsSoulStone = 10}});
  }
  // Used for daily quests as the quest id and its count.
  static Ref<IntInt> pair(int a, int b) {
    return record<IntInt>([&](IntInt& p) {
      p.iVal1 = a;
      p.iVal2 = b;
    });
  }
  // In the record TargetNum holds the progress made, while in SheetQuestData it is the goal:
  // quest(1, 2, 0) has reached a goal of 2. A time of 0 means that the quest has no end.
  static Ref<AcceptedQuestDB> quest(int id, int progress, int time) {
    return record<AcceptedQuestDB>([&](AcceptedQuestDB& q) {
      q.QuestId = id;
      q.TargetNum = progress;
      q.Time = time;
    });
  }
};

TEST_F(MenuPromptTest, TheListRemembersTheLastAnswerOfEachWindow) {
  enter();
  data()->handle_UpdateNewMailCount(2);
  player()->isSignIn = false;
  EXPECT_TRUE(prompt(Ids::HALLWINDOW_MAIL_LAYER));
  EXPECT_TRUE(prompt(Ids::WINDOW_LOGINREWARD_LAYER));
  data()->handle_UpdateNewMailCount(0);
  // Nothing is evaluated until asked.
  EXPECT_TRUE(MenuPrompt::checkPrompByWindowId(Ids::HALLWINDOW_MAIL_LAYER));
  EXPECT_FALSE(prompt(Ids::HALLWINDOW_MAIL_LAYER));
  EXPECT_FALSE(MenuPrompt::checkPrompByWindowId(Ids::HALLWINDOW_MAIL_LAYER));
  // Asking about the mail window must leave the stored answers of other windows alone.
  EXPECT_TRUE(MenuPrompt::checkPrompByWindowId(Ids::WINDOW_LOGINREWARD_LAYER));
  player()->isSignIn = true;
  EXPECT_FALSE(prompt(Ids::WINDOW_LOGINREWARD_LAYER));
  EXPECT_FALSE(MenuPrompt::checkPrompByWindowId(Ids::WINDOW_LOGINREWARD_LAYER));
  EXPECT_FALSE(prompt(Ids::WINDOW_EQUIP));  // no rule
}

TEST_F(MenuPromptTest, CountersAreComparedAsTheyAre) {
  sheets.add<SheetGrowthFundRewardData>(
      {{.ID = 1, .RewardLevel = 10}, {.ID = 2, .RewardLevel = 5}});
  sheets.add<SheetDailyQuestData>(
      {{.ID = 1, .CounterTimes = 3}, {.ID = 2, .OpenByBackground = 1, .CounterTimes = 1}});
  enter();
  player()->IsBuyGrowthFund = true;
  // Reward 2 is already taken, which leaves the one for level 10 to decide; it shows from level
  // 11.
  player()->GrowthFundProgress = {2};
  EXPECT_FALSE(prompt(Ids::WINDOW_GROWTHFUND));  // level 10 is not below 10
  player()->Level = 11;
  EXPECT_TRUE(prompt(Ids::WINDOW_GROWTHFUND));
  player()->IsBuyGrowthFund = false;
  EXPECT_FALSE(prompt(Ids::WINDOW_GROWTHFUND));

  // Only a count equal to the target shows, and never for a quest that the server opens.
  for (const auto& [count, shows] : {std::pair{2, false}, {3, true}, {4, false}}) {
    // Quest 2 is at its target of 1 but is opened by the server, and quest 9 has no row. The
    // answer therefore rests on quest 1, whose target is 3.
    server.push().UpdateDailyQuestList({pair(1, count), pair(2, 1), pair(9, 3)});
    EXPECT_EQ(prompt(Ids::WINDOW_DAY_ACTIVITY), shows) << count;
  }
}

// A chest whose points are reached waits inside the daily window, where those points are won; the
// town's dot is for the quests done.
TEST_F(MenuPromptTest, TheDailyWindowShowsForAQuestDoneAndNotForAChestToOpen) {
  sheets.add(SheetDailyQuestLivenessData{.ID = 1, .Liveness = 30});
  sheets.add(SheetDailyQuestData{.ID = 1, .CounterTimes = 3});
  enter();
  // 40 points are past the chest's 30, and got id 0 leaves it unopened, so the false answer below
  // is not for want of a chest.
  server.push().UpdateDailyQuestLiveness(40);
  server.push().UpdateDailyQuestLivenessGotId(0);
  server.push().UpdateDailyQuestList({pair(1, 2)});
  EXPECT_FALSE(prompt(Ids::WINDOW_DAY_ACTIVITY));
  server.push().UpdateDailyQuestList({pair(1, 3)});
  EXPECT_TRUE(prompt(Ids::WINDOW_DAY_ACTIVITY));
}

TEST_F(MenuPromptTest, FreeGambles) {
  enter();
  struct Case {
    int moneyTimes, moneyCd, goldTimes, goldCd;
    bool shows;
  };
  // Read once, so that all cases share one reference time. The local hides the method of the same
  // name, hence this->.
  const int now = this->now();
  // A money draw needs both a try left and a cooldown that is over, and a cooldown ending exactly
  // now is over. For gold either one is enough: the fourth case has no tries, the fifth is still
  // cooling down, and both show.
  for (const Case& c : {Case{1, now, 0, now + 9, true},
                        {0, now, 0, now + 9, false},
                        {1, now + 1, 0, now + 9, false},
                        {0, now + 9, 0, now, true},
                        {0, now + 9, 1, now + 9, true}}) {
    player()->GambleFreeTimes = c.moneyTimes;
    player()->GambleFreeMoneyCDTime = c.moneyCd;
    player()->GambleFreeGoldTimes = c.goldTimes;
    player()->GambleFreeGoldCDTime = c.goldCd;
    EXPECT_EQ(prompt(Ids::WINDOW_GAMEBLEPARTNER), c.shows) << c.moneyTimes << c.goldTimes;
  }
}

TEST_F(MenuPromptTest, GuildApplicationsShowOnlyToItsOfficers) {
  enter();
  server.push().UpdateGuildApplyInfo(3);
  // Applications are waiting, but the player has no guild position yet.
  EXPECT_FALSE(prompt(Ids::WINDOW_GUILD_LAYER));
  for (const auto& [position, shows] : {std::pair{1, true}, {2, true}, {3, false}}) {
    server.push().UpdateGuildInfo(EntityId{0x55}, "Oaks", position);
    EXPECT_EQ(prompt(Ids::WINDOW_GUILD_LAYER), shows) << position;
    EXPECT_EQ(MenuPrompt::checkGuild(), shows);
  }
  // The loop ended on position 3, which hides the prompt anyway. Back at position 1, a false
  // answer can come only from the count of 0.
  server.push().UpdateGuildInfo(EntityId{0x55}, "Oaks", 1);
  server.push().UpdateGuildApplyInfo(0);
  EXPECT_FALSE(prompt(Ids::WINDOW_GUILD_LAYER));
}

TEST_F(MenuPromptTest, QuestsWithoutAnEndAreTasksAndThoseWithOneAreTimedEvents) {
  sheets.add<SheetQuestData>({{.ID = 1, .TargetNum = 2}, {.ID = 2, .TargetNum = 2}});
  enter();
  server.push().InitQuests({quest(1, 2, 0)});
  EXPECT_TRUE(prompt(Ids::WINDOW_TASK));
  EXPECT_FALSE(prompt(Ids::WINDOW_WONDERFUL));
  // Each push replaces the whole list. Quest 1 falls back to 1 of 2, while quest 2 is done and has
  // an end, so the prompt moves to the other window.
  server.push().InitQuests({quest(1, 1, 0), quest(2, 2, now() + 60)});
  EXPECT_FALSE(prompt(Ids::WINDOW_TASK));
  EXPECT_TRUE(prompt(Ids::WINDOW_WONDERFUL));
  server.push().InitQuests({quest(2, 1, now() + 60)});
  EXPECT_FALSE(prompt(Ids::WINDOW_WONDERFUL));
}

TEST_F(MenuPromptTest, AServerDailyQuestIsATimedEventOnceItsCountIsReached) {
  sheets.add(SheetDailyQuestData{.ID = 4, .OpenByBackground = 1, .CounterTimes = 5});
  enter();
  const auto opened = record<DailyQuestDB>([&](DailyQuestDB& q) {
    q.id = 4;
    q.startTime = now() - 10;
    q.endTime = now() + 100;
    q.targetNum = 5;
  });
  // The quest has to be opened with a running period as well as counted; its row alone says only
  // that the server opens it.
  server.push().UpdateDailyQuestByBackground({opened});
  server.push().UpdateDailyQuestList({pair(4, 4)});
  EXPECT_FALSE(prompt(Ids::WINDOW_WONDERFUL));
  // A count past the goal of 5 still shows here, unlike the ordinary daily quests, which need an
  // exact match.
  server.push().UpdateDailyQuestList({pair(4, 6)});
  EXPECT_TRUE(prompt(Ids::WINDOW_WONDERFUL));
}

TEST_F(MenuPromptTest, AGambleEventIsATimedEventWhileAFreeGoldDrawIsLeft) {
  enter();
  player()->GambleFreeGoldTimes = 1;
  EXPECT_FALSE(prompt(Ids::WINDOW_WONDERFUL));  // no event running
  // The period runs from 10 seconds ago to 100 seconds ahead, so the event is on while the free
  // draws change.
  server.push().UpdateGambleActivity(10, now() - 10, now() + 100, 0);
  EXPECT_TRUE(prompt(Ids::WINDOW_WONDERFUL));
  player()->GambleFreeGoldTimes = 0;
  EXPECT_FALSE(prompt(Ids::WINDOW_WONDERFUL));
}

/// Hero 1 takes items 11 to 16 in its slots; hero 2 is not owned, and its soul stone is item 20.
class HeroPromptTest : public MenuPromptTest {
 protected:
  // The base class's sheets exist by now, and enter() comes last so that hero 1 joins with all
  // rows in place.
  HeroPromptTest() {
    addHeroRows();
    sheets.add(SheetPartnerEquipmentInfoData{.RoleId = 1,
                                             .RoleQuality = 0,
                                             .Item1 = 11,
                                             .Item2 = 12,
                                             .Item3 = 13,
                                             .Item4 = 14,
                                             .Item5 = 15,
                                             .Item6 = 16});
    // Item 16 gets level 6, one above the hero's 5, and is the one that cannot be worn yet.
    for (int id = 11; id <= 16; ++id)
      sheets.add(SheetItemData{.ID = id, .Level = id == 16 ? 6 : 5});
    sheets.add<SheetItemData>({{.ID = 20}, {.ID = 30}});
    sheets.add(SheetItemComposeData{.ItemId = 15, .NeedItemId = 30, .NeedItemNum = 2});
    enter(newPlayer(), {Role::RoleDB(1, 1, 5, 0, 0)});
  }
};

TEST_F(HeroPromptTest, AnEmptySlotShowsForAnItemInTheBagOrOneToCompose) {
  EXPECT_FALSE(prompt(Ids::WINDOW_PARTNERLIST));
  hold(16, 1);  // above the hero's level
  EXPECT_FALSE(prompt(Ids::WINDOW_PARTNERLIST));
  // Two of item 30 compose item 15, which fits an empty slot; with one of them nothing can be
  // made.
  hold(30, 2);
  EXPECT_TRUE(prompt(Ids::WINDOW_PARTNERLIST));
  hold(30, 1);
  EXPECT_FALSE(prompt(Ids::WINDOW_PARTNERLIST));
  hold(11, 1);  // level equal to the hero's
  EXPECT_TRUE(prompt(Ids::WINDOW_PARTNERLIST));
}

TEST_F(HeroPromptTest, AHeroToSummon) {
  // One short of the 10 soul stones that hero 2 needs.
  hold(20, 9);
  EXPECT_FALSE(prompt(Ids::WINDOW_PARTNERLIST));
  hold(20, 10);
  EXPECT_TRUE(prompt(Ids::WINDOW_PARTNERLIST));
}

TEST_F(MenuPromptTest, AnEmptyLifeSlotWithAStoneForIt) {
  addHeroRows();
  sheets.add<SheetLifeData>({{.ID = 1, .EquipType = 1}, {.ID = 2, .EquipType = 2}});
  auto hero = Role::RoleDB(1, 1, 1, 0, 0);
  // The hero already wears a stone of equip type 1, so another of that type has no free slot,
  // while the type 2 stone pushed later has one.
  hero->LifeList = {LifeDB::create(1)};
  enter(newPlayer(), {hero});
  server.push().UpdateOneBagLife({LifeDB::create(1)}, 0);
  EXPECT_FALSE(prompt(Ids::WINDOW_LIFE));  // its slot is taken
  server.push().UpdateOneBagLife({LifeDB::create(2)}, 0);
  EXPECT_TRUE(prompt(Ids::WINDOW_LIFE));
}

}  // namespace
}  // namespace pelor::test
