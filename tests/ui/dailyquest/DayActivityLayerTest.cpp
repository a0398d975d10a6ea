/*
 * Tests the window of daily quests and the activity chests above its list. The fixture fills the
 * sheets and enters the game; a test then pushes quest counts or points as the server would, calls
 * open(), and looks up rows, buttons and chests in what was drawn. A tap either sends a claim,
 * which the test answers by hand, or leads to another window, which host records. The list is
 * drawn anew when data arrives, so rows and buttons have to be looked up afresh after settle().
 */
#include <set>

#include <gmock/gmock.h>

#include "assets/storage/provider/Settings.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDailyQuestLivenessData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/dailyquest/DailyLivenessPane.h"
#include "ui/dailyquest/DailyQuestRow.h"
#include "ui/dailyquest/DayActivityCell.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::dailyquest;
using testing::ElementsAre;
using testing::IsEmpty;

// Ids of rows in the quest sheet below. noon, evening and night are the meals, which share
// CounterType 11 and are chosen by the hour.
constexpr int noon = 1;
constexpr int evening = 2;
constexpr int night = 14;
constexpr int fights = 3;
constexpr int spending = 5;
constexpr int recharge = 6;
constexpr int monthCard = 7;
constexpr int scrolls = 100;

/// Stands in for the windows that the quests lead to.
class Elsewhere : public GameWindows {
 public:
  Elsewhere() : GameWindows(400, 200) {}
  // Static because WindowTable makes the window itself and the test has no hold on it. The fixture
  // clears it, as the value would otherwise carry over from one test to the next.
  static inline Value shownWith;
  void setData(Value data) override { shownWith = data; }

 private:
  void initialize() override {
    add<GameLabel>("elsewhere");
    const auto close = add<GameImageButton>({.x = 360});
    close->packImage("ui/ui", "close");
    close->on(Event::Triggered, this, &Elsewhere::close);
  }
};

/// The controls offered to the guide, by action.
class Guide : public Object, public GuideTargets {
 public:
  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
    targets[actionId] = target;
  }

  std::map<int, Ref<DisplayObject>> targets;
};

// iVal1 is the quest and iVal2 its count so far; a count of -1 means that the reward has been
// taken.
Ref<IntInt> status(int id, int count) {
  return record<IntInt>([&](auto& it) {
    it.iVal1 = id;
    it.iVal2 = count;
  });
}

class DailyQuests : public testing::Test, public TestUi {
 protected:
  DailyQuests() {
    WindowTable::provide<DayActivityLayer>(WindowIds::WINDOW_DAY_ACTIVITY);
    for (const int id : {WindowIds::WINDOW_LEVELLAYER, WindowIds::WINDOW_TASK,
                         WindowIds::WINDOW_GAMEBLEPARTNER, WindowIds::WINDOW_VIP_LAYER})
      WindowTable::provide<Elsewhere>(id);
    Elsewhere::shownWith = {};
    // Rows 200 and 300 are there to be left out of the list: 200 is marked OpenByBackground, and
    // 300 starts only at 50, which the test of the empty view reaches through MaxNormalDungeonId.
    // The fight quest needs three fights and is the one that gives activity points.
    sheets.add<SheetDailyQuestData>(
        {{.ID = noon,
          .Name = "Noon",
          .Icon = 1,
          .CounterType = 11,
          .CounterTimes = 1,
          .RewardPower = 50},
         {.ID = evening, .Name = "Evening", .Icon = 1, .CounterType = 11, .CounterTimes = 1},
         {.ID = fights,
          .Name = "Fights",
          .Icon = 1,
          .CounterType = 2,
          .CounterTimes = 3,
          .RewardPlayerExp = 150,
          .Liveness = 20},
         {.ID = spending, .Name = "Spend", .Icon = 1, .CounterType = 15, .CounterTimes = 50},
         {.ID = recharge, .Name = "Recharge", .Icon = 1, .CounterType = 12, .CounterTimes = 1},
         {.ID = monthCard, .Name = "Card", .Icon = 1, .CounterType = 13, .CounterTimes = 1},
         {.ID = night, .Name = "Night", .Icon = 1, .CounterType = 11, .CounterTimes = 1},
         {.ID = scrolls, .Name = "Scrolls", .Icon = 1, .CounterType = 4, .CounterTimes = 1},
         {.ID = 200, .OpenByBackground = 1, .Name = "Timed", .Icon = 1, .CounterTimes = 1},
         {.ID = 300,
          .Name = "Later",
          .Icon = 1,
          .CounterType = 2,
          .StartLevels = 50,
          .CounterTimes = 1}});
    sheets.add<SheetDailyQuestLivenessData>({{.ID = 1, .Liveness = 30, .RewardId = 901},
                                             {.ID = 2, .Liveness = 60, .RewardId = 901},
                                             {.ID = 3, .Liveness = 90, .RewardId = 901},
                                             {.ID = 4, .Liveness = 120, .RewardId = 901}});
    sheets.add<SheetRewardData>({{.ID = 901, .rewardType = 1, .RewardNum = 100}});
    // Level 7 has no row and level 0 gives no scrolls; the scroll test depends on both.
    sheets.add<SheetVipLevelData>({{.Level = 0, .DailySweepScroll = 0},
                                   {.Level = 1, .DailySweepScroll = 2},
                                   {.Level = 6, .DailySweepScroll = 5}});
    enter();
  }

  // The setting outlives the fixture, so it is taken back here even if a test stops halfway.
  ~DailyQuests() override { Settings::setInReview(false); }

  /// Moves the device's clock on to the next time that its local hour is `hour`.
  void atHour(int hour) {
    const int shown = Common::localTime(Common::now()).hour;
    // The added 24 keeps the remainder from being negative: from 22 to 10 it is (10 - 22 + 24) %
    // 24 = 12 hours forward. Minutes stay as they are, and asking for the hour already shown moves
    // nothing.
    advance((hour - shown + 24) % 24 * 3600.0);
  }

  std::vector<int> chosen(int hour) const {
    std::vector<int> ids;
    for (const auto& row : chooseQuests(hour)) ids.push_back(row->quest->ID);
    return ids;
  }

  void open(Value argument = {}) {
    windows()->open(WindowIds::WINDOW_DAY_ACTIVITY, std::move(argument));
    settle();
  }

  Ref<DayActivityLayer> window() const {
    const auto found = findAll<DayActivityLayer>(frame);
    return found.empty() ? nullptr : found[0];
  }

  /// Scrolls the quest's row into view.
  void showRow(int id) {
    const auto list = findAll<GameList>(frame).at(0);
    for (int place = 0; place < list->dataProvider().length(); ++place) {
      if (list->dataProvider().at<DailyQuestRow>(place)->quest->ID == id)
        list->scrollToDisplayIndex(place);
    }
    settle();
  }

  // Finds only cells that are drawn. A null can mean that the quest is not listed or that it is
  // out of view, so rows further down need showRow() first.
  Ref<DayActivityCell> rowOf(int id) const {
    for (const auto& cell : findAll<DayActivityCell>(frame)) {
      if (cell->item()->quest->ID == id) return cell;
    }
    return nullptr;
  }

  // A quest that can be claimed has a GameImageButton, one that leads elsewhere or has to wait a
  // GameButton with a caption; the tests tell the state of a row by this type. Other kinds of
  // button in the cell are passed over.
  static Ref<Button> buttonOf(const Ref<DayActivityCell>& cell) {
    for (const auto& button : findAll<Button>(cell)) {
      if (refCast<GameButton>(button) || refCast<GameImageButton>(button)) return button;
    }
    return nullptr;
  }

  Ref<DailyLivenessPane> liveness() const {
    const auto found = findAll<DailyLivenessPane>(frame);
    return found.empty() ? nullptr : found[0];
  }

  // In order of id: 1 is a chest already opened, 2 the one that can be opened now, and 3 one that
  // is still shut, even when its points are reached but an earlier chest is waiting.
  std::vector<int> chestStates() const {
    std::vector<int> states;
    for (const auto& [id, state] : liveness()->drawnStates()) states.push_back(state);
    return states;
  }

  /// The font sizes of the rewards pop-up's line, which starts "For ".
  std::set<double> claimLineSizes() const {
    // Each run of the line carries its own size, so the inserted name could differ from the words
    // around it. A line in one size leaves a single entry in the set.
    std::set<double> sizes;
    for (const auto& label : findAll<GameLabel>(findAll<GetRewardPane>(stage.get()).at(0))) {
      if (!label->text().starts_with("For ")) continue;
      for (const auto& run : label->textField().layout().text().runs()) {
        sizes.insert(run.format.size);
      }
    }
    return sizes;
  }

  /// The chest of the tier, counting from 0.
  Ref<SpriteButton> chest(int tier) const {
    // The chests are known by their place alone: 298 for tier 0 and 131 further for each one after
    // it, so tier 3 is at 691. A miss throws, which ends the test instead of tapping on nothing.
    for (const auto& button : findAll<SpriteButton>(liveness())) {
      if (button->x() == 298 + 131 * tier) return button;
    }
    throw std::runtime_error("no chest there");
  }
};

TEST_F(DailyQuests, MealsShowInTheirHoursAndAMealWithPowerWaitingAtAnyHour) {
  struct Case {
    int hour;
    std::vector<int> meals;
  };
  for (const auto& c : {Case{11, {noon}}, Case{12, {}}, Case{14, {evening}}, Case{17, {evening}},
                        Case{18, {}}, Case{20, {night}}, Case{21, {}}}) {
    auto ids = chosen(c.hour);
    std::erase_if(ids, [](int id) { return id != noon && id != evening && id != night; });
    EXPECT_EQ(ids, c.meals) << c.hour;
  }
  server.push().UpdateDailyQuestList({status(evening, 1), status(night, 1)});
  // Evening and night both have power waiting, yet only evening is listed: there is one meal at a
  // time, and it goes to the top although 9 is not in its hours.
  EXPECT_EQ(chosen(9).front(), evening);
  EXPECT_EQ(std::ranges::count(chosen(9), night) + std::ranges::count(chosen(9), noon), 0);
}

TEST_F(DailyQuests, TakenQuestsLeaveButATakenMealStaysInItsHoursAndCannotBeTapped) {
  server.push().UpdateDailyQuestList(
      {status(noon, -1), status(fights, -1), status(spending, 50), status(200, 1)});
  // The quest that can be claimed comes first after the meal; the later and the timed ones stay
  // out.
  EXPECT_EQ(chosen(10), (std::vector<int>{noon, spending, recharge, monthCard, scrolls}));
  Settings::setInReview(true);
  EXPECT_EQ(chosen(10), (std::vector<int>{noon, spending, scrolls}));
  Settings::setInReview(false);

  // The window reads the device's hour: in the morning the noon meal, taken, cannot be tapped,
  // and its button says that the next meal is to come, not that this one is.
  atHour(10);
  open();
  const auto meal = rowOf(noon);
  ASSERT_TRUE(meal);
  EXPECT_FALSE(buttonOf(meal)->isEnabled());
  EXPECT_EQ(refCast<GameButton>(buttonOf(meal))->label(), "Next meal later");
  EXPECT_FALSE(rowOf(fights));
}

TEST_F(DailyQuests, ShowsTheCountTheCaptionAndTheRewardsOfEachQuest) {
  EXPECT_EQ(DayActivityCell::shownExperience(150, 5), 150);
  // 157 is 150 with a twentieth added, 157.5, cut to a whole number; at 5 nothing is added yet.
  EXPECT_EQ(DayActivityCell::shownExperience(150, 6), 157);
  server.push().UpdateDailyQuestList({status(fights, 1), status(spending, 60)});
  open();
  EXPECT_TRUE(shows("1/3"));
  EXPECT_TRUE(shows("Activity +20"));
  EXPECT_EQ(refCast<GameButton>(buttonOf(rowOf(fights)))->label(), Lang::Activity_GotoGoal());
  EXPECT_TRUE(refCast<GameImageButton>(buttonOf(rowOf(spending))));
  EXPECT_EQ(refCast<GameButton>(buttonOf(rowOf(recharge)))->label(), Lang::Activity_GotoCharge());
  EXPECT_TRUE(shows("150"));
}

TEST_F(DailyQuests, TheScrollQuestShowsTheScrollsOfTheVipLevelInEffectAndOfLevel1AtLevel0) {
  struct Case {
    int vip;
    int limitedVip;
    std::string scrolls;
  };
  // Level 0 shows what level 1 would get, 2. A limited level of 6 that has not run out counts over
  // the player's own 0 and gives 5, and level 7, without a row in the sheet, falls back to 1.
  for (const auto& c : {Case{0, 0, "2"}, Case{1, 0, "2"}, Case{0, 6, "5"}, Case{7, 0, "1"}}) {
    player()->VipLevel = c.vip;
    player()->LimtVipLevel = c.limitedVip;
    player()->VipLimtEndTime = c.limitedVip > 0 ? now() + 3600 : 0;
    open();
    showRow(scrolls);
    const auto icons = findAll<IconBaseLab>(rowOf(scrolls));
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(findAll<GameLabel>(icons.back()).at(0)->text(), "× " + c.scrolls) << c.vip;
  }
}

TEST_F(DailyQuests, TheMonthCardQuestCanBeClaimedWhileTheCardRunsButItsTapLeadsToRecharge) {
  player()->MonthCardTime = now() + 3600;
  open();
  showRow(monthCard);
  const auto card = rowOf(monthCard);
  ASSERT_TRUE(refCast<GameImageButton>(buttonOf(card)));
  // Empties the record, which already holds the opening of this window, so that the check below
  // sees the tap alone.
  host->takeShown();
  tap(buttonOf(card));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(host->takeShown(), ElementsAre("open 351 back to 102"));
}

TEST_F(DailyQuests, AClaimIsSentOnceAndItsAnswerRedrawsWhatTheRowShowsThen) {
  server.push().UpdateDailyQuestList({status(fights, 3), status(spending, 50)});
  open();
  const auto button = buttonOf(rowOf(fights));
  // Three taps on two quests may send a single request: while a claim is open, its own button and
  // that of the other claim are held back.
  tap(button);
  tap(button);
  tap(buttonOf(rowOf(spending)));
  auto claim = server.take<request::GetDailyQuestReward>();
  EXPECT_EQ(claim.questId, fights);
  EXPECT_THAT(server.requests(), IsEmpty());

  // The count comes before the answer, and the list is drawn anew.
  server.push().UpdateDailyQuestItem(fights, -1);
  settle();
  // The row that was tapped is gone by now, so the answer must not depend on it; it still has to
  // show the rewards and free the remaining claim button.
  claim.reply(0, {ResourceDB::create(1, 100)});
  settle();
  EXPECT_FALSE(rowOf(fights));
  EXPECT_TRUE(buttonOf(rowOf(spending))->isEnabled());
  EXPECT_EQ(findAll<GetRewardPane>(stage.get()).size(), 1U);
}

TEST_F(DailyQuests, AClaimsLineReadsInOneSizeThoughALongNameShrinksIt) {
  constexpr int longRoad = 400;
  sheets.setText("Activity_FinishAndGet", "For {0} you receive:");
  sheets.add<SheetDailyQuestData>({.ID = longRoad,
                                   .Name = "The Long Road Through the Marches",
                                   .Icon = 1,
                                   .CounterType = 2,
                                   .CounterTimes = 3});
  server.push().UpdateDailyQuestList({status(longRoad, 3)});
  open();
  showRow(longRoad);
  tap(buttonOf(rowOf(longRoad)));
  server.take<request::GetDailyQuestReward>().reply(0, {ResourceDB::create(1, 100)});
  settle();
  const auto sizes = claimLineSizes();
  ASSERT_EQ(sizes.size(), 1u);
  // Below 14 proves that the line was shrunk at all; a line left at its full size would also read
  // in one size.
  EXPECT_LT(*sizes.begin(), 14);
}

// The chest's line names the points in the line's size as well.
TEST_F(DailyQuests, AChestsClaimLineReadsInOneSizeThoughALongNameShrinksIt) {
  sheets.setText("Activity_FinishAndGet", "For {0} you receive:");
  sheets.setText("Liveness", "the day's deeds in the service of the Vale");
  server.push().UpdateDailyQuestLiveness(70);
  open();
  tap(chest(0));
  server.take<request::GetDailyQuestLivenessReward>().reply(0, {ResourceDB::create(1, 100)});
  settle();
  const auto sizes = claimLineSizes();
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_LT(*sizes.begin(), 14);
}

TEST_F(DailyQuests, ARefusedClaimGivesTheButtonBack) {
  server.push().UpdateDailyQuestList({status(fights, 3)});
  open();
  tap(buttonOf(rowOf(fights)));
  auto claim = server.take<request::GetDailyQuestReward>();
  // While the claim waits, another quest still leads to its place.
  showRow(recharge);
  host->takeShown();
  tap(buttonOf(rowOf(recharge)));
  EXPECT_THAT(host->takeShown(), ElementsAre("open 351 back to 102"));
  showRow(fights);
  claim.reply(1, {});
  settle();
  EXPECT_TRUE(buttonOf(rowOf(fights))->isEnabled());
  EXPECT_TRUE(findAll<GetRewardPane>(stage.get()).empty());
}

TEST_F(DailyQuests, AnUnfinishedQuestLeadsToItsPlaceAndBack) {
  open();
  host->takeShown();
  tap(buttonOf(rowOf(fights)));
  EXPECT_THAT(host->takeShown(), ElementsAre("open 63 back to 102"));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(buttonOf(rowOf(fights))->isEnabled());

  // Opened on the way elsewhere, the window is returned to as it was, and goes on from there.
  windows()->open(WindowIds::WINDOW_DAY_ACTIVITY, WindowLink{WindowIds::WINDOW_TASK, 7},
                  {{WindowIds::WINDOW_VIP_LAYER}});
  settle();
  host->takeShown();
  tap(buttonOf(rowOf(fights)));
  // The way back grows in front: this window, 102, comes first, then the 351 that it was itself to
  // return to. The link to the task window takes no part in it.
  EXPECT_THAT(host->takeShown(), ElementsAre("open 63 back to 102 back to 351"));
}

TEST_F(DailyQuests, ChestsOpenInOrderAsThePointsReachThem) {
  open();
  ASSERT_TRUE(liveness());
  EXPECT_THAT(chestStates(), ElementsAre(3, 3, 3, 3));
  EXPECT_EQ(liveness()->barLength(), 0);

  server.push().UpdateDailyQuestLiveness(70);
  settle();
  // 70 points reach both 30 and 60, yet only the first chest can be opened, as they go in order.
  EXPECT_THAT(chestStates(), ElementsAre(2, 3, 3, 3));
  EXPECT_TRUE(shows("70/120"));
  EXPECT_TRUE(shows("60 activity"));

  tap(chest(0));
  tap(chest(0));
  auto claim = server.take<request::GetDailyQuestLivenessReward>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // The server tells of the chest before it answers: the answer opens no further chest.
  server.push().UpdateDailyQuestLivenessGotId(1);
  claim.reply(0, {ResourceDB::create(1, 100)});
  settle();
  // The push has already set the counter to 1; had the answer counted up again, it would be 2 and
  // the second chest would be passed over.
  EXPECT_EQ(data()->LivenessIdHaveGet, 1);
  EXPECT_THAT(chestStates(), ElementsAre(1, 2, 3, 3));

  server.push().UpdateDailyQuestLiveness(500);
  settle();
  // Points beyond the last tier are cut to it, in the text as in the bar: 500 shows as 120/120 and
  // the full 490.
  EXPECT_TRUE(shows("120/120"));
  EXPECT_EQ(liveness()->barLength(), 490);
}

// Points held before the window opens are on the bar as soon as it is drawn, not a full bar until
// the next points come.
TEST_F(DailyQuests, TheBarOpensCutToThePointsAlreadyHeld) {
  server.push().UpdateDailyQuestLiveness(70);
  open();
  EXPECT_TRUE(shows("70/120"));
  // Two gaps jumped, and 70 of 120 of the four segments.
  EXPECT_NEAR(liveness()->barLength(), 2 * 34 + (490 - 3 * 34) * 70.0 / 120, 0.01);
}

TEST_F(DailyQuests, AChestNotYetOpenShowsWhatItHoldsAndSendsNothing) {
  open();
  tap(chest(1));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(findAll<RewardPane>(stage.get()).empty());
}

TEST_F(DailyQuests, TheLastChestWithNoQuestLeftTurnsToTheEmptyView) {
  RecordList<IntInt> taken;
  // Marks every quest in the sheet as taken, also those not open yet, so that nothing is left to
  // claim.
  for (const auto quest : SheetDailyQuestData::getDatas()) taken.push_back(status(quest->ID, -1));
  server.push().UpdateDailyQuestList(taken);
  server.push().UpdateDailyQuestLiveness(120);
  server.push().UpdateDailyQuestLivenessGotId(3);
  player()->MonthCardTime = 0;
  // A taken meal stays in its hours: at one o'clock none is listed.
  atHour(13);
  open();
  EXPECT_TRUE(findAll<DayActivityCell>(frame).empty());
  tap(chest(3));
  server.take<request::GetDailyQuestLivenessReward>().reply(0, {});
  settle();
  EXPECT_TRUE(window()->showsEmptyView());
  for (const auto& pane : findAll<GetRewardPane>(stage.get())) tap(findAll<GameButton>(pane).at(0));
  settle();
  EXPECT_FALSE(liveness());
  EXPECT_TRUE(shows(Lang::Activity_FightOpenMoreActivity()));
  tap(Lang::Activity_GotoFight());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);

  // Once every quest is open, all is done.
  player()->MaxNormalDungeonId = 50;
  // Row 300 starts at 50, so nothing is left to unlock and the offer to go and fight disappears.
  open();
  EXPECT_TRUE(window()->showsEmptyView());
  EXPECT_TRUE(shows(Lang::Activity_FinishedAllDailyActivity()));
  EXPECT_FALSE(shows(Lang::Activity_GotoFight()));
}

TEST_F(DailyQuests, TheGuidePointsAtTheButtonOfTheFightQuest) {
  const auto guide = make<Guide>();
  // Set before open(), because the window hands over its controls while it is being drawn.
  Global::helpMgr.set(guide);
  open();
  EXPECT_EQ(guide->targets[108], buttonOf(rowOf(fights)));
  Global::helpMgr.set(nullptr);
}

TEST_F(DailyQuests, AChestCounterFromTheServerOutOfRangeOpensNothing) {
  server.push().UpdateDailyQuestLiveness(500);
  // The largest int has no successor, so the next chest cannot be found by simply adding one; all
  // four count as opened. The negative counter further down counts as none opened.
  server.push().UpdateDailyQuestLivenessGotId(INT32_MAX);
  open();
  EXPECT_THAT(chestStates(), ElementsAre(1, 1, 1, 1));
  server.push().UpdateDailyQuestLivenessGotId(-5);
  server.push().UpdateDailyQuestLiveness(10);
  settle();
  EXPECT_THAT(chestStates(), ElementsAre(3, 3, 3, 3));
  tap(chest(0));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(DailyQuests, ALastTierOfNoPointsGivesAFullBar) {
  // Takes the place of the row with id 4, so the share of the points would be a division by 0; the
  // bar is full instead.
  sheets.add<SheetDailyQuestLivenessData>({{.ID = 4, .Liveness = 0, .RewardId = 901}});
  open();
  EXPECT_EQ(liveness()->barLength(), 490);
  EXPECT_TRUE(shows("0/0"));
}

TEST_F(DailyQuests, ClosingOpensTheWindowThatItWasOpenedFor) {
  open(WindowLink{WindowIds::WINDOW_TASK, 7});
  // The first image button in the frame is the window's close button. The claim buttons of the
  // rows have the same type, so this relies on their coming later.
  tap(findAll<GameImageButton>(frame).at(0));
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_TASK);
  EXPECT_EQ(Elsewhere::shownWith.valueOr(0), 7);

  // A window that cannot open does not keep this one from closing.
  open(WindowLink{999, 7});
  tap(findAll<GameImageButton>(frame).at(0));
  EXPECT_FALSE(window());
}

TEST_F(DailyQuests, TheListEndsWithTheWindowAndAChestWithoutItsPictureCanStillBeTapped) {
  // A fifth tier, which the chests' pictures do not have.
  sheets.add<SheetDailyQuestLivenessData>({{.ID = 5, .Liveness = 150, .RewardId = 901}});
  open();
  const auto list = findAll<GameList>(frame).at(0);
  EXPECT_EQ(list->y() + list->height(), DayActivityLayer::Height);
  // The chests' captions stand above it, whole.
  const auto pane = findAll<DailyLivenessPane>(frame).at(0);
  const auto labels = findAll<GameLabel>(pane.get());
  // Guards the loop below, which would pass without checking anything if the pane had no labels.
  ASSERT_GT(labels.size(), 4U);
  for (const auto& label : labels) {
    const Rect bounds = label->boundsIn(*list->parent());
    EXPECT_LE(bounds.y + bounds.height, list->y()) << label->text();
  }
  // It lies beyond the window's edge here; what matters is that it has a place to be tapped.
  EXPECT_TRUE(chest(4)->hitTest({0, 0}));
}

}  // namespace
}  // namespace pelor::test
