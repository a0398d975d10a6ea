#include <gmock/gmock.h>

#include "game/data/Config.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/services/ServiceSettings.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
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

/// Stands in for the windows that the events lead to.
class Elsewhere : public GameWindows {
 public:
  // The window table creates the windows itself, so a test has no instance to ask; the argument is
  // kept in a static that all the ids registered with this class share.
  static inline Value shownWith;
  void setData(Value data) override { shownWith = data; }
};

// Goes into the sheet as the arena's opening level. The test tries 19 and then 20, so the level
// itself already counts as open.
constexpr int arenaOpensAt = 20;
// Both the ID of the one dungeon level in the sheet and the TargetId of the timed quests, so the
// two have to stay equal.
constexpr int fifthLevel = 5;

/// The details of single events, where their buttons lead, and the quests with a deadline.
class EventRoutes : public testing::Test, public TestUi {
 protected:
  // Windows and sheets are all in place before enter() is called at the end; a test that needs
  // more rows or other settings adds them in its own body.
  EventRoutes() {
    WindowTable::provide<WonderfulLayer>(WindowIds::WINDOW_WONDERFUL);
    WindowTable::provide<WonderfulPane>(WindowIds::WINDOW_WONDERFUL_PANE);
    WindowTable::provide<WonderfulParticular>(WindowIds::WINDOW_WONDERFUL_PARTICULAR);
    // All six ids give the same class, so shownWith alone can't tell which window opened. Tests
    // compare currentAction for that.
    for (const int id : {WindowIds::WINDOW_TRADINGGACHAPANE, WindowIds::WINDOW_ARENALAYER,
                         WindowIds::WINDOW_GAMEBLEPARTNER, WindowIds::WINDOW_MONTH_GIFT_LAYER,
                         WindowIds::WINDOW_LEVELLAYER, WindowIds::WINDOW_PLAYERRETURN})
      WindowTable::provide<Elsewhere>(id);
    // A static outlives the fixture, so without this a test could see the argument that an earlier
    // one left.
    Elsewhere::shownWith = {};
    std::vector<SheetActivityConfigData> configs;
    // One row for each event type that the tests open. The {0} in the description is a placeholder
    // for the event's own value, and the icon number simply repeats the type.
    for (const int type : {6, 7, 10, 12, 13, 14, 15, 16, 17, 19, 21, 22, 23})
      configs.push_back({.Type = type,
                         .Title = "Event",
                         .Descr = "Reach {0}.",
                         .ButtonLabel = "Go",
                         .Icon = type});
    sheets.add<SheetActivityConfigData>(std::move(configs));
    sheets.add<SheetOpenActionData>(
        {{.ID = WindowIds::WINDOW_ARENALAYER, .OpenLevel = arenaOpensAt}});
    sheets.add<SheetDungeonLevelData>({{.ID = fifthLevel, .Type = Enums::DungeonLevelType_Normal}});
    sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 1, .RewardNum = 500}});
    // Quests with a deadline: a level to pass, and one whose target the sandbox counts otherwise.
    for (const auto& [id, type] : {std::pair{61, 1}, {62, 2}, {63, 2}}) {
      // All three need a progress of 3, so accepted(62, 3, ...) is complete and accepted(61, 0,
      // ...) is not. Quest 61 has another target type than 62 and 63, and the group equals the ID,
      // so no two of them share one.
      sheets.add(SheetQuestData{.ID = id,
                                .GroupId = id,
                                .Shape = 1,
                                .TargetType = type,
                                .TargetId = fifthLevel,
                                .TargetNum = 3,
                                .RewardId = 900,
                                .Title = "Timed",
                                .Desc = "Do it."});
    }
    // Daily quests that the server opens, each counter type in a group of its own.
    std::vector<SheetDailyQuestData> daily;
    for (const int type : {2, 11, 12, 13, 14, 15, 29}) {
      // The ID is 700 plus the counter type. dailyQuest() builds its id in the same way, and the
      // tests push progress by the resulting number: type 2 is 702, type 12 is 712, type 29 is
      // 729.
      daily.push_back({.ID = 700 + type,
                       .OpenByBackground = 1,
                       .CounterType = type,
                       .CounterGroup = type,
                       .CounterTimes = 10});
    }
    sheets.add<SheetDailyQuestData>(std::move(daily));
    enter();
  }

  // The record's TargetNum carries the progress made, while the amount needed stands in the quest
  // sheet. Time is an absolute second, so secondsLeft of 0 puts the deadline at the present
  // second.
  Ref<AcceptedQuestDB> accepted(int id, int progress, int secondsLeft) const {
    return record<AcceptedQuestDB>(
        [&](auto& it) { it.QuestId = id, it.TargetNum = progress, it.Time = now() + secondsLeft; });
  }

  // A period that began ten seconds ago and runs for the given seconds more. The target of 10
  // matches the sheet's CounterTimes, and the record is new at each call, so two calls with one
  // type give two objects with the same id.
  Ref<DailyQuestDB> dailyQuest(int counterType, int seconds = 600) const {
    return record<DailyQuestDB>([&](auto& it) {
      it.id = 700 + counterType;
      it.startTime = now() - 10;
      it.endTime = now() + seconds;
      it.targetNum = 10;
      it.questName = "Step";
    });
  }

  /// The entry of the quest in the timed-event list.
  Ref<Object> listed(int questId) const {
    // The list mixes kinds of entries, so one that is not an accepted quest casts to null and is
    // passed over. The list's own object is returned, which lets a test look for that very entry
    // later.
    for (const auto& entry : data()->activityList()) {
      const auto quest = refCast<AcceptedQuestDB>(entry);
      if (quest && quest->QuestId == questId) return entry;
    }
    return nullptr;
  }

  // Asks the quests held by the data manager, not the timed-event list, so that a test can check
  // the two separately after a hand-in.
  bool holds(int questId) const {
    const auto quests = data()->quests();
    return std::ranges::any_of(quests,
                               [&](const auto& quest) { return quest->QuestId == questId; });
  }

  // An event without a count, running from ten seconds ago for ten minutes. The address travels in
  // the data field and matters to the link event; the other types leave it empty.
  Ref<WonderfulGuideDB> announced(int type, std::string address = "") const {
    const auto event = make<WonderfulGuideDB>();
    event->type = type;
    event->startTime = now() - 10;
    event->endTime = now() + 600;
    event->data = std::move(address);
    return event;
  }

  // An event with a count of 4 out of 10, so it is not complete by its count and its bar reads "4
  // / 10".
  Ref<WonderfulDB> counting(int type) const {
    const auto event = make<WonderfulDB>();
    event->type = type;
    event->target = 10;
    event->currentNum = 4;
    event->startTime = now() - 10;
    event->endTime = now() + 600;
    return event;
  }

  // Settles after opening, so that item() and header() look at the detail just built. Call them
  // again after each detail(), since they search the frame anew.
  void detail(const Ref<Object>& entry) {
    windows()->open(WindowIds::WINDOW_WONDERFUL_PANE, entry, {{WindowIds::WINDOW_WONDERFUL}});
    settle();
  }

  // Gives null when the detail shows no item, so a test that isn't sure of one asserts it before
  // using it. header() instead throws from at(0) when there is no row.
  Ref<WonderfulItem> item() const {
    const auto found = findAll<WonderfulItem>(frame);
    return found.empty() ? nullptr : found[0];
  }

  /// The entry's row at the top of the detail.
  Ref<WonderfulCell> header() const { return findAll<WonderfulCell>(frame).at(0); }
};

TEST_F(EventRoutes, EachEventsButtonLeadsToItsOwnWindowWithItsArgument) {
  struct Case {
    Ref<Object> entry;
    int window;
    Value argument;
  };
  // The week and month gifts share one window and differ only by the argument, 0 or 1; the other
  // two cases expect no argument.
  for (const auto& c :
       {Case{counting(Config::ActvityGameble), WindowIds::WINDOW_GAMEBLEPARTNER},
        Case{announced(Config::WeekGiftsActivity), WindowIds::WINDOW_MONTH_GIFT_LAYER, 0},
        Case{announced(Config::MonthGiftsActivity), WindowIds::WINDOW_MONTH_GIFT_LAYER, 1},
        Case{announced(Config::PlayerReturnActivity), WindowIds::WINDOW_PLAYERRETURN}}) {
    // Cleared for each case, so that a window opened without data is not judged by the argument of
    // the case before.
    Elsewhere::shownWith = {};
    detail(c.entry);
    tap(item()->goTo());
    EXPECT_EQ(windows()->currentAction, c.window);
    // An absent value becomes -1 on both sides. That keeps "no argument" apart from the week
    // gifts' 0, which a default of 0 would hide.
    EXPECT_EQ(Elsewhere::shownWith.valueOr(-1), c.argument.valueOr(-1)) << c.window;
  }
}

// The detail is opened once, below the level, and is not opened again after the level rises. The
// second tap therefore shows that the level is looked up when the button is tapped, not when the
// detail is drawn.
TEST_F(EventRoutes, TheArenasEventLeadsToTheArenaOnlyOnceItIsOpen) {
  player()->Level = arenaOpensAt - 1;
  detail(counting(Config::ActvityArenaRank));
  tap(item()->goTo());
  EXPECT_TRUE(shows(Common::Substitute(Lang::ShopNotOpen(), Lang::Arena())));
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL_PANE));
  player()->Level = arenaOpensAt;
  tap(item()->goTo());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_ARENALAYER);
}

TEST_F(EventRoutes, ButtonsThatLeadNowhereDoNothingAndALinkOpensOnlyAWebAddress) {
  detail(announced(Config::BannerActivity));
  // item() may be null, so its presence is asserted first. The banner's detail has an item but no
  // button at all, unlike the two events below, whose button is there.
  ASSERT_TRUE(item());
  EXPECT_FALSE(item()->goTo());

  // The list itself routes these two; their detail's button is inert.
  for (const int type : {Config::TradingGachaActivity, Config::RechargeGetRewardActivity}) {
    detail(announced(type));
    tap(item()->goTo());
    EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL_PANE)) << type;
  }

  // The link comes over the game's plain connection: only a host of the settings' own pages
  // opens at once.
  ServiceSettings::current() = ServiceSettings::from({{"FORUM_ADDRESS", "https://news.example"}});
  // The empty address and the file path open nothing and leave the detail standing. The third, a
  // page on the host from the settings, is the single one expected in the list afterwards.
  for (const std::string address : {"", "file:///etc/passwd", "https://news.example/a"}) {
    detail(announced(Config::UrlActivity, address));
    tap(item()->goTo());
    EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL_PANE));
  }
  // openedAddresses gathers over the whole test and is not emptied by reading it, so the later
  // checks count this first page too.
  EXPECT_THAT(runtime.application().openedAddresses, ElementsAre("https://news.example/a"));

  // Any other is shown, and opens only if the player agrees.
  const std::string elsewhere = "https://news.example.org/{SheetItemData|1|Name}<b>";
  // The expected question is the text before {0} followed by the address exactly as written. The
  // address holds a sheet placeholder and a tag on purpose: filled in or read as markup, it would
  // no longer match. Its host merely begins with the one in the settings and so is a different
  // host.
  const std::string asked = Lang::WonderfulLinkAsk();
  const std::string question = asked.substr(0, asked.find("{0}")) + elsewhere;
  for (const char* answer : {"Cancel", "OK"}) {
    detail(announced(Config::UrlActivity, elsewhere));
    tap(item()->goTo());
    // Still one before either answer is given: the address is not opened by the tap itself, and on
    // the second round this also shows that Cancel opened nothing.
    EXPECT_EQ(runtime.application().openedAddresses.size(), 1u);
    EXPECT_TRUE(shows(question)) << testing::PrintToString(visibleTexts());
    tap(answer == std::string("OK") ? Lang::OK() : Lang::Cancel());
  }
  EXPECT_THAT(runtime.application().openedAddresses,
              ElementsAre("https://news.example/a", elsewhere));
  // The settings are global to the program, so they are put back for the tests that follow.
  ServiceSettings::current() = {};
}

TEST_F(EventRoutes, ALinkThatNoBrowserOpensSaysSoWhetherItOpensAtOnceOrWhenAgreed) {
  ServiceSettings::current() = ServiceSettings::from({{"FORUM_ADDRESS", "https://news.example"}});
  // With no browser the opening fails. The first address goes to the settings' own host, while the
  // second lies elsewhere and needs the player's agreement before it is tried.
  runtime.application().hasBrowser = false;
  for (const std::string address : {"https://news.example/a", "https://elsewhere.example/b"}) {
    detail(announced(Config::UrlActivity, address));
    tap(item()->goTo());
    if (shows(Lang::OK())) tap(Lang::OK());
    settle();
    EXPECT_TRUE(shows(Lang::BrowserNotOpened())) << address;
    // Takes the message away, since otherwise the one from the first address would satisfy the
    // check for the second.
    PopUpManager::removeAll();
    settle();
  }
  ServiceSettings::current() = {};
}

TEST_F(EventRoutes, HotAndCompleteCornersAndAnEndedRowWhileItIsStillListed) {
  for (const int type : {7, 10, 12, 13, 15, 17}) {
    // The two builders return references to unrelated types, so each side is converted to
    // Ref<Object> to give the conditional a common type.
    detail(type == Config::ActvityArenaRank ? Ref<Object>(counting(type))
                                            : Ref<Object>(announced(type)));
    EXPECT_EQ(header()->corner(), "activity/hot") << type;
  }
  detail(announced(Config::BannerActivity));
  EXPECT_EQ(header()->corner(), "activity/new");

  // A free gold draw completes the summons' event, whatever its count, and fills its bar.
  player()->GambleFreeGoldTimes = 0;
  // Without a free draw the count decides: 4 of 10 is unfinished, so the row is merely new.
  detail(counting(Config::ActvityGameble));
  EXPECT_EQ(header()->corner(), "activity/new");
  EXPECT_EQ(item()->progress()->text(), "4 / 10");
  player()->GambleFreeGoldTimes = 1;
  // Opened again after the player's record changed. The count is still 4 of 10, yet the free draw
  // replaces the text and puts the bar at 1 rather than 0.4.
  detail(counting(Config::ActvityGameble));
  EXPECT_EQ(header()->corner(), "activity/complete");
  EXPECT_EQ(item()->progress()->text(), Lang::CurrentFree());
  EXPECT_DOUBLE_EQ(item()->progressFraction(), 1);

  // A prize wheel past its end, shown until its display end, is neither hot nor new, though never
  // seen; nor is a limited gamble that ends while it is shown.
  const auto wheel = announced(Config::TurntableActivity);
  // The event ended five seconds ago, but the delay of 3600 seconds keeps it on display, which is
  // the state in which a row reads as ended.
  wheel->endTime = now() - 5;
  wheel->delayTime = 3600;
  detail(wheel);
  EXPECT_TRUE(shows(Lang::ActivityEnd()));
  EXPECT_EQ(header()->corner(), "");
  const auto gamble = announced(Config::LimitTimeActivity);
  // The end lies two seconds ahead and the clock then moves by three, with the detail left open.
  // The corner and the ended text therefore have to change on the row already shown.
  gamble->endTime = now() + 2;
  detail(gamble);
  EXPECT_EQ(header()->corner(), "activity/hot");
  advance(3);
  EXPECT_TRUE(shows(Lang::ActivityEnd()));
  EXPECT_EQ(header()->corner(), "");
  // An event that is not hot loses its NEW as it ends while shown, never seen.
  const auto banner = announced(Config::BannerActivity);
  banner->endTime = now() + 2;
  detail(banner);
  EXPECT_EQ(header()->corner(), "activity/new");
  advance(3);
  EXPECT_TRUE(shows(Lang::ActivityEnd()));
  EXPECT_EQ(header()->corner(), "");
}

TEST_F(EventRoutes, TheTradingDrawsRowOpensItsWindowWithTheEntry) {
  server.push().UpdateTradingGachaInfo(record<TradingGachaDB>([&](auto& it) {
                                         it.StartTime = now() - 10, it.EndTime = now() + 600,
                                         it.Title = "Fair";
                                       }),
                                       {});
  // This goes through the list instead of detail(), because it is the row's own tap that leads to
  // the window.
  windows()->open(WindowIds::WINDOW_WONDERFUL);
  settle();
  const auto rows = findAll<WonderfulCell>(frame);
  ASSERT_EQ(rows.size(), 1U);
  // Taken before the tap, which leads away from the list. The reference keeps the entry for the
  // comparison with what the window received.
  const Ref<Object> entry(rows[0]->data().object());
  tap(rows[0]);
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_TRADINGGACHAPANE);
  EXPECT_EQ(Ref<Object>(Elsewhere::shownWith.object()), entry);
}

TEST_F(EventRoutes, TheWeekGiftsDescriptionListsItsTiers) {
  const auto gift = record<WeekMonthGiftDB>([&](auto& it) {
    // This description comes with the pushed record and is the one shown; the config sheet's
    // "Reach {0}." is not.
    it.start_time = now() - 10, it.end_time = now() + 600, it.Describe = "Recharge {0} gold.";
    for (const int target : {100, 300, 500})
      it.resource.push_back(record<GiftInfoDB>([&](auto& t) { t.target_num = target; }));
    // A tier that the push lost is left out.
    it.resource.insert(it.resource.begin() + 1, nullptr);
  });
  server.push().UpdateWeekMonthGiftInfo(0, gift);
  const auto entries = data()->activityList();
  ASSERT_EQ(entries.size(), 1U);
  detail(entries[0]);
  EXPECT_EQ(item()->description()->text(), "Recharge 100/300/500 gold.");
}

TEST_F(EventRoutes, AFinishedTimedQuestIsHandedInOnceAndLeavesOrGivesWayToTheNextOfItsLine) {
  // Both quests have 3 of 3 and a deadline 100 seconds off, so each offers its claim from the
  // start.
  server.push().InitQuests({accepted(62, 3, 100), accepted(63, 3, 100)});
  const auto entry = listed(62);
  detail(entry);
  // The same button object is kept through the refusal, to see it enabled again without opening
  // the detail anew.
  const auto claim = item()->claim();
  ASSERT_TRUE(claim);
  tap(claim);
  // The second tap falls while the first request is unanswered, and the empty queue after take()
  // shows that it sent nothing.
  tap(claim);
  auto handIn = server.take<request::ComleteQuest>();
  EXPECT_EQ(handIn.questId, 62);
  EXPECT_THAT(server.requests(), IsEmpty());
  // A code other than 0 is a refusal: the button comes back and no rewards pop up.
  handIn.reply(1, nullptr);
  settle();
  EXPECT_TRUE(claim->isEnabled());
  EXPECT_TRUE(findAll<GetRewardPane>(Global::propUpSp()).empty());

  // Accepted: the quest goes at once, and so does its row; the rewards shown are the body's.
  tap(claim);
  // Code 0 accepts, and the null says that no quest follows. The 500 shown next is the amount in
  // reward row 900, which the quest names, as the reply carries no rewards.
  server.take<request::ComleteQuest>().reply(0, nullptr);
  settle();
  EXPECT_FALSE(holds(62));
  ASSERT_EQ(findAll<GetRewardPane>(Global::propUpSp()).size(), 1U);
  EXPECT_TRUE(shows("500"));
  tap("OK");
  settle();
  const auto entries = data()->activityList();
  EXPECT_EQ(std::ranges::find(entries, entry), entries.end());

  // The next quest of a line takes the place of the one handed in. The detail shown again while
  // the hand-in is on its way does not hand it in twice.
  detail(listed(63));
  tap(item()->claim());
  detail(listed(63));
  EXPECT_FALSE(item()->claim()->isEnabled());
  tap(item()->claim());
  auto next = server.take<request::ComleteQuest>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // This time the reply brings quest 61, so 63 goes and 61 is held in its stead.
  next.reply(0, accepted(61, 0, 100));
  settle();
  EXPECT_FALSE(holds(63));
  EXPECT_TRUE(holds(61));
}

TEST_F(EventRoutes, ATimedLevelQuestLeadsToItsLevelOnceItIsOpenAndTheDeadlineDecidesTheClaim) {
  server.push().InitQuests({accepted(61, 0, 100)});
  detail(listed(61));
  const auto goTo = item()->goTo();
  ASSERT_TRUE(goTo);
  // The highest level passed is 3, so level 5 is still closed: the tap only brings a message, and
  // the button stays usable for the next try.
  player()->MaxNormalDungeonId = fifthLevel - 2;
  tap(goTo);
  EXPECT_TRUE(shows(Lang::LevelNotOpen()));
  EXPECT_TRUE(goTo->isEnabled());
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_WONDERFUL_PANE));

  player()->MaxNormalDungeonId = fifthLevel - 1;
  tap(goTo);
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);
  // The default is a null reference of the expected type, so an argument that is absent ends at
  // the assertion below instead of being dereferenced.
  const auto level = Elsewhere::shownWith.valueOr(Ref<LevelWindowData>());
  ASSERT_TRUE(level);
  EXPECT_EQ(level->levelId, fifthLevel);
  EXPECT_EQ(level->openType, LevelWindowData::PLAY_ANIMATION);

  // With no second left a complete quest can be neither claimed nor counted as expired.
  server.push().InitQuests({accepted(62, 3, 0)});
  detail(data()->quests().at(0));
  ASSERT_TRUE(item()->goTo());
  EXPECT_FALSE(item()->claim());
  EXPECT_EQ(item()->goTo()->label(), Lang::Not_Complete());
}

TEST_F(EventRoutes, AServerQuestsButtonSaysWhereItsCountIsMadeAndLeadsThere) {
  struct Case {
    int counterType;
    std::string caption;
    bool enabled;
  };
  RecordList<DailyQuestDB> quests;
  for (const int type : {2, 11, 12, 13, 14, 15, 29}) quests.push_back(dailyQuest(type));
  // The quests are pushed together once, and the loop then opens the window with a fresh record of
  // the same id, not with the pushed object.
  server.push().UpdateDailyQuestByBackground(quests);
  for (const auto& c :
       {Case{2, Lang::Activity_GotoGoal(), true}, Case{11, Lang::Activity_TimeNotCome(), false},
        Case{12, Lang::Activity_GotoCharge(), true}, Case{13, Lang::Activity_GotoCharge(), true},
        Case{14, Lang::Activity_GotoCharge(), true}, Case{15, Lang::Activity_GotoGetCard(), true},
        Case{29, Lang::Activity_GotoGoal(), true}}) {
    windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, dailyQuest(c.counterType));
    settle();
    // Both are checked in one condition, so a missing item stops the test before its button is
    // read.
    ASSERT_TRUE(item() && item()->goTo()) << c.counterType;
    EXPECT_EQ(item()->goTo()->label(), c.caption) << c.counterType;
    EXPECT_EQ(item()->goTo()->isEnabled(), c.enabled) << c.counterType;
    // The ranking belongs to counter type 29 alone among these seven.
    EXPECT_EQ(bool(item()->rankButton()), c.counterType == 29) << c.counterType;
  }

  // Its tap leads to where the count is made, and back to the list.
  windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, dailyQuest(2));
  settle();
  // Empties what the host has shown so far, so that the next takeShown() holds just what the tap
  // causes.
  host->takeShown();
  tap(item()->goTo());
  EXPECT_THAT(host->takeShown(), ElementsAre(testing::EndsWith("back to 911")));
  EXPECT_TRUE(item()->goTo()->isEnabled());
  EXPECT_THAT(server.requests(), IsEmpty());

  // The guild's recharge, reached: the claim and the ranking side by side.
  server.push().UpdateDailyQuestItem(729, 10);
  windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, dailyQuest(29));
  settle();
  EXPECT_TRUE(item()->claim() && item()->rankButton() && !item()->goTo());

  // A target of 0 is reached before the server counts anything; the tap leads to the count's place
  // and gives the claim back.
  const auto atZero = dailyQuest(14);
  atZero->targetNum = 0;
  server.push().UpdateDailyQuestByBackground({atZero});
  windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, atZero);
  settle();
  ASSERT_TRUE(item()->claim());
  tap(item()->claim());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(item()->claim()->isEnabled());
}

TEST_F(EventRoutes, AServerQuestWhosePeriodIsOverIsNotClaimed) {
  // The period has five seconds left and the count is full, so the claim is drawn while it is
  // still valid.
  server.push().UpdateDailyQuestByBackground({dailyQuest(2, 5)});
  server.push().UpdateDailyQuestItem(702, 10);
  windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data()->activityList().at(0));
  settle();
  ASSERT_TRUE(item()->claim());
  // Moves five seconds past the end with the window still open. The period is checked again at the
  // tap: a message comes instead of a request, and the button is usable afterwards.
  advance(10);
  tap(item()->claim());
  EXPECT_TRUE(shows(Lang::Activity_ActivityHasOverDue()));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(item()->claim()->isEnabled());

  // Drawn with its go-to, reached later and then over: the go-to comes back too.
  const auto later = dailyQuest(12, 5);
  server.push().UpdateDailyQuestByBackground({later});
  windows()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, later);
  settle();
  ASSERT_TRUE(item()->goTo());
  // The count becomes full after the button was drawn as a go-to. The tap then meets a complete
  // quest whose period is over, which takes another path than the claim above.
  server.push().UpdateDailyQuestItem(712, 10);
  advance(10);
  tap(item()->goTo());
  EXPECT_TRUE(shows(Lang::Activity_ActivityHasOverDue()));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(item()->goTo()->isEnabled());
}

}  // namespace
}  // namespace pelor::test
