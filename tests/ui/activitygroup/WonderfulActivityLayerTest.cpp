#include <limits>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetActivityDungeonLevelData.h"
#include "game/data/sheets/SheetActivityGroupData.h"
#include "game/data/sheets/SheetActivityTargetData.h"
#include "game/data/sheets/SheetActivitysData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ActivityTargetDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/activitygroup/ActivityAddDungeonCell.h"
#include "ui/activitygroup/ActivityContentCell.h"
#include "ui/activitygroup/ActivityGroupCell.h"
#include "ui/activitygroup/ActivityGroupTypeAddDungeon.h"
#include "ui/activitygroup/ActivityGroupTypeDefault.h"
#include "ui/activitygroup/ActivityGroupTypeRechargeReturn.h"
#include "ui/activitygroup/ActivityGroupTypeVipLevelReward.h"
#include "ui/activitygroup/WonderfulActivityLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::activitygroup;
using testing::ElementsAre;

// Values for the Type column of the group sheet, which decides the pane a group gets. The fixture
// also gives group 6 the type 42, which is none of these, to see that such a group still shows its
// description.
constexpr int plainType = 0;
constexpr int rechargeReturnType = 7;
constexpr int vipType = 8;
constexpr int dungeonType = 10;

/// Stands in for the windows that the panes lead to, to see what they are opened with.
class Elsewhere : public GameWindows {
 public:
  Elsewhere() : GameWindows(400, 200) {}
  // Static, so that a test can read the argument without holding the window. It therefore outlives
  // a test, and the fixture's constructor has to clear it.
  static inline Value shownWith;
  void setData(Value data) override { shownWith = data; }

 private:
  void initialize() override {
    // The tests recognise this window by the text alone. Several window ids lead to this class, so
    // seeing "elsewhere" proves that one of them was opened, but not which.
    add<GameLabel>("elsewhere");
    const auto close = add<GameImageButton>({.x = 360});
    close->packImage("ui/ui", "close");
    close->on(Event::Triggered, this, &Elsewhere::close);
  }
};

/// An activity with one target of type 1, at `progress`.
Ref<ActivityDB> activity(int id, int progress, int state = 0) {
  // With the default state of 0 the progress decides: activity(20, 2) meets the goal of 2 in the
  // sheets and can be claimed, activity(20, 1) cannot. The target's Type has to be the TargetType
  // of the sheet row, which is 1 for the ids 10 to 21.
  return record<ActivityDB>([&](auto& it) {
    it.Id = id;
    it.State = state;
    it.Targets = {record<ActivityTargetDB>([&](auto& target) {
      target.Type = 1;
      target.Num = progress;
    })};
  });
}

// An `expire` of 0 stands for a group without an end; any other value is a moment on the clock
// that now() reads. The purse mark and the recharged gold both travel in iVal1, which a test sets
// on the record afterwards.
Ref<ActivityGroupDB> group(int id, RecordList<ActivityDB> activities = {}, int expire = 0) {
  return record<ActivityGroupDB>([&](auto& it) {
    it.groupId = id;
    it.ExpireTime = expire;
    it.Acitivitys = std::move(activities);
  });
}

class ActivityGroups : public testing::Test, public TestUi {
 protected:
  ActivityGroups() {
    WindowTable::provide<WonderfulActivityLayer>(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    WindowTable::provide<Elsewhere>(WindowIds::WINDOW_VIP_LAYER);
    WindowTable::provide<Elsewhere>(WindowIds::WINDOW_TASK);
    WindowTable::provide<Elsewhere>(WindowIds::WINDOW_LEVELLAYER);
    Elsewhere::shownWith = {};
    sheets.add<SheetActivityGroupData>(
        {{.GroupId = 1, .GroupName = "Hunts", .Type = plainType, .Desc = "Hunt things."},
         {.GroupId = 2, .GroupName = "Feasts", .Type = plainType, .Desc = "Eat things."},
         {.GroupId = 3, .GroupName = "Returns", .Type = rechargeReturnType},
         {.GroupId = 4, .GroupName = "Patrons", .Type = vipType},
         {.GroupId = 5, .GroupName = "Bonus", .Type = dungeonType},
         {.GroupId = 6, .GroupName = "Odd", .Type = 42, .Desc = "Odd things."},
         {.GroupId = ActivityManager::VipGroupId, .GroupName = "Noble gifts", .Type = vipType},
         {.GroupId = 12, .GroupName = "Late feasts", .Type = plainType}});
    // Each activity shares its ID with its row in the target sheet below: activity 10 belongs to
    // group 1 and asks for 3, activity 11 for 5, and both activities of group 2 ask for 2.
    sheets.add<SheetActivitysData>({{.ID = 10, .GroupId = 1, .RewardId = 900},
                                    {.ID = 11, .GroupId = 1, .RewardId = 900},
                                    {.ID = 20, .GroupId = 2, .RewardId = 900},
                                    {.ID = 21, .GroupId = 2, .RewardId = 900}});
    sheets.add<SheetActivityTargetData>(
        {{.ID = 10, .TargetType = 1, .TargetNum = 3, .Desc = "Win fights"},
         {.ID = 11, .TargetType = 1, .TargetNum = 5, .Desc = "Win more"},
         {.ID = 20, .TargetType = 1, .TargetNum = 2, .Desc = "Feast"},
         {.ID = 21, .TargetType = 1, .TargetNum = 2, .Desc = "Feast again"}});
    // Reward 901 names item 1 twice, with 2 and with 5, and item 2 once. The dungeon test needs
    // the repeat to see that an item gets a single row.
    sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 1, .RewardNum = 500},
                                 {.ID = 901, .rewardType = 7, .RewardId = 1, .RewardNum = 2},
                                 {.ID = 901, .rewardType = 7, .RewardId = 1, .RewardNum = 5},
                                 {.ID = 901, .rewardType = 7, .RewardId = 2, .RewardNum = 1}});
    // Two kinds of level: 7 has Type 1 and is measured against MaxNormalDungeonId, while 10007 has
    // Type 2. The two tests on dungeon bonuses expect different messages for them when they are
    // not open.
    sheets.add<SheetDungeonLevelData>(
        {{.ID = 7, .Type = 1, .Name = "Mill"}, {.ID = 10007, .Type = 2, .Name = "Keep"}});
    std::vector<SheetVipLevelData> vipLevels;
    // The bound is inclusive, so the sheet holds the levels 0 to 12 and 12 is the last one. The
    // cases of the VIP pane rest on that end.
    for (int level = 0; level <= 12; ++level) vipLevels.push_back({.Level = level});
    sheets.add<SheetVipLevelData>(vipLevels);
    sheets.setText("VipDaily_Next", "Reach {0} for more");
    sheets.setText("VipDaily_First", "{0} gets these");
    sheets.setText("VipDaily_Own", "You are {0}");
    sheets.setText("AddDungeon_DoubleExp", "{0}: double");
    sheets.setText("AddDungeon_Drop", "Drops in {0}");
    sheets.setText("AddDungeon_NotOpen", "{0} is shut");
    enter();
  }

  void openWith(const RecordList<ActivityGroupDB>& groups) {
    // The groups arrive before the window opens, so its first drawing and its first selection
    // already rest on them. Tests that want a change on an open window push again themselves.
    server.push().InitActivitys(groups);
    windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    settle();
  }

  // Relies on the column of groups being the first list found in the frame; a list placed before
  // it would make each check of the selection read the wrong one.
  Ref<GameList> column() const { return findAll<GameList>(frame).at(0); }

  /// The selected group's id, or 0.
  int selectedGroup() const {
    const auto selected = column()->selected<ActivityGroupDB>();
    return selected ? selected->groupId.value() : 0;
  }

  // Throws instead of returning null, so a missing row ends the test here with a message and
  // callers can tap the result unchecked. A row is found only while the window shows it.
  Ref<ActivityGroupCell> rowOf(int groupId) const {
    for (const auto& cell : findAll<ActivityGroupCell>(frame)) {
      if (cell->item()->groupId == groupId) return cell;
    }
    throw std::runtime_error("no row of the group");
  }

  Ref<ActivityContentCell> activityRow(int id) const {
    for (const auto& cell : findAll<ActivityContentCell>(frame)) {
      if (cell->item()->Id == id) return cell;
    }
    throw std::runtime_error("no row of the activity");
  }

  // Null means that the row has no button at all, which is how a claimed activity looks. An
  // unfinished one has a button that is disabled, so the tests check the two cases differently.
  static Ref<GameButton> claimOf(const Ref<ActivityContentCell>& cell) {
    const auto buttons = findAll<GameButton>(cell);
    return buttons.empty() ? nullptr : buttons[0];
  }

  // The dot is known only by its size of 38 by 39. Other art for the dot, or another image of that
  // size in the row, would change the answer.
  static bool hasDot(const Ref<ActivityGroupCell>& cell) {
    return std::ranges::any_of(findAll<Image>(cell), [](const auto& image) {
      return image->width() == 38 && image->height() == 39;
    });
  }

  // Joins title and value because a countdown uses both parts, a caption and the time left,
  // whereas the tests for a permanent or past end compare the joined text with a single phrase.
  std::string endText() const {
    const auto end = findAll<GameTimeCtl>(frame).at(0)->timeLab();
    return end->title() + end->value();
  }
};

TEST_F(ActivityGroups, SelectsTheFirstGroupWithSomethingToClaim) {
  struct Case {
    int firstProgress;
    int secondProgress;
    int selected;
  };
  // The goals are 3 and 2. With {0, 0} nothing is ready and the first group is taken; with {0, 2}
  // only group 2 is ready; with {3, 2} both are, and the earlier one wins.
  for (const auto& c : {Case{0, 0, 1}, Case{0, 2, 2}, Case{3, 2, 1}}) {
    openWith(
        {group(1, {activity(10, c.firstProgress)}), group(2, {activity(20, c.secondProgress)})});
    EXPECT_EQ(selectedGroup(), c.selected) << c.firstProgress << " " << c.secondProgress;
    // Leaves the activity window, so that the next round chooses its selection on a fresh opening
    // and not from the one made in this round.
    windows()->open(WindowIds::WINDOW_TASK);
    settle();
  }
}

TEST_F(ActivityGroups, TheVipGroupHasItsDotForAnyVipUntilTheDaysPurseIsTaken) {
  struct Case {
    int vip;
    int taken;
    bool dot;
  };
  // VIP 0 has no purse, VIP 3 has one that is still to be had, and the last case has it taken
  // already. Only the middle one earns the dot.
  for (const auto& c : {Case{0, 0, false}, Case{3, 0, true}, Case{3, 1, false}}) {
    player()->VipLevel = c.vip;
    const auto patrons = group(ActivityManager::VipGroupId);
    patrons->iVal1 = c.taken;
    // Group 12 stands second with a finished activity (2 of 2). It gets the selection whenever the
    // VIP group in front of it has nothing to claim, which makes the selection a second witness
    // for the dot.
    openWith({patrons, group(12, {activity(20, 2)})});
    EXPECT_EQ(hasDot(rowOf(ActivityManager::VipGroupId)), c.dot) << c.vip << " " << c.taken;
    EXPECT_EQ(selectedGroup(), c.dot ? ActivityManager::VipGroupId : 12) << c.vip << " " << c.taken;
    windows()->open(WindowIds::WINDOW_TASK);
    settle();
  }
}

TEST_F(ActivityGroups, ShowsEachActivityByItsState) {
  // Group 2 is selected on opening although it stands second: activity 21 has 2 of 2, while group
  // 1 holds one activity already claimed and one at 1 of 5.
  openWith({group(1, {activity(10, 3, ActivityManager::Claimed), activity(11, 1)}),
            group(2, {activity(20, 1), activity(21, 2)})});
  EXPECT_EQ(selectedGroup(), 2);
  tap(rowOf(1));
  EXPECT_TRUE(shows("Win fights: (3/3)"));
  EXPECT_TRUE(shows("Win more: (1/5)"));
  EXPECT_EQ(claimOf(activityRow(10)), nullptr);
  EXPECT_FALSE(claimOf(activityRow(11))->isEnabled());
  EXPECT_TRUE(shows("Hunt things."));

  tap(rowOf(2));
  EXPECT_FALSE(claimOf(activityRow(20))->isEnabled());
  EXPECT_TRUE(claimOf(activityRow(21))->isEnabled());
  // One claimable activity is enough for the dot: 20 stands at 1 of 2, but 21 is complete. A
  // claimed activity does not count, even though its 3 of 3 still reads as finished.
  EXPECT_TRUE(hasDot(rowOf(2)));
  EXPECT_FALSE(hasDot(rowOf(1)));
}

TEST_F(ActivityGroups, ProgressBeyondTheGoalShowsBothNumbers) {
  openWith({group(1, {activity(10, 7)})});
  // The progress is shown as it came, 7 against 3, and not cut down to the goal.
  EXPECT_TRUE(shows("Win fights: (7/3)"));
  EXPECT_TRUE(claimOf(activityRow(10))->isEnabled());
}

TEST_F(ActivityGroups, ClaimsOnceAndMarksTheActivityThatWasTapped) {
  openWith({group(1, {activity(10, 0)}), group(2, {activity(20, 2)})});
  // Keeps hold of the record in the manager from before the claim, so that the check after the
  // reply shows the mark landing on this very record, that of group 2, whatever pane is on show by
  // then.
  const auto claimed = Global::activityMgr()->wonderfulGroups().at(1)->Acitivitys.at(0);
  ASSERT_EQ(selectedGroup(), 2);
  const auto button = claimOf(activityRow(20));
  tap(button);
  // The second tap comes before any reply. Taking one request and finding none left shows that it
  // sent nothing.
  tap(button);
  auto claim = server.take<request::GetActivityReward>();
  EXPECT_EQ(claim.id, 20);
  EXPECT_THAT(server.requests(), testing::IsEmpty());

  // The pane is built again for another group, and then for this one, while the claim waits.
  tap(rowOf(1));
  tap(rowOf(2));
  // This is a button of the rebuilt pane, not the one tapped before. It must still send nothing,
  // so the knowledge that a claim is waiting has to outlast the cells.
  tap(claimOf(activityRow(20)));
  EXPECT_THAT(server.requests(), testing::IsEmpty());

  // Without this check the toast found after the reply could have been there already.
  EXPECT_FALSE(shows(Lang::Gain()));
  claim.reply(0);
  settle();
  EXPECT_EQ(claimed->State, ActivityManager::Claimed);
  EXPECT_EQ(claimOf(activityRow(20)), nullptr);
  EXPECT_TRUE(shows(Lang::Received()));
  // A toast says what the claim brought.
  EXPECT_TRUE(shows(Lang::Gain()));
  EXPECT_FALSE(hasDot(rowOf(2)));
  EXPECT_EQ(selectedGroup(), 2);
}

TEST_F(ActivityGroups, ARefusedClaimLeavesTheRowAsItWas) {
  openWith({group(2, {activity(20, 2)})});
  tap(claimOf(activityRow(20)));
  // Any result other than 0 is a refusal here. The second claim at the end of the test shows that
  // the refusal also lifts the block on sending.
  server.take<request::GetActivityReward>().reply(1);
  settle();
  EXPECT_TRUE(claimOf(activityRow(20))->isEnabled());
  EXPECT_TRUE(hasDot(rowOf(2)));
  tap(claimOf(activityRow(20)));
  EXPECT_EQ(server.take<request::GetActivityReward>().id, 20);
}

TEST_F(ActivityGroups, AStateTheClientDoesNotKnowCanBeClaimedAsItsButtonShows) {
  // State 5 is none of the known ones and the progress is 0 of 2, so nothing but the odd state can
  // be what enables the button. The tap must then really send the claim, or the button would
  // promise something that does not happen.
  openWith({group(2, {activity(20, 0, 5)})});
  ASSERT_TRUE(claimOf(activityRow(20))->isEnabled());
  tap(claimOf(activityRow(20)));
  EXPECT_EQ(server.take<request::GetActivityReward>().id, 20);
}

TEST_F(ActivityGroups, WhenTheLastGroupGoesNothingOfItStaysOnShow) {
  // The end lies 600 ahead, so a countdown is running when the group goes. Otherwise the empty end
  // text checked below would prove little.
  openWith({group(1, {activity(10, 3)}, now() + 600)});
  ASSERT_TRUE(shows("Hunt things."));
  server.push().RemoveActivity(1);
  settle();
  EXPECT_TRUE(findAll<ActivityGroupCell>(frame).empty());
  EXPECT_TRUE(findAll<ActivityContentCell>(frame).empty());
  EXPECT_FALSE(shows("Hunt things."));
  EXPECT_EQ(endText(), "");
}

TEST_F(ActivityGroups, AGroupTakenAwayAboveTheSelectionShowsTheOneNowInItsPlace) {
  openWith({group(1, {activity(10, 0)}), group(2, {activity(20, 0)})});
  tap(rowOf(2));
  server.push().RemoveActivity(1);
  settle();
  EXPECT_EQ(findAll<ActivityGroupCell>(frame).size(), 1U);
  EXPECT_EQ(selectedGroup(), 2);
  // The selection was beyond the shorter list: the first group is selected and shown.
  server.push().InitActivitys({group(1, {activity(10, 0)}), group(2, {activity(20, 0)})});
  settle();
  tap(rowOf(2));
  EXPECT_TRUE(shows("Eat things."));
  server.push().AddActivity(group(6));
  settle();
  tap(rowOf(2));
  // The groups are now 1, 2 and 6 with the second selected. Removing the first leaves 2 and 6, and
  // the second place belongs to 6: the selection holds its position, not its group. The
  // description has to change with it.
  server.push().RemoveActivity(1);
  settle();
  EXPECT_EQ(selectedGroup(), 6);
  EXPECT_TRUE(shows("Odd things."));
  EXPECT_TRUE(findAll<ActivityContentCell>(frame).empty());
}

TEST_F(ActivityGroups, TheEndIsPermanentCountedDownOrPast) {
  // One group for each kind of end: an hour ahead, none at all, and ten before now. The first is
  // selected on opening because none of them has anything to claim.
  openWith({group(1, {}, now() + 3600), group(2, {}, 0), group(6, {}, now() - 10)});
  EXPECT_THAT(endText(), testing::StartsWith(Lang::ActivityGroup_EndsIn()));
  // The text begins with the caption, and this makes sure that something follows it, namely the
  // time left.
  EXPECT_NE(endText(), Lang::ActivityGroup_EndsIn());
  tap(rowOf(2));
  EXPECT_EQ(endText(), Lang::ActivityGroup_Forever());
  // Lets the clock run on, since a permanent group must not start counting or turn into one that
  // has ended.
  advance(1);
  EXPECT_EQ(endText(), Lang::ActivityGroup_Forever());
  tap(rowOf(6));
  EXPECT_EQ(endText(), Lang::ActivityGroup_Ended());
}

TEST_F(ActivityGroups, AGroupOrActivityThatTheSheetsLackShowsNothingOfIt) {
  // The group, its activity 770 and a null entry are all things that the pane has to pass over.
  // The group still gets a row and can be selected; only its content stays empty.
  const auto unknown = group(77, {activity(770, 9, ActivityManager::Claimable), nullptr});
  openWith({unknown, group(1, {activity(10, 0), activity(99, 1)})});
  tap(rowOf(77));
  EXPECT_EQ(selectedGroup(), 77);
  EXPECT_TRUE(findAll<ActivityContentCell>(frame).empty());
  tap(rowOf(1));
  EXPECT_TRUE(shows("Win fights: (0/3)"));
  // Activity 99 is in a known group but not in the sheets. It does get a row, and with no goal to
  // measure its progress of 1 against, the button stays disabled.
  EXPECT_FALSE(claimOf(activityRow(99))->isEnabled());
}

TEST_F(ActivityGroups, TheRechargeReturnPaneShowsHalfOfTodayTomorrow) {
  // The half is rounded down: 7 gives 3 and 1001 gives 500.
  for (const auto& [today, tomorrow] : {std::pair{7, 3}, {0, 0}, {1001, 500}}) {
    EXPECT_EQ(ActivityGroupTypeRechargeReturn::returnedTomorrow(today), tomorrow) << today;
  }
  auto returns = group(3);
  returns->iVal1 = 7;
  openWith({returns});
  EXPECT_TRUE(shows(Lang::RechargeReturn_Today() + "7"));
  // The large number is what comes back tomorrow, half of the 7 shown as today's gold, so the two
  // figures on the pane are checked against one value.
  EXPECT_EQ(findAll<ImageNumbers>(frame).at(0)->num(), 3);
  tap(Lang::Charge());
  EXPECT_TRUE(shows("elsewhere"));
}

// A purchase comes back as the group's new value while the pane is shown: both figures follow it,
// with no other group chosen in between.
TEST_F(ActivityGroups, TheRechargeReturnPaneFollowsTheGoldRechargedWhileShown) {
  openWith({group(3)});
  EXPECT_TRUE(shows(Lang::RechargeReturn_Today() + "0"));
  // Only the value of group 3 is pushed, with no new record: 181 today makes 90 tomorrow.
  server.push().UpdateActivitGroupVals(3, 181);
  settle();
  EXPECT_TRUE(shows(Lang::RechargeReturn_Today() + "181"));
  EXPECT_FALSE(shows(Lang::RechargeReturn_Today() + "0"));
  EXPECT_EQ(findAll<ImageNumbers>(frame).at(0)->num(), 90);
  // The groups sent anew, as the play day turns, keep the pane on show; a purchase after that
  // changes the new record of the group, which the pane follows too.
  auto anew = group(3);
  anew->iVal1 = 181;
  server.push().InitActivitys({anew});
  settle();
  // This reaches the record that came with the second push. A pane still bound to the first one
  // would stay at 181 and 90 where 241 and 120 are due.
  server.push().UpdateActivitGroupVals(3, 241);
  settle();
  EXPECT_TRUE(shows(Lang::RechargeReturn_Today() + "241"));
  EXPECT_EQ(findAll<ImageNumbers>(frame).at(0)->num(), 120);
}

TEST_F(ActivityGroups, TheVipPaneHasABlockForTheLevelAndOneForTheNextUpToTheLast) {
  struct Case {
    int vip;
    std::vector<std::string> buttons;
    std::string first;
  };
  // The VIP sheet's last level is 12: the top has no level above it to show; 9 stands alone too.
  // "VIP 3", one blank before the level, as the other VIP windows write it.
  const std::string claim = Lang::Receive();
  const std::string recharge = Lang::Charge();
  // The claim button belongs to the block of the player's own level, the recharge button to the
  // block of the next. VIP 0 has only the second, VIP 3 and 10 have both. The largest int has no
  // int above it, so working out "the next level" by adding one would overflow there.
  for (const auto& c :
       {Case{0, {recharge}, "VIP 1 gets these"}, Case{3, {claim, recharge}, "You are VIP 3"},
        Case{9, {claim}, "You are VIP 9"}, Case{10, {claim, recharge}, "Reach VIP 11 for more"},
        Case{12, {claim}, "You are VIP 12"},
        Case{std::numeric_limits<int>::max(), {claim}, "You are VIP 2147483647"}}) {
    player()->VipLevel = c.vip;
    openWith({group(4)});
    std::vector<std::string> buttons;
    // The frame holds other buttons too, so only the two labels in question are collected. The
    // order is compared as well: claim stands before recharge.
    for (const auto& button : findAll<GameButton>(frame)) {
      if (button->label() == recharge || button->label() == claim)
        buttons.push_back(button->label());
    }
    EXPECT_EQ(buttons, c.buttons) << c.vip;
    EXPECT_TRUE(shows(c.first)) << c.vip;
    if (c.vip == 3) {
      EXPECT_TRUE(shows("Reach VIP 4 for more"));
    }
    windows()->open(WindowIds::WINDOW_TASK);
    settle();
  }
}

/// The purses of VIP 3 and 4 in the group of the VIPs' daily purse.
class VipPurses : public ActivityGroups {
 protected:
  static constexpr int patrons = ActivityManager::VipGroupId;

  VipPurses() {
    // For target type 3 the TargetNum is the VIP level itself: 1103 is the purse of VIP 3 and pays
    // reward 903, and 1104 that of VIP 4 with reward 904. No other level has a purse in this
    // fixture.
    sheets.add<SheetActivitysData>({{.ID = 1103, .GroupId = patrons, .RewardId = 903},
                                    {.ID = 1104, .GroupId = patrons, .RewardId = 904}});
    sheets.add<SheetActivityTargetData>({{.ID = 1103, .TargetType = 3, .TargetNum = 3},
                                         {.ID = 1104, .TargetType = 3, .TargetNum = 4}});
    sheets.add<SheetRewardData>({{.ID = 903, .rewardType = 1, .RewardNum = 3000},
                                 {.ID = 903, .rewardType = 2, .RewardNum = 15},
                                 {.ID = 904, .rewardType = 1, .RewardNum = 4000}});
    player()->VipLevel = 3;
  }

  // Searches the frame at each call, so after reopen() it gives the pane on show then and not one
  // from before.
  Ref<ActivityGroupTypeVipLevelReward> pane() const {
    return findAll<ActivityGroupTypeVipLevelReward>(frame).at(0);
  }
  // Goes away and comes back without pushing the groups again. What the window shows afterwards
  // can therefore only come from what the client itself has kept.
  void reopen() {
    windows()->open(WindowIds::WINDOW_TASK);
    settle();
    windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    settle();
  }
};

TEST_F(VipPurses, ThePaneListsThePursesOfTheLevelAndTheNextAndTheDaysIsClaimedOnce) {
  openWith({group(patrons)});
  std::vector<int> listed;
  for (const auto& icon : findAll<TriggeredIcon>(pane())) {
    listed.push_back(refCast<ResourceDB>(icon->data())->Num);
  }
  // First the two rewards of VIP 3, then the single one of VIP 4, which is listed to be seen but
  // is not part of today's claim.
  EXPECT_THAT(listed, ElementsAre(3000, 15, 4000));
  ASSERT_TRUE(pane()->claimButton() && pane()->claimButton()->isEnabled());
  tap(pane()->claimButton());
  tap(pane()->claimButton());
  auto claim = server.take<request::GetActivityExpireGroupReward>();
  EXPECT_EQ(claim.groupId, patrons);
  EXPECT_THAT(server.requests(), testing::IsEmpty());

  // A window opened again meanwhile sends nothing, and the answer reaches it.
  reopen();
  EXPECT_FALSE(pane()->claimButton()->isEnabled());
  tap(pane()->claimButton());
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  claim.reply(0);
  settle();
  // The pane with the rewards is sought from the stage, as it is not expected inside the window's
  // frame.
  EXPECT_FALSE(findAll<GetRewardPane>(stage.get()).empty());
  EXPECT_TRUE(shows("3000"));
  EXPECT_FALSE(pane()->claimButton());
  EXPECT_TRUE(shows(Lang::Received()));
  EXPECT_FALSE(hasDot(rowOf(patrons)));
  // The purse stays taken on another opening, so the reply must have marked the group's record and
  // not merely redrawn the pane.
  reopen();
  EXPECT_FALSE(pane()->claimButton());
}

// The groups sent anew as the play day turns begin the purse again: the pane on show offers it
// as its row's dot does, where it kept the word of the day before.
TEST_F(VipPurses, ThePurseOfTheNewDayIsOfferedByThePaneOnShow) {
  auto taken = group(patrons);
  taken->iVal1 = ActivityManager::VipPurseTaken;
  openWith({taken});
  EXPECT_FALSE(pane()->claimButton());
  EXPECT_FALSE(hasDot(rowOf(patrons)));
  // The new record carries no mark of a taken purse. The row and the pane both have to follow it,
  // though the window was neither closed nor given another selection.
  server.push().InitActivitys({group(patrons)});
  settle();
  EXPECT_TRUE(hasDot(rowOf(patrons)));
  ASSERT_TRUE(pane()->claimButton());
  EXPECT_TRUE(pane()->claimButton()->isEnabled());
  EXPECT_FALSE(shows(Lang::Received()));
  tap(pane()->claimButton());
  EXPECT_EQ(server.take<request::GetActivityExpireGroupReward>().groupId, patrons);
}

// A recharge that makes the player a VIP, or raises the level, while the pane is shown: the pane
// offers the purse of the new level, and the row has its dot, with nothing else chosen between.
TEST_F(VipPurses, ARechargeThatRaisesTheLevelShowsItsPurseAtOnce) {
  player()->VipLevel = 0;
  openWith({group(patrons)});
  EXPECT_FALSE(hasDot(rowOf(patrons)));
  EXPECT_FALSE(pane()->claimButton());
  // The level comes as a push, unlike the plain assignment to VipLevel above, and this is what
  // tells the open window to draw itself again.
  server.push().VipLevelUpdated(3);
  settle();
  EXPECT_TRUE(hasDot(rowOf(patrons)));
  ASSERT_TRUE(pane()->claimButton());
  EXPECT_TRUE(pane()->claimButton()->isEnabled());
  EXPECT_TRUE(shows("You are VIP 3"));
  EXPECT_FALSE(shows("VIP 1 gets these"));
  // Two rewards for VIP 3 and one for VIP 4. At VIP 0 the pane had listed neither.
  EXPECT_EQ(findAll<TriggeredIcon>(pane()).size(), 3U) << "the purses of VIP 3 and 4";
}

TEST_F(VipPurses, ARefusedPurseSaysWhyAndALevelWithoutOneHasNoClaim) {
  openWith({group(patrons)});
  tap(pane()->claimButton());
  // The result -2 has a text of its own, and the purse stays on offer after it.
  server.take<request::GetActivityExpireGroupReward>().reply(-2);
  settle();
  EXPECT_TRUE(shows(Lang::GetActivityExpireGroupReward_neg_2()));
  EXPECT_TRUE(pane()->claimButton()->isEnabled());
  EXPECT_TRUE(hasDot(rowOf(patrons)));

  // Neither VIP 5 nor VIP 6 has a purse in the sheets, so both blocks are empty. The claim button
  // is still drawn but disabled, whereas VIP 0 has no such button.
  player()->VipLevel = 5;
  reopen();
  EXPECT_TRUE(findAll<TriggeredIcon>(pane()).empty());
  EXPECT_FALSE(pane()->claimButton()->isEnabled());
}

TEST_F(VipPurses, TheClaimShowsThePurseOfTheLevelAtTheClaim) {
  openWith({group(patrons)});
  // A recharge from the next level's block, while the pane stays drawn for VIP 3.
  player()->VipLevel = 4;
  // The level was assigned directly, so nothing redraws the pane, which goes on listing 3000, 15
  // and 4000. The claim must nevertheless show the 4000 of VIP 4 alone.
  tap(pane()->claimButton());
  server.take<request::GetActivityExpireGroupReward>().reply(0);
  settle();
  const auto shown = findAll<GetRewardPane>(stage.get());
  ASSERT_EQ(shown.size(), 1U);
  std::vector<int> given;
  for (const auto& reward : shown.at(0)->rewards()) given.push_back(reward->Num);
  EXPECT_THAT(given, ElementsAre(4000));
}

TEST_F(VipPurses, TheClaimsLineReadsInOneSizeThoughALongNameShrinksIt) {
  sheets.setText("Activity_FinishAndGet", "For {0} you receive:");
  sheets.add<SheetActivityGroupData>({.GroupId = patrons,
                                      .GroupName = "Patronage of the Oldest Houses of the Vale",
                                      .Type = vipType});
  openWith({group(patrons)});
  tap(pane()->claimButton());
  server.take<request::GetActivityExpireGroupReward>().reply(0);
  settle();
  std::set<double> sizes;
  for (const auto& label : findAll<GameLabel>(findAll<GetRewardPane>(stage.get()).at(0))) {
    // Picks out the line by its opening words, which the text set above guarantees. The pane has
    // other labels, whose sizes do not matter here.
    if (!label->text().starts_with("For ")) continue;
    // The line may be made of several runs, with the group's name in a format of its own.
    // Gathering the sizes in a set leaves one entry only if all runs were shrunk alike.
    for (const auto& run : label->textField().layout().text().runs()) sizes.insert(run.format.size);
  }
  ASSERT_EQ(sizes.size(), 1u);
  // Proves that the name really was too long for the full size. Without it a name that fits would
  // pass the check above and test nothing.
  EXPECT_LT(*sizes.begin(), 14);
}

TEST_F(ActivityGroups, TheDungeonPaneListsDoubleExperienceAndOneDropAnItem) {
  sheets.add<SheetActivityDungeonLevelData>(
      {{.GroupId = 5, .MinLevelId = 1, .MaxLevelId = 7, .ExpMul = 2, .RewardId = 901}});
  // The bonus row is in the sheet by now, but the group has not been pushed, and a group that is
  // not running gives no bonuses.
  EXPECT_TRUE(ActivityGroupTypeAddDungeon::bonusesOf(5).empty());
  openWith({group(5)});
  const auto rows = ActivityGroupTypeAddDungeon::bonusesOf(5);
  // The first row is the double experience and has no drop. Item 1 follows once with 5, neither
  // the 2 of its other row nor the sum of 7, and then item 2.
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_FALSE(rows[0]->drop);
  EXPECT_EQ(rows[1]->drop->RewardNum, 5);
  EXPECT_EQ(rows[2]->drop->RewardId, 2);
  EXPECT_TRUE(shows("Mill: double"));
  EXPECT_TRUE(shows("Drops in Mill"));

  // The rows lead to level 7. With 6 reached it is shut, and with exactly 7 it opens, so the
  // comparison includes the level itself.
  player()->MaxNormalDungeonId = 6;
  tap(findAll<GameButton>(findAll<ActivityAddDungeonCell>(frame).at(0)).at(0));
  EXPECT_TRUE(shows("Mill is shut"));
  player()->MaxNormalDungeonId = 7;
  tap(findAll<GameButton>(findAll<ActivityAddDungeonCell>(frame).at(0)).at(0));
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);
  // An argument of another type would give the null default, which the assertion catches before
  // the level is read.
  const auto map = Elsewhere::shownWith.valueOr(Ref<LevelWindowData>());
  ASSERT_TRUE(map);
  EXPECT_EQ(map->levelId, 7);
}

// Every other row of both kinds of list lies on a yellow band, from the first.
TEST_F(ActivityGroups, TheEvenRowsOfEitherListLieOnTheBand) {
  // The band has to be the row's first child, so that it lies beneath everything else, and has to
  // cover the row in full. Any other image at the bottom of the row does not count.
  const auto banded = [](const Ref<Sprite>& row) {
    const auto band = row->numChildren() > 0 ? refCast<Image>(row->childAt(0)) : nullptr;
    return band && band->width() == row->width() && band->height() == row->height();
  };
  sheets.add<SheetActivityDungeonLevelData>(
      {{.GroupId = 5, .MinLevelId = 1, .MaxLevelId = 7, .ExpMul = 2, .RewardId = 901}});
  openWith({group(1, {activity(10, 0), activity(11, 0)}), group(5)});
  tap(rowOf(1));
  EXPECT_TRUE(banded(activityRow(10)));
  EXPECT_FALSE(banded(activityRow(11)));

  tap(rowOf(5));
  std::vector<bool> bands;
  for (const auto& row : findAll<ActivityAddDungeonCell>(frame)) bands.push_back(banded(row));
  EXPECT_THAT(bands, ElementsAre(true, false, true));
}

TEST_F(ActivityGroups, AnEliteLevelBeyondTheProgressIsToldWithoutItsName) {
  // The range is the single level 10007, and the player's progress is left as it was on entering.
  // Unlike "Mill is shut" for level 7, the refusal must not give away the name Keep.
  sheets.add<SheetActivityDungeonLevelData>(
      {{.GroupId = 5, .MinLevelId = 10007, .MaxLevelId = 10007, .ExpMul = 2}});
  openWith({group(5)});
  tap(Lang::Go_Now());
  EXPECT_TRUE(shows(Lang::Not_Open1()));
  EXPECT_FALSE(shows("Keep is shut"));
  EXPECT_NE(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);
}

}  // namespace
}  // namespace pelor::test
