#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/runtime/LocalTime.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/DiscountShopInfoDB.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Events.h"

namespace pelor::sandbox {
namespace {

// The player's list of timed events keeps the order in which they are told, so they are told in one
// order at every entry: at the first entry of the week, as the calendar opens the festival of
// bargains and offers the run's quests, after a reconnection and after a restart of the sandbox.
// Each entry is what the client hears that feeds the list; two pushes of one entry in a row place
// it as one does.
TEST_F(SampleWorldTest, TheTimedEventsAreToldInOneOrderAtEveryEntry) {
  struct Veteran : SandboxClient {
    Veteran() {
      world.movesByItself = true;
      visit->character = world.find(World::veteranServer, "veteran");
      visit->serverId = World::veteranServer;
      serveSession(*visit);
      serveQuests(*visit);
#define PELOR_NOTE(push, entry) rpc->handle_##push(owner, [this] { note(entry); })
      PELOR_NOTE(UpdateGamblePro, "summons promotion");
      PELOR_NOTE(UpdateLimitGambleInfo, "limited summons");
      PELOR_NOTE(UpdateTradingGachaInfo, "trading draw");
      PELOR_NOTE(UpdateTurntableInfo, "prize wheel");
      PELOR_NOTE(UpdateBoxGachaInfo, "treasure boxes");
      PELOR_NOTE(UpdateGambleActivity, "count of summons");
      PELOR_NOTE(UpdateActivityBackInfo, "homecoming");
      PELOR_NOTE(UpdateLinkUrlInfo, "link");
      PELOR_NOTE(UpdateBannerActivitysInfo, "banner");
      PELOR_NOTE(UpdateArenaActivity, "arena rank");
      PELOR_NOTE(UpdateVipRechargeInfo, "vip recharge");
      PELOR_NOTE(UpdateMultipleVipExpInfo, "vip experience");
      PELOR_NOTE(UpdateInvestInfo, "investment");
      PELOR_NOTE(UpdateDiscountActions, "discounts");
      PELOR_NOTE(UpdateDailyQuestByBackground, "daily quests");
      PELOR_NOTE(InitQuests, "quests");
      PELOR_NOTE(UpdateQuest, "quests");
      PELOR_NOTE(BackgroundQuestStatesUpdated, "quests");
      PELOR_NOTE(UpdateDiscountShopInfo, "festival");
      PELOR_NOTE(ClearDiscountShopInfo, "festival over");
#undef PELOR_NOTE
      rpc->handle_UpdateWeekMonthGiftInfo(owner,
                                          [this](int type) { note(fmt::format("gift {}", type)); });
    }
    void note(std::string entry) {
      if (told.empty() || told.back() != entry) told.push_back(std::move(entry));
    }
    std::vector<std::string> enter() {
      told.clear();
      rpc->ReqestEnterGame(World::veteranServer, 0);
      flush();
      return told;
    }
    std::vector<std::string> told;
  };
  Veteran veteran;
  const auto atFirst = veteran.enter();
  ASSERT_TRUE(veteran.world.timedEvents);
  EXPECT_THAT(atFirst, testing::IsSupersetOf({"festival", "quests", "treasure boxes", "homecoming",
                                              "banner", "prize wheel", "investment"}));
  EXPECT_EQ(veteran.enter(), atFirst) << "after a reconnection";
  Veteran restarted;
  decodeWorld(encodeWorld(veteran.world, {}), restarted.world);
  restarted.visit->character = restarted.world.find(World::veteranServer, "veteran");
  EXPECT_EQ(restarted.enter(), atFirst) << "after a restart";
}

// The harvest festival's banner, which the events list opens without a button, says what the
// festival gives and who in town hands out its basket, and where she stands, where "Come and see!"
// sent the player to nothing in sight.
TEST_F(SampleWorldTest, TheHarvestBannerNamesTheTownspersonWhoHandsOutTheBasketAndHerQuarter) {
  // The figure of the town who hands out the basket.
  constexpr int basketNpc = 6;
  SandboxClient client;
  const int now = client.world.now();
  renewTimedEvents(client.world, now - 60, now + 7 * 86400);
  ASSERT_TRUE(client.world.timedEvents && client.world.timedEvents->banner);
  const std::string content = client.world.timedEvents->banner->content;
  EXPECT_THAT(content, testing::Not(testing::HasSubstr("Come and see")));
  int figures = 0;
  for (const auto& npc : SheetNPCData::getDatas()) {
    if (npc->Type != basketNpc) continue;
    ++figures;
    EXPECT_THAT(content, testing::HasSubstr(npc->Name));
    const auto quarter = SheetSceneData::findByPK(npc->SceneId);
    ASSERT_TRUE(quarter);
    EXPECT_THAT(content, testing::HasSubstr(quarter->Name));
  }
  EXPECT_EQ(figures, 1);
}

// The gold back's pane and its group's note say when the gold comes back: as the calendar day that
// counts the gold recharged turns, not the play day of the other groups, whose "today" ends at
// 04:00; the note said that the gold bought "today" came back "tomorrow", beside the hunters'
// "today" of the play day. Both say what comes and where, as the sandbox sends it: a gift pack in a
// mail, claimed there; the pane's words spoke of a gift pack among the player's rewards, which no
// window lists, beside the note's mail.
TEST_F(SampleWorldTest, TheGoldBacksWordsNameTheHourAtWhichItsDayTurns) {
  constexpr int goldBack = 2;
  SandboxClient client;
  const LocalTime turn = LocalTime::fromMillis(calendarDayStartMillis(client.world, 1));
  const std::string hour = fmt::format("{:02}:{:02}", turn.hour, turn.minute);
  const auto group = SheetActivityGroupData::findByPK(goldBack);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Type, 7);
  EXPECT_THAT(group->Desc, testing::Not(testing::HasSubstr("today")));
  for (const std::string& words : {Lang::RechargeReturn_Desc(), group->Desc}) {
    EXPECT_THAT(words, testing::HasSubstr(hour));
    EXPECT_THAT(words, testing::HasSubstr("gift pack"));
    EXPECT_THAT(words, testing::HasSubstr("mail"));
    EXPECT_THAT(words, testing::HasSubstr("claim"));
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("rewards")));
  }
}

// Every VIP level of the sample's VIP sheet, up to its last, has a daily purse in the Patronage
// group, each more than the one below: a VIP of any level can claim.
TEST_F(SampleWorldTest, EveryVipLevelClaimsItsDailyPurse) {
  constexpr int patronage = 11;
  SandboxClient client;
  serveActivities(*client.visit);
  int last = 0;
  for (const auto& row : SheetVipLevelData::getDatas()) last = std::max(last, row->Level);
  EXPECT_EQ(last, 15);
  int before = 0;
  for (int level = 1; level <= last; ++level) {
    client.visit->character =
        client.world.create(World::newServer, fmt::format("vip{}", level), "Vip", 0);
    client.player().VipLevel = level;
    const int silver = client.player().Money.value();
    int answer = 99;
    client.rpc->GetActivityExpireGroupReward(patronage).callback(
        client.owner, [&](int result) { answer = result; });
    client.flush();
    EXPECT_EQ(answer, 0) << "VIP " << level;
    const int purse = client.player().Money.value() - silver;
    EXPECT_GT(purse, before) << "VIP " << level;
    before = purse;
  }
}

// The VIP window fills its bar with the experience against the next level's need, and names the
// rest as what is missing: the two agree only if the veteran's experience lies within its level.
TEST_F(SampleWorldTest, TheVeteransVipExperienceLiesBetweenItsLevelAndTheNext) {
  const auto& veteran = *world.find(World::veteranServer, "veteran")->player;
  const auto level = SheetVipLevelData::findByPK(veteran.VipLevel);
  const auto next = SheetVipLevelData::findByPK(veteran.VipLevel + 1);
  ASSERT_TRUE(level && next);
  EXPECT_GE(veteran.VipExp, level->RechargeAmount);
  EXPECT_LT(veteran.VipExp, next->RechargeAmount);
}

}  // namespace
}  // namespace pelor::sandbox
