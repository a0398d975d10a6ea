#include <algorithm>

#include <fmt/format.h>

#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/ActivityTargetDB.h"
#include "game/records/IntInt.h"
#include "tests/tour/Tour.h"
#include "ui/activitygroup/ActivityContentCell.h"
#include "ui/activitygroup/ActivityGroupCell.h"
#include "ui/activitygroup/WonderfulActivityLayer.h"
#include "ui/dailyquest/DailyLivenessPane.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

Ref<ActivityDB> activity(int id, int type, int progress, int state = 0) {
  return record<ActivityDB>([&](auto& it) {
    it.Id = id;
    it.State = state;
    it.Targets = {record<ActivityTargetDB>([&](auto& target) {
      target.Type = type;
      target.Num = progress;
    })};
  });
}

Ref<ActivityGroupDB> group(int id, RecordList<ActivityDB> activities, int expire, int value = 0) {
  return record<ActivityGroupDB>([&](auto& it) {
    it.groupId = id;
    it.ExpireTime = expire;
    it.iVal1 = value;
    it.Acitivitys = std::move(activities);
  });
}

Ref<IntInt> status(int id, int count) {
  return record<IntInt>([&](auto& it) {
    it.iVal1 = id;
    it.iVal2 = count;
  });
}

/// The events window with each kind of pane, and the daily quests, with the rows of the sample
/// world.
class ActivitiesTour : public Tour {
 protected:
  ActivitiesTour() {
    WindowTable::provide<ui::activitygroup::WonderfulActivityLayer>(
        WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    WindowTable::provide<ui::dailyquest::DayActivityLayer>(WindowIds::WINDOW_DAY_ACTIVITY);
    enter();
    player()->VipLevel = 3;
    player()->MaxNormalDungeonId = 5;
  }

  void openGroups() {
    server.push().InitActivitys(
        {group(1, {activity(101, 1, 3, 1), activity(102, 1, 4)}, now() + 5 * 3600 + 125),
         group(2, {}, 0, 7), group(4, {}, now() + 63 * 3600 + 1800), group(11, {}, 0),
         group(5, {activity(501, 2, 120)}, now() + 3600)});
    windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    advance(1);
  }

  double noteHeight() const {
    for (const auto& label : findAll<TitleLabel>(frame)) {
      if (label->title() == Lang::ActivityGroup_Note()) return label->height();
    }
    return 0;
  }

  void showGroup(int groupId) {
    for (const auto& cell : findAll<ui::activitygroup::ActivityGroupCell>(frame)) {
      if (cell->item()->groupId == groupId) tap(cell);
    }
    advance(1);
  }
};

TEST_P(ActivitiesTour, ActivityGroups) {
  openGroups();
  showGroup(1);
  picture("activities-goals");
  // Each group's note stands in one line above the rule that the window's art draws below it: a
  // second line would run over the rule.
  const double noteHeight = this->noteHeight();
  showGroup(2);
  picture("activities-recharge-return");
  EXPECT_EQ(this->noteHeight(), noteHeight) << "Gold Back";
  showGroup(11);
  picture("activities-vip");
  EXPECT_EQ(this->noteHeight(), noteHeight) << "Patronage";
  showGroup(4);
  picture("activities-dungeon");
  EXPECT_EQ(this->noteHeight(), noteHeight) << "Harvest";
  showGroup(5);
  EXPECT_EQ(this->noteHeight(), noteHeight) << "Spending";
}

// A goal's whole line stands before the first reward, with five digits of progress: a day's
// gold spent or fights won reach that far.
TEST_P(ActivitiesTour, LargeProgressBeforeTheRewards) {
  server.push().InitActivitys(
      {group(1, {activity(101, 1, 99999, 2), activity(102, 1, 99999, 2)}, now() + 5 * 3600),
       group(5, {activity(501, 2, 99999, 2)}, now() + 3600)});
  windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
  advance(1);
  for (const int groupId : {1, 5}) {
    showGroup(groupId);
    picture(fmt::format("activities-large-progress-{}", groupId));
    for (const auto& cell : findAll<ui::activitygroup::ActivityContentCell>(frame)) {
      const auto icons = findAll<TriggeredIcon>(cell);
      ASSERT_FALSE(icons.empty());
      bool seen = false;
      for (const auto& label : findAll<GameLabel>(cell)) {
        if (label->text().find("99999") == std::string::npos) continue;
        seen = true;
        label->validate();
        EXPECT_LT(label->x() + label->width(), icons[0]->x()) << label->text();
        EXPECT_EQ(label->text().find("..."), std::string::npos) << label->text();
      }
      EXPECT_TRUE(seen) << groupId;
    }
  }
}

// A claim's toast, a line a reward, in a box as high as its lines.
TEST_P(ActivitiesTour, AClaimsToast) {
  server.push().InitActivitys(
      {group(1, {activity(101, 1, 3, 1), activity(102, 1, 10, 2)}, now() + 5 * 3600)});
  windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
  advance(1);
  tap(Lang::Receive());
  server.take<request::GetActivityReward>().reply(0);
  advance(0.4);
  picture("activities-claim-toast");
}

TEST_P(ActivitiesTour, TheVipPurseTakenToday) {
  server.push().InitActivitys({group(11, {}, 0, 1)});
  windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
  advance(1);
  picture("activities-vip-claimed");
}

// The purse of VIP 6 claimed: its three rewards two to a row, as in every rewards pop-up.
TEST_P(ActivitiesTour, TheVipPurseClaimed) {
  player()->VipLevel = 6;
  server.push().InitActivitys({group(11, {}, 0)});
  windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
  advance(1);
  tap(Lang::Receive());
  server.take<request::GetActivityExpireGroupReward>().reply(0);
  advance(1);
  picture("activities-vip-purse-claimed");
}

// VIP 9 sees its own purse alone, as the top level, 15, which has no level above it to show.
TEST_P(ActivitiesTour, TheVipPursesNearTheTop) {
  for (const int level : {9, 15}) {
    player()->VipLevel = level;
    server.push().InitActivitys({group(11, {}, 0)});
    windows()->open(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    advance(1);
    picture(fmt::format("activities-vip-{}", level));
    windows()->open(WindowIds::WINDOW_DAY_ACTIVITY);
    advance(1);
  }
}

TEST_P(ActivitiesTour, DailyQuests) {
  server.push().UpdateDailyQuestList({status(3, 2), status(5, 50), status(6, 10), status(100, 1)});
  server.push().UpdateDailyQuestLiveness(70);
  server.push().UpdateDailyQuestLivenessGotId(1);
  windows()->open(WindowIds::WINDOW_DAY_ACTIVITY);
  advance(1.5);
  picture("daily-quests");
}

// The fill that reaches a chest's points ends under that chest, past its middle, and short of them
// it stays left of the middle: at 30 of 120 the first chest opens, and the fill runs no further.
TEST_P(ActivitiesTour, DailyQuestsTheFirstChestReached) {
  // A chest's picture is 56 wide about its place.
  constexpr double halfChest = 28;
  windows()->open(WindowIds::WINDOW_DAY_ACTIVITY);
  advance(1.5);
  const auto pane = findAll<ui::dailyquest::DailyLivenessPane>(stage.get()).at(0);
  const auto chestAt = [&](int tier) {
    auto chests = findAll<SpriteButton>(pane.get());
    std::ranges::sort(chests, {}, [](const auto& chest) { return chest->x(); });
    return chests.at(static_cast<std::size_t>(tier))->x();
  };
  for (const int tier : {3, 2, 1, 0}) {
    const int points = 30 * (tier + 1);
    server.push().UpdateDailyQuestLiveness(points - 1);
    advance(0.5);
    EXPECT_LT(pane->barEnd(), chestAt(tier)) << points - 1;
    server.push().UpdateDailyQuestLiveness(points);
    advance(0.5);
    // The last chest stands over the full bar's end.
    EXPECT_GT(pane->barEnd(), chestAt(tier) - (tier < 3 ? 0 : halfChest)) << points;
    EXPECT_LT(pane->barEnd(), chestAt(tier) + halfChest) << points;
  }
  picture("daily-quests-first-chest");
}

// Each meal is served in its hours, and its name and words say when: shown still to come after
// midnight, the midday meal's button grey; the evening's feast and the supper in their hours, which
// the server counts ready to be eaten.
TEST_P(ActivitiesTour, DailyMeals) {
  for (const int hour : {0, 19, 22}) {
    advance((hour - Common::localTime(Common::now()).hour + 24) % 24 * 3600.0);
    server.push().UpdateDailyQuestList(
        {status(1, 0), status(2, hour == 19 ? 1 : 0), status(14, hour == 22 ? 1 : 0)});
    windows()->open(WindowIds::WINDOW_DAY_ACTIVITY);
    advance(1.5);
    picture(fmt::format("daily-quests-meal-{}", hour));
    windows()->closeWindow();
    advance(1);
  }
}

// The midday meal eaten the day before stays in the night until the play day turns at 04:00, its
// button grey and saying what comes next.
TEST_P(ActivitiesTour, DailyMealTaken) {
  advance((2 - Common::localTime(Common::now()).hour + 24) % 24 * 3600.0);
  server.push().UpdateDailyQuestList({status(1, -1), status(3, 1)});
  windows()->open(WindowIds::WINDOW_DAY_ACTIVITY);
  advance(1.5);
  picture("daily-quests-meal-taken");
}

TEST_P(ActivitiesTour, DailyQuestsAllDone) {
  RecordList<IntInt> taken;
  for (const int id : {1, 2, 14, 3, 5, 6, 7, 100, 8}) taken.push_back(status(id, -1));
  server.push().UpdateDailyQuestList(taken);
  server.push().UpdateDailyQuestLivenessGotId(4);
  windows()->open(WindowIds::WINDOW_DAY_ACTIVITY);
  advance(1.5);
  picture("daily-quests-empty");
}

INSTANTIATE_TEST_SUITE_P(Screens, ActivitiesTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
