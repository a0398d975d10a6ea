/*
 * Drives the timed-event list, the group list and the detail panes from server pushes to claims,
 * rankings and store pages. A test pushes records, opens a window, finds its rows or items in the
 * frame, taps them and answers the queued requests by hand. The fixture's sheet rows decide which
 * quests share a group, and the clock is moved by the test, so periods and deadlines are exact.
 * Seen marks, pending claims and the scroll position are checked across windows that are built
 * again, so a reference found earlier may belong to a window already left. Service settings are
 * global and are reset by the tests that change them.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/GuildRechargePlayerDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/guild/GuildRechargeRank.h"
#include "ui/toolkit/guild/GuildRechergeRankCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulDesc.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"
#include "ui/wonderful/WonderfulParticular.h"

namespace pelor::test {
namespace {

using namespace ui::wonderful;
using testing::ElementsAre;
using testing::IsEmpty;

// Two counter types used in the quest sheet below. The first is shared by quests 1 and 2, and the
// second is the one whose item has a ranking button.
constexpr int recharge = 12;
constexpr int guildRecharge = 29;

/// Stands in for a window that a row leads to, to see what it is opened with.
class Destination : public GameWindows {
 public:
  // Static because the window table makes the instance. An absent value is what the VIP test looks
  // for, so the fixture's constructor resets it.
  static inline Value shownWith;
  void setData(Value data) override { shownWith = data; }
};

// Holds the sheets, builders and finders for the tests below. Each test gets a new fixture, but
// statics such as the service settings carry over unless they are reset.
class TimedEvents : public testing::Test, public TestUi {
 protected:
  TimedEvents() {
    WindowTable::provide<WonderfulLayer>(WindowIds::WINDOW_WONDERFUL);
    WindowTable::provide<WonderfulPane>(WindowIds::WINDOW_WONDERFUL_PANE);
    WindowTable::provide<WonderfulParticular>(WindowIds::WINDOW_WONDERFUL_PARTICULAR);
    WindowTable::provide<Destination>(WindowIds::WINDOW_VIPREWARDLAYER);
    Destination::shownWith = {};
    // The sale text uses {1} before {0} and the power text only {0}, so the description has to
    // fill placeholders by number and not by the order in which they stand.
    sheets.add<SheetActivityConfigData>(
        {{.Type = 5, .Title = "Sale at the {0}", .Descr = "All is {1} at the {0}."},
         {.Type = 8, .Title = "Double power", .Descr = "Power counts x{0}."},
         {.Type = 22, .Title = "VIP reward", .Icon = 22}});
    // Quests 1, 2 and 3 are in group 1, though 3 has another counter type; quest 4 is alone in
    // group 2. Rows go by group, while the seen marks go by counter type within it, and this
    // layout tells the two apart.
    sheets.add<SheetDailyQuestData>(
        {{.ID = 1, .CounterType = recharge, .CounterGroup = 1, .CounterTimes = 100},
         {.ID = 2, .CounterType = recharge, .CounterGroup = 1, .CounterTimes = 300},
         {.ID = 3, .CounterType = 13, .CounterGroup = 1, .CounterTimes = 1},
         {.ID = 4, .CounterType = guildRecharge, .CounterGroup = 2, .CounterTimes = 300}});
    enter();
  }

  // The target is given by the caller and may differ from the sheet's CounterTimes: quest(3, 0)
  // has a target of 0 where the sheet says 1. The description holds a backslash and an n as two
  // characters, not a line break.
  Ref<DailyQuestDB> quest(int id, int target) {
    return record<DailyQuestDB>([&](auto& it) {
      it.id = id;
      it.startTime = now() - 10;
      it.endTime = now() + 3600;
      it.targetNum = target;
      it.questName = "Step " + std::to_string(id);
      it.Title = "Recharge event";
      it.Describe = "First line\\nsecond line";
      it.res = {ResourceDB::create(1, 500)};
    });
  }

  void pushQuests(const RecordList<DailyQuestDB>& quests) {
    server.push().UpdateDailyQuestByBackground(quests);
  }

  // Pushes a single running discount. A later push is expected to take the place of the earlier
  // one, as the tests read the new action at index 0 again.
  void pushDiscount(int action, int discount) {
    server.push().UpdateDiscountActions({record<DiscountActionDB>([&](auto& it) {
      it.ActionId = action, it.Discount = discount, it.StartTime = now() - 5,
      it.ExpireTime = now() + 600;
    })});
  }

  // Settles after opening, so that rows() and items() find the finished window.
  void open(int id, Value argument = {}) {
    windows()->open(id, std::move(argument));
    settle();
  }

  // Searches the frame at each call. Results kept from before another window was opened can be
  // stale, so most checks call it anew.
  std::vector<Ref<WonderfulCell>> rows() const { return findAll<WonderfulCell>(frame); }
  std::vector<Ref<WonderfulItem>> items() const { return findAll<WonderfulItem>(frame); }
};

TEST_F(TimedEvents, OneRowForEachCounterGroupIsNewUntilOneTapMarksTheWholeGroup) {
  // Three quests in one group and one discount make four entries but two rows.
  pushQuests({quest(1, 100), quest(2, 300), quest(3, 1)});
  pushDiscount(6, 80);
  ASSERT_TRUE(Global::activityMgr()->isWonderful());
  open(WindowIds::WINDOW_WONDERFUL);

  ASSERT_EQ(rows().size(), 2U);
  const auto questRow = rows()[0];
  // The group's row carries the first entry of the group, so this one's corner is the one shown
  // for all three quests.
  EXPECT_EQ(Ref<Object>(questRow->data().object()), data()->activityList()[0]);
  EXPECT_EQ(questRow->corner(), "activity/new");
  EXPECT_EQ(rows()[1]->corner(), "activity/new");

  tap(questRow);
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL_PANE));
  // The quest of the same group but another counter type stays unseen.
  EXPECT_TRUE(Setting::getActivityNew(WonderfulCell::getNewkey(data()->activityList()[1])));
  // The stored value is true for an entry already seen, so false here means that quest 3 still
  // counts as new.
  EXPECT_FALSE(Setting::getActivityNew(WonderfulCell::getNewkey(data()->activityList()[2])));

  open(WindowIds::WINDOW_WONDERFUL);
  // The corner is gone although quest 3 is unseen, because the row goes by its first entry.
  EXPECT_EQ(rows()[0]->corner(), "");
  EXPECT_EQ(rows()[1]->corner(), "activity/new");
  // Kept before the tap, which leaves the list, so that the entry's key can still be worked out
  // afterwards.
  const Ref<Object> discount(rows()[1]->data().object());
  tap(rows()[1]);
  EXPECT_TRUE(Setting::getActivityNew(WonderfulCell::getNewkey(discount)));
}

TEST_F(TimedEvents, ACompleteQuestShowsItsCornerAndTheVipEventOpensItsOwnWindowBare) {
  pushQuests({quest(1, 100)});
  // A count of 100 out of 100 completes the quest, and the complete corner takes the place of the
  // new one though the row was not tapped.
  server.push().UpdateDailyQuestItem(1, 100);
  server.push().UpdateVipRechargeInfo(now() - 5, now() + 600, {});
  open(WindowIds::WINDOW_WONDERFUL);
  ASSERT_EQ(rows().size(), 2U);
  EXPECT_EQ(rows()[0]->corner(), "activity/complete");

  tap(rows()[1]);
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_VIPREWARDLAYER));
  // The row passes no argument at all to this window, unlike the rows that hand over their entry.
  EXPECT_TRUE(Destination::shownWith.isAbsent());
}

TEST_F(TimedEvents, DiscountDescriptionsFillPercentagesAndFactors) {
  // A value of 80 means 80 percent of the price, so the text shows the difference from 100 as
  // -20%.
  pushDiscount(6, 80);
  open(WindowIds::WINDOW_WONDERFUL_PANE, data()->activityList()[0]);
  ASSERT_EQ(items().size(), 1U);
  EXPECT_THAT(items()[0]->description()->text(), testing::HasSubstr("-20%"));

  // Here the value is a factor in hundredths: 150 becomes 1.5, with no trailing zero.
  pushDiscount(10, 150);
  open(WindowIds::WINDOW_WONDERFUL_PANE, data()->activityList()[0]);
  EXPECT_EQ(items()[0]->description()->text(), "Power counts x1.5.");

  const auto text = make<WonderfulDesc>();
  // The characters are a, backslash, n, b and two backslashes. Only the backslash followed by n
  // becomes a line break tag; the pair at the end stays as it is.
  text->setDescription("a\\nb\\\\");
  EXPECT_EQ(text->text(), "a<br>b\\\\");
}

TEST_F(TimedEvents, TheGroupListShowsEveryQuestOfTheGroupWithItsProgressAndClaimsOnce) {
  // Quest 4 is pushed as well but belongs to the other group, so the window must show three items
  // and not four.
  pushQuests({quest(1, 100), quest(2, 300), quest(3, 0), quest(4, 300)});
  // The count goes past the target, and the text shows it uncapped as "120 / 100".
  server.push().UpdateDailyQuestItem(1, 120);
  open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data()->activityList()[0]);

  ASSERT_EQ(items().size(), 3U);
  const auto first = items()[0];
  EXPECT_EQ(first->progress()->text(), "120 / 100");
  EXPECT_TRUE(first->claim() && !first->goTo());
  EXPECT_EQ(items()[1]->progress()->text(), "0 / 300");
  EXPECT_DOUBLE_EQ(items()[1]->progressFraction(), 0);
  EXPECT_TRUE(items()[1]->goTo()->isEnabled());
  // A target of 0 is reached, without a division.
  EXPECT_DOUBLE_EQ(items()[2]->progressFraction(), 1);

  tap(first->claim());
  // The second tap comes before the reply, and the single request in the queue shows that it was
  // swallowed.
  tap(first->claim());
  auto claim = server.take<request::GetDailyQuestReward>();
  EXPECT_EQ(claim.questId, 1);
  EXPECT_THAT(server.requests(), IsEmpty());
  claim.reply(0, {ResourceDB::create(1, 500)});
  settle();
  EXPECT_FALSE(first->claim());
  ASSERT_EQ(findAll<GetRewardPane>(Global::propUpSp()).size(), 1U);
  // The claimed quest stays in the list while its rewards are on show. It leaves once they are
  // closed with OK, which takes the list from four entries to three.
  ASSERT_EQ(data()->activityList().size(), 4U);
  tap("OK");
  settle();
  EXPECT_EQ(data()->activityList().size(), 3U);
}

TEST_F(TimedEvents, AClaimsLineReadsInOneSizeThoughALongNameShrinksIt) {
  // The fixed start "For " is also how the label is picked out of the reward pane further down, so
  // the two have to change together.
  sheets.setText("Activity_FinishAndGet", "For {0} you receive:");
  auto longOne = quest(1, 100);
  // Long enough that the line does not fit at its normal size, which the last check confirms.
  longOne->questName = "The Great Recharge of the Oldest Houses of the Vale";
  pushQuests({longOne});
  server.push().UpdateDailyQuestItem(1, 120);
  open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data()->activityList()[0]);
  ASSERT_FALSE(items().empty());
  tap(items()[0]->claim());
  server.take<request::GetDailyQuestReward>().reply(0, {ResourceDB::create(1, 500)});
  settle();
  // Collects the distinct font sizes of the line's runs. If only the name were shrunk and the
  // words around it were not, the set would hold two.
  std::set<double> sizes;
  for (const auto& label : findAll<GameLabel>(findAll<GetRewardPane>(Global::propUpSp()).at(0))) {
    if (!label->text().starts_with("For ")) continue;
    for (const auto& run : label->textField().layout().text().runs()) sizes.insert(run.format.size);
  }
  ASSERT_EQ(sizes.size(), 1u);
  // Without this a line that had not shrunk at all would pass the check for a single size.
  EXPECT_LT(*sizes.begin(), 14);
}

TEST_F(TimedEvents, ARefusedClaimGivesTheButtonBack) {
  pushQuests({quest(1, 100)});
  server.push().UpdateDailyQuestItem(1, 100);
  open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data()->activityList()[0]);
  const auto item = items().at(0);
  tap(item->claim());
  EXPECT_FALSE(item->claim()->isEnabled());
  // A code other than 0 with no rewards is a refusal: the claim is given back and no reward pane
  // appears.
  server.take<request::GetDailyQuestReward>().reply(3, {});
  settle();
  EXPECT_TRUE(item->claim()->isEnabled());
  EXPECT_TRUE(findAll<GetRewardPane>(Global::propUpSp()).empty());
}

TEST_F(TimedEvents, AClaimOutlivesItsWindowUntilAnyAnswerOrTheLostConnection) {
  pushQuests({quest(1, 100)});
  server.push().UpdateDailyQuestItem(1, 100);
  // Goes through the list first, so that the group window is built anew, and returns the claim of
  // the new item. The state of a pending claim therefore can't come from the old button.
  const auto reopen = [&] {
    open(WindowIds::WINDOW_WONDERFUL);
    open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data()->activityList()[0]);
    return items().at(0)->claim();
  };
  tap(reopen());
  auto claim = server.take<request::GetDailyQuestReward>();

  // Built again while the claim is on its way: the claim is disabled, and a tap sends nothing.
  auto again = reopen();
  EXPECT_FALSE(again->isEnabled());
  tap(again);
  EXPECT_THAT(server.requests(), IsEmpty());

  // Even a refusal ends the pending state, so the button built next is enabled.
  claim.reply(3, {});
  settle();
  again = reopen();
  EXPECT_TRUE(again->isEnabled());
  // Sends a second claim that stays unanswered. The rebuilt button is disabled until the
  // connection closes, since no answer can come after that.
  tap(again);
  server.flush();
  EXPECT_FALSE(reopen()->isEnabled());
  server.close();
  EXPECT_TRUE(reopen()->isEnabled());
}

TEST_F(TimedEvents, TheGuildRankingNeedsAGuildAndRanksInTheServersOrder) {
  pushQuests({quest(4, 300)});
  open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data()->activityList()[0]);
  const auto item = items().at(0);
  ASSERT_TRUE(item->rankButton());
  // The player has no guild yet, so the tap ends in a message, with neither a ranking pane nor a
  // request.
  tap(item->rankButton());
  EXPECT_TRUE(shows("Join a guild first."));
  EXPECT_TRUE(findAll<GuildRechargeRank>(Global::propUpSp()).empty());
  EXPECT_THAT(server.requests(), IsEmpty());

  // The same button is tapped again without reopening the window, so the guild is looked up at the
  // tap.
  player()->GuildId = EntityId(77);
  tap(item->rankButton());
  auto ask = server.take<request::GuildRequsetDailyQuestRank>();
  EXPECT_EQ(ask.questId, 4);
  RecordList<GuildRechargePlayerDB> members;
  // Measured against the target of 300, the values give 50% for 150 and 33.33% for 100. The two
  // equal values have to keep the order sent and take places two and three.
  for (const int value : {150, 100, 100, 20}) {
    members.push_back(record<GuildRechargePlayerDB>([&](auto& it) {
      // The callback runs before the record is added, so size() + 1 numbers the members from 1 to
      // 4.
      it.Id = EntityId(members.size() + 1);
      it.Name = "Member " + std::to_string(members.size() + 1);
      it.RechargeValue = value;
      // Only the first record has a fitting position and the rest say 9. The third cell still
      // shows the picture for rank 3, so the rank comes from the order and not from this field.
      it.Position = members.empty() ? 1 : 9;
    }));
  }
  // Makes the third member the player, whose name is then green while the others' names are white.
  // It is set before the reply, from which the cells are built.
  player()->entityId = EntityId(3);
  // A slot that the reply lost is left out of the ranking.
  members.insert(members.begin() + 1, nullptr);
  ask.reply(0, members);
  settle();
  const auto cells = findAll<GuildRechergeRankCell>(Global::propUpSp());
  // Five slots with one null give four cells, and the places after the gap move up by one. The
  // first three have pictures, the fourth digits.
  ASSERT_EQ(cells.size(), 4U);
  EXPECT_EQ(cells[0]->badge()->picture(), "images/rank_1");
  EXPECT_EQ(cells[2]->badge()->picture(), "images/rank_3");
  EXPECT_TRUE(cells[3]->badge()->digits());
  EXPECT_EQ(cells[0]->share()->value(), "50%");
  EXPECT_EQ(cells[1]->share()->value(), "33.33%");
  EXPECT_EQ(cells[2]->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_EQ(cells[1]->name()->color(), AssetsPack::LABEL_WHITE);
}

TEST_F(TimedEvents, ARefusedRankingShowsTheEmptyFrame) {
  // The pane is made directly and not through the button, so no guild is needed here. It asks for
  // the ranking by itself once it is shown.
  const auto rank = make<GuildRechargeRank>(quest(4, 300));
  windows()->popUp(rank);
  settle();
  server.take<request::GuildRequsetDailyQuestRank>().reply(1, {});
  settle();
  EXPECT_EQ(rank->list()->dataProvider().length(), 0);
}

TEST_F(TimedEvents, SharesHaveAtMostTwoDecimals) {
  // One third is cut to two decimals and two thirds is rounded up to 66.67%, while 12.5% and 100%
  // carry no padding zeros. A share may pass 100%, as 450 of 300 does, and a target of 0 gives 0%
  // instead of a division.
  for (const auto& [value, target, share] : {std::tuple{1, 3, "33.33%"},
                                             {1, 8, "12.5%"},
                                             {3, 3, "100%"},
                                             {450, 300, "150%"},
                                             {5, 0, "0%"},
                                             {2, 3, "66.67%"}}) {
    EXPECT_EQ(rechargeShare(value, target), share) << value << "/" << target;
  }
}

TEST_F(TimedEvents, TimedQuestsOfferTheirClaimOnlyBeforeTheirDeadline) {
  sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 1, .RewardNum = 500}});
  // Quests 51 and 52 have the same target type and are both complete, one for each side of the
  // deadline. Quest 53 has the type that opens the store page.
  for (const auto& [id, type] : {std::pair{51, 2}, {52, 2}, {53, 9}}) {
    sheets.add(SheetQuestData{.ID = id,
                              .GroupId = 5,
                              .Shape = 1,
                              .TargetType = type,
                              .TargetNum = 3,
                              .RewardId = 900,
                              .Title = "Timed",
                              .Desc = "Do it."});
  }
  // The time is an absolute second here, so callers add now() themselves.
  const auto accepted = [&](int id, int progress, int time) {
    return record<AcceptedQuestDB>(
        [&](auto& it) { it.QuestId = id, it.TargetNum = progress, it.Time = time; });
  };
  server.push().InitQuests(
      {accepted(51, 3, now() + 100), accepted(52, 3, now() + 100), accepted(53, 0, now() + 100)});
  const auto entries = data()->activityList();
  ASSERT_EQ(entries.size(), 3U);
  // The cast is used without a null check because only accepted quests were pushed. It searches
  // the copy of the list taken before the clock moves, so quest 52 can still be opened after its
  // deadline.
  const auto entry = [&](int id) {
    for (const auto& it : entries) {
      if (refCast<AcceptedQuestDB>(it)->QuestId == id) return it;
    }
    return Ref<Object>();
  };
  open(WindowIds::WINDOW_WONDERFUL_PANE, entry(51));
  EXPECT_TRUE(items().at(0)->claim());
  // One second past the deadline of 100. Quest 52 has its 3 of 3, yet it now shows a disabled
  // go-to and no claim.
  advance(101);
  open(WindowIds::WINDOW_WONDERFUL_PANE, entry(52));
  ASSERT_TRUE(items().at(0)->goTo());
  EXPECT_FALSE(items().at(0)->goTo()->isEnabled());

  ServiceSettings::current() = ServiceSettings::from({{"STORE_PAGE", "https://store.example/p"}});
  // The deadlines pushed earlier have passed, so quest 53 is sent again with a new one.
  server.push().InitQuests({accepted(53, 0, now() + 100)});
  open(WindowIds::WINDOW_WONDERFUL_PANE, data()->activityList().at(0));
  // The server sends the quest anew, as a record of its own: it is still held.
  server.push().UpdateQuest(accepted(53, 0, now() + 100));
  settle();
  // The item was built from the older record. The tap still has to find the quest by its id, open
  // the page and send the request, all with a progress of 0.
  tap(items().at(0)->goTo());
  EXPECT_EQ(server.take<request::ComleteQuest>().questId, 53);
  EXPECT_THAT(runtime.application().openedAddresses, ElementsAre("https://store.example/p"));
  ServiceSettings::current() = {};
}

// The store-page quest pays for its page opened: without a page to open nothing is sent and the
// player hears why; once paid, its body shows it done and its button stays off, and a browser that
// never comes is told of too.
TEST_F(TimedEvents, TheStorePageQuestIsPaidOnlyAsItsPageOpensAndThenShowsItselfDone) {
  sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 2, .RewardNum = 20}});
  // A single step is needed, so the bar reads "0 / 1" before and "1 / 1" after the quest is paid.
  sheets.add(SheetQuestData{
      .ID = 201, .GroupId = 3, .Shape = 5, .TargetType = 9, .TargetNum = 1, .RewardId = 900});
  const auto word = record<AcceptedQuestDB>(
      [&](auto& it) { it.QuestId = 201, it.TargetNum = 0, it.Time = now() + 3600; });
  server.push().InitQuests({word});
  open(WindowIds::WINDOW_WONDERFUL_PANE, data()->activityList().at(0));
  const auto item = items().at(0);
  ASSERT_TRUE(item->goTo());
  EXPECT_EQ(item->progress()->text(), "0 / 1");

  // No store page is set at this point, so there is nothing to open: the message comes, the
  // request is held back and the button stays enabled.
  tap(item->goTo());
  settle();
  EXPECT_TRUE(shows("No web browser could be opened for this page."));
  EXPECT_THAT(server.requests(), IsEmpty()) << "no page, no pay";
  EXPECT_TRUE(item->goTo()->isEnabled());

  ServiceSettings::current() = ServiceSettings::from({{"STORE_PAGE", "https://store.example/p"}});
  tap(item->goTo());
  EXPECT_FALSE(item->goTo()->isEnabled()) << "while the claim is asked";
  // The page has been opened by now, though the server refuses the reward. The button comes back
  // and the quest can be tried again.
  server.take<request::ComleteQuest>().reply(3, {});
  settle();
  EXPECT_TRUE(item->goTo()->isEnabled()) << "a refusal gives it back";

  // Lets the first message go away; if it were still up, the later checks for the same text would
  // prove nothing.
  advance(5);
  ASSERT_FALSE(shows("No web browser could be opened for this page."));
  // The desktop's opener gives up after the rewards have come up: its word waits for them to
  // close rather than lie over what they give.
  runtime.application().hasBrowser = false;
  // The failure is reported a second after the tap, and the clock is moved by two seconds below,
  // so it arrives while the rewards are still open.
  runtime.application().reportsAfterMillis = 1000;
  tap(item->goTo());
  server.take<request::ComleteQuest>().reply(0, {});
  settle();
  ASSERT_FALSE(findAll<GetRewardPane>(Global::propUpSp()).empty());
  advance(2);
  // Two entries, one for the refused try and one for the accepted try; the tap made without a
  // store page added none.
  EXPECT_THAT(runtime.application().openedAddresses,
              ElementsAre("https://store.example/p", "https://store.example/p"));
  EXPECT_FALSE(shows("No web browser could be opened for this page.")) << "over the rewards";
  tap(Lang::OK());
  settle();
  EXPECT_TRUE(findAll<GetRewardPane>(Global::propUpSp()).empty());
  EXPECT_TRUE(shows("No web browser could be opened for this page."));
  // The item kept from the start is updated in place, as the window has not been opened again.
  EXPECT_EQ(item->progress()->text(), "1 / 1");
  EXPECT_EQ(item->progressFraction(), 1);
  EXPECT_FALSE(item->goTo()->isEnabled());
  // A tap on the finished quest's button sends no further request.
  tap(item->goTo());
  EXPECT_THAT(server.requests(), IsEmpty());
  ServiceSettings::current() = {};
  runtime.application().hasBrowser = true;
  runtime.application().reportsAfterMillis = 0;
}

// The list is built anew on the way back from a row's window, and stands where the player left
// it; an opening of its own, from the town (even after a row's window that ended there) or after
// another entry into the game, starts at its top.
TEST_F(TimedEvents, BackFromARowsWindowTheListStandsWhereItWasLeft) {
  // Kept as a function because the entries have to be pushed a second time after the managers are
  // renewed.
  const auto pushEntries = [&] {
    RecordList<DiscountActionDB> actions;
    // Six discounts, together with two quests from different groups, make the list long enough to
    // scroll beyond 300, which leaveAt300 asserts.
    for (const int action : {5, 6, 7, 8, 9, 10}) {
      actions.push_back(record<DiscountActionDB>([&](auto& it) {
        it.ActionId = action, it.Discount = 80, it.StartTime = now() - 5,
        it.ExpireTime = now() + 600;
      }));
    }
    server.push().UpdateDiscountActions(actions);
    pushQuests({quest(1, 100), quest(4, 300)});
  };
  // Looked up at each use, since the list window is built anew on every return.
  const auto list = [&] { return findAll<WonderfulLayer>(frame).at(0)->list(); };
  // Scrolls the list 300 units down and taps a row that shows whole there.
  const auto leaveAt300 = [&] {
    // An assertion that fails in here leaves only this function, and the test itself goes on.
    ASSERT_GT(list()->maxVerticalScrollPosition(), 300);
    list()->setVerticalScrollPosition(300);
    settle();
    Ref<WonderfulCell> inView;
    for (const auto& row : rows()) {
      // The row must start at 300 or below and end by 637. If several fit, the last one found is
      // tapped.
      if (row->y() >= 300 && row->y() + WonderfulCell::Height <= 300 + 337) inView = row;
    }
    ASSERT_TRUE(inView);
    tap(inView);
    ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL_PANE));
  };
  pushEntries();
  open(WindowIds::WINDOW_WONDERFUL);
  leaveAt300();
  // Closing the pane with its own button leads back to the list, which is the one way here that
  // keeps the position.
  tap(findAll<WonderfulPane>(frame).at(0)->windowClose());
  ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL));
  EXPECT_EQ(list()->verticalScrollPosition(), 300);

  // Closing the list itself drops the position, so the next opening starts at 0.
  tap(findAll<WonderfulLayer>(frame).at(0)->windowClose());
  open(WindowIds::WINDOW_WONDERFUL);
  EXPECT_EQ(list()->verticalScrollPosition(), 0);

  // A row's window that leads on and ends in the town, as after a fight.
  leaveAt300();
  // Closes from the window manager and not with the pane's button, so the player does not come
  // back by way of the list.
  windows()->closeWindow();
  settle();
  open(WindowIds::WINDOW_WONDERFUL);
  EXPECT_EQ(list()->verticalScrollPosition(), 0) << "from the town after a row's window";

  leaveAt300();
  // Renewing the managers and entering again stands for another entry into the game. The position
  // left at 300 just before must not carry over.
  renewManagers();
  enter();
  pushEntries();
  open(WindowIds::WINDOW_WONDERFUL);
  EXPECT_EQ(list()->verticalScrollPosition(), 0) << "after another entry";
}

TEST_F(TimedEvents, WithoutAnArgumentTheDetailsShowTheirFrame) {
  // Opened with the default absent value: the pane and the group list have to come up without an
  // entry and show no items.
  open(WindowIds::WINDOW_WONDERFUL_PANE);
  EXPECT_TRUE(items().empty());
  open(WindowIds::WINDOW_WONDERFUL_PARTICULAR);
  EXPECT_TRUE(items().empty());
}

}  // namespace
}  // namespace pelor::test
