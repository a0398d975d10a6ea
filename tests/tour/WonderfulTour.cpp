/*
 * Sets up the timed events with scripted data, opens their windows and takes a picture of each
 * state. The fixture registers the windows, fills the sheets, enters the game and then pushes
 * quests, progress, a discount and a banner, so the tours share one starting list and add what
 * they need before they open a window. A detail window is opened with one entry, which entryOf
 * finds in the player's activity list. Where a screen asks the server something, the tour takes
 * the request and answers it before the picture.
 */
#include "engine/controls/scroll/Scroller.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/GuildRechargePlayerDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/services/ServiceSettings.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/guild/GuildRechargeRank.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"
#include "ui/wonderful/WonderfulParticular.h"

namespace pelor::test {
namespace {

using namespace ui::wonderful;

/// The timed events: a recharge goal in two steps, the guild's recharge, a shop's discount and a
/// banner, as the sandbox runs them.
class WonderfulTour : public Tour {
 protected:
  // Sheet rows go in first, then the player enters, then the pushes arrive. Tours that add rows of
  // their own keep to this order: the row comes before the push that relies on it.
  WonderfulTour() {
    WindowTable::provide<WonderfulLayer>(WindowIds::WINDOW_WONDERFUL);
    WindowTable::provide<WonderfulPane>(WindowIds::WINDOW_WONDERFUL_PANE);
    WindowTable::provide<WonderfulParticular>(WindowIds::WINDOW_WONDERFUL_PARTICULAR);
    sheets.add<SheetActivityConfigData>({{.Type = 5,
                                          .Title = "Sale at the {0}",
                                          .Descr = "Prices at the {0}: {1} while the event lasts.",
                                          .ButtonLabel = "To the shop",
                                          .Icon = 5},
                                         {.Type = 16, .Title = "News", .Icon = 16}});
    // 501 and 502 share counter type 12 and group 1, which makes them two steps of one goal, at
    // 100 and at 300. 503 has a type and a group of its own, for the guild. The counts equal the
    // targets given to the quest records below.
    sheets.add<SheetDailyQuestData>({{.ID = 501,
                                      .OpenByBackground = 1,
                                      .CounterType = 12,
                                      .CounterGroup = 1,
                                      .CounterTimes = 100},
                                     {.ID = 502,
                                      .OpenByBackground = 1,
                                      .CounterType = 12,
                                      .CounterGroup = 1,
                                      .CounterTimes = 300},
                                     {.ID = 503,
                                      .OpenByBackground = 1,
                                      .CounterType = 29,
                                      .CounterGroup = 2,
                                      .CounterTimes = 300}});
    enter();
    RecordList<DailyQuestDB> quests;
    // The first tuple fixes the element type, so the rows after it can be bare braces.
    for (const auto& [id, target, name] : {std::tuple{501, 100, "Recharge 100 gold"},
                                           {502, 300, "Recharge 300 gold"},
                                           {503, 300, "Guild recharge"}}) {
      quests.push_back(record<DailyQuestDB>([&](auto& it) {
        // Begun a minute ago and ending in three days of 86400 seconds, so the quest is running
        // while the pictures are taken.
        it.id = id, it.startTime = now() - 60, it.endTime = now() + 86400 * 3;
        it.targetNum = target, it.questName = name, it.Title = name;
        // The doubled backslash leaves a backslash and an n in the text, not a line break.
        it.Describe = "Recharge in the event to earn its rewards.\\nEach step gives its own.";
        // The rewards follow from the target: 100 gives 50 of type 2 and 10000 of type 1, 300
        // gives 150 and 30000.
        it.res = {ResourceDB::create(2, target / 2), ResourceDB::create(1, target * 100)};
      }));
    }
    server.push().UpdateDailyQuestByBackground(quests);
    // 120 puts the first step past its target of 100, while 502 gets no progress push. The guild's
    // 150 of 300 below stands at half.
    server.push().UpdateDailyQuestItem(501, 120);
    server.push().UpdateDailyQuestItem(503, 150);
    server.push().UpdateDiscountActions({record<DiscountActionDB>([&](auto& it) {
      it.ActionId = Enums::DiscountAction_Money, it.Discount = 80, it.StartTime = now() - 60,
      it.ExpireTime = now() + 7200;
    })});
    server.push().UpdateBannerActivitysInfo(now() - 60, now() + 86400, "Festival of the harvest",
                                            "The town celebrates all week.");
  }

  // Returns the first entry of the activity list that the test accepts, or null if there is none.
  // The list mixes record types, so a test has to cast the entry and check the result before it
  // reads a field.
  Ref<Object> entryOf(auto test) const {
    for (const auto& entry : data()->activityList()) {
      if (test(entry)) return entry;
    }
    return nullptr;
  }
};

TEST_P(WonderfulTour, TimedEventList) {
  windows()->open(WindowIds::WINDOW_WONDERFUL);
  picture("wonderful-list");
}

TEST_P(WonderfulTour, TimedEventListWithTheFair) {
  sheets.add(SheetActivityConfigData{.Type = 19, .Title = "Trading draw", .Icon = 19});
  const auto fair = make<TradingGachaDB>();
  fair->StartTime = now() - 60;
  fair->EndTime = now() + 7200;
  fair->Title = "Traders' Fair";
  server.push().UpdateTradingGachaInfo(fair, {});
  windows()->open(WindowIds::WINDOW_WONDERFUL);
  settle();
  // Down to the fair, whose row comes after the others.
  for (const auto& list : findAll<Scroller>(stage.get())) {
    // Each scroller on the stage goes to its own end, which spares the tour from picking out the
    // one that holds the fair.
    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
  }
  picture("wonderful-list-fair");
}

// The limited gamble over, its results shown for a day: neither hot nor new, beside the arena's
// rank, which runs.
TEST_P(WonderfulTour, TimedEventListWithAFinishedGamble) {
  sheets.add<SheetActivityConfigData>({{.Type = 10, .Title = "Limited summons", .Icon = 10},
                                       {.Type = 7, .Title = "Arena rank", .Icon = 7}});
  // The first time lies 600 seconds back and the second a day ahead: between the two the gamble is
  // closed but still listed.
  server.push().UpdateLimitGambleInfo(static_cast<int>(now()) - 600,
                                      static_cast<int>(now()) + 86400, {}, {}, "Limited summons",
                                      "Rare heroes can be summoned for a short time.");
  server.push().UpdateArenaActivity(10, static_cast<int>(now()) - 60,
                                    static_cast<int>(now()) + 7200, {});
  windows()->open(WindowIds::WINDOW_WONDERFUL);
  picture("wonderful-list-gamble-over");
}

TEST_P(WonderfulTour, DiscountDetail) {
  // The cast serves as the type test, as it gives null for an entry of another kind.
  windows()->open(WindowIds::WINDOW_WONDERFUL_PANE, entryOf([](const Ref<Object>& entry) {
                    return refCast<WonderfulDiscountDB>(entry) != nullptr;
                  }));
  picture("wonderful-detail");
}

TEST_P(WonderfulTour, QuestGroup) {
  // One step is enough to open the whole goal: 501 brings the group that it shares with 502.
  windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, entryOf([](const Ref<Object>& entry) {
                    const auto quest = refCast<DailyQuestDB>(entry);
                    return quest && quest->id == 501;
                  }));
  picture("wonderful-group");
}

// The store-page quest once its page has opened and it is paid: its bar full, its button off.
TEST_P(WonderfulTour, AWordForTheTownDone) {
  sheets.add<SheetRewardData>({{.ID = 5201, .rewardType = 2, .RewardNum = 20}});
  sheets.add(SheetQuestData{.ID = 201,
                            .GroupId = 3,
                            .Shape = 5,
                            .TargetType = 9,
                            .TargetNum = 1,
                            .RewardId = 5201,
                            .Title = "A Word for the Town",
                            .Desc = "Tell the world about Brightwater on the game's store page."});
  // Accepted with 0 done of the sheet's 1, so the entry still has its button to tap.
  server.push().InitQuests({record<AcceptedQuestDB>(
      [&](auto& it) { it.QuestId = 201, it.TargetNum = 0, it.Time = now() + 86400; })});
  windows()->open(WindowIds::WINDOW_WONDERFUL_PANE, entryOf([](const Ref<Object>& entry) {
                    return refCast<AcceptedQuestDB>(entry) != nullptr;
                  }));
  settle();
  // The page's address has to be set before the tap on goTo, which opens the page.
  ServiceSettings::current() = ServiceSettings::from({{"STORE_PAGE", "https://store.example/p"}});
  tap(findAll<WonderfulItem>(frame).at(0)->goTo());
  server.take<request::ComleteQuest>().reply(0, {});
  settle();
  // The reward pane lies in the pop-up layer, so the search starts there and not in the frame,
  // where the item was found.
  tap(findAll<GameButton>(findAll<GetRewardPane>(Global::propUpSp()).at(0)).at(0));
  settle();
  // The settings are shared by the whole process, so they are cleared before another tour can see
  // this address.
  ServiceSettings::current() = {};
  picture("wonderful-word-done");
}

TEST_P(WonderfulTour, GuildRechargeRanking) {
  // entryOf hands back a plain object, so the quest found inside the test has to be cast once more
  // here.
  const auto quest = refCast<DailyQuestDB>(entryOf([](const Ref<Object>& entry) {
    const auto it = refCast<DailyQuestDB>(entry);
    return it && it->id == 503;
  }));
  windows()->popUp(make<GuildRechargeRank>(quest));
  RecordList<GuildRechargePlayerDB> members;
  for (const auto& [name, value, position] :
       {std::tuple{"Rowan", 150, 1}, {"Wenna", 100, 4}, {"Aldren", 60, 2}, {"Briony", 30, 4}}) {
    // The size is read before the new record is added, so the ids are the player's own plus 10,
    // 11, 12 and 13: distinct from each other and from the player's.
    members.push_back(record<GuildRechargePlayerDB>([&](auto& it) {
      // Members of the player's guild, on the player's server.
      it.Id = EntityId(player()->entityId.value() + members.size() + 10), it.Name = name;
      it.Level = 30;
      it.RechargeValue = value, it.Position = position;
    }));
  }
  // Wenna, second with 100, becomes the player, so the ranking holds the player's own row. This
  // has to follow the loop, which gives each member an offset id.
  members[1]->Id = player()->entityId;
  server.take<request::GuildRequsetDailyQuestRank>().reply(0, members);
  picture("wonderful-guild-ranking");
}

}  // namespace

// Each tour runs twice, once with 450 and once with 600 as its parameter.
INSTANTIATE_TEST_SUITE_P(Screens, WonderfulTour, testing::Values(450, 600));

}  // namespace pelor::test
