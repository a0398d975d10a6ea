#include <algorithm>
#include <chrono>
#include <regex>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/ActivityGroupDB.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/activitygroup/ActivityContentCell.h"
#include "ui/activitygroup/ActivityGroupCell.h"
#include "ui/hall/HallScene.h"
#include "ui/recharge/RechargeReward.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulLayer.h"

namespace pelor::test {
namespace {

using ui::activitygroup::ActivityContentCell;
using ui::activitygroup::ActivityGroupCell;

constexpr int festivalCrier = 27;
constexpr int hunterGroup = 1;
constexpr int returnGroup = 2;
constexpr int harvestGroup = 4;
constexpr int patronGroup = 11;

/// The seconds that a time such as "6d 23h 45m 37s" or "167h 46m" gives.
double secondsIn(const std::string& time) {
  static const std::regex part("([0-9]+)([dhms])");
  double seconds = 0;
  for (auto it = std::sregex_iterator(time.begin(), time.end(), part); it != std::sregex_iterator();
       ++it) {
    const char unit = (*it)[2].str()[0];
    const double count = std::stod((*it)[1].str());
    seconds += count * (unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
  }
  return seconds;
}

class ActivityGroups : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  /// From the town: the festival crier opens the events window.
  void visitTheCrier() {
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
    const auto npc = SheetNPCData::findByPK(festivalCrier);
    stage.tap(
        hall()->unitLayer()->localToGlobal({static_cast<double>(npc->PosX), npc->PosY - 40.0}));
    waitUntil([] {
      return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER);
    });
    wait(0.5);
  }

  Ref<ActivityGroupCell> rowOf(int groupId) const {
    for (const auto& cell : findAll<ActivityGroupCell>(stage.get())) {
      if (cell->item()->groupId == groupId) return cell;
    }
    return nullptr;
  }

  int selectedGroup() const {
    const auto lists = findAll<GameList>(stage.get());
    for (const auto& list : lists) {
      if (const auto group = list->selected<ActivityGroupDB>()) return group->groupId;
    }
    return 0;
  }

  Ref<GameButton> claimOf(int activityId) const {
    for (const auto& cell : findAll<ActivityContentCell>(stage.get())) {
      if (cell->item()->Id != activityId) continue;
      const auto buttons = findAll<GameButton>(cell);
      return buttons.empty() ? nullptr : buttons[0];
    }
    return nullptr;
  }

  int claimsHeard() const {
    return sandbox.game->visit().heard<sandbox::request::GetActivityReward>();
  }
};

TEST_F(ActivityGroups, TheCrierShowsTheGroupsAndAGoalReachedIsClaimedOnce) {
  enterAsVeteran();
  sandbox.game->act("deeds.count", {"fights", "1"});
  sandbox.game->act("deeds.count", {"recharged", "7"});
  visitTheCrier();
  // The veteran's daily purse waits: the window opens on it.
  EXPECT_EQ(selectedGroup(), patronGroup);
  tap(rowOf(hunterGroup));
  wait(0.3);
  EXPECT_TRUE(shows("Win fights: (1/3)"));
  // The end and the note stand one blank from their captions, as words do: "Ends in 5h 2m 2s".
  int captions = 0;
  for (const auto& label : findAll<TitleLabel>(stage.get())) {
    if (label->title().empty() || label->value().empty()) continue;
    EXPECT_LT(gapAfterCaption(label), 7) << label->title();
    ++captions;
  }
  EXPECT_GE(captions, 2);
  ASSERT_TRUE(claimOf(101));
  EXPECT_FALSE(claimOf(101)->isEnabled());

  // Two more wins: the group has something to claim, and its pane stays as it was drawn.
  sandbox.game->act("deeds.count", {"fights", "2"});
  wait(0.5);
  EXPECT_TRUE(rowOf(hunterGroup)->hasDot());
  EXPECT_FALSE(claimOf(101)->isEnabled());

  tap(rowOf(returnGroup));
  waitFor(Lang::RechargeReturn_Today() + "7");
  EXPECT_EQ(findAll<ImageNumbers>(stage.get()).at(0)->num(), 3);
  tap(Lang::Charge());
  waitUntil([&] { return !findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
  // Its close button lies on top of it.
  const auto vip = findAll<ui::recharge::VIPLayer>(stage.get()).at(0);
  tap(vip->childAt(vip->numChildren() - 1));
  wait(0.5);
  // Gold bought while the pane is shown: both of its figures follow at once.
  sandbox.game->act("deeds.count", {"recharged", "60"});
  waitFor(Lang::RechargeReturn_Today() + "67");
  EXPECT_EQ(findAll<ImageNumbers>(stage.get()).at(0)->num(), 33);

  tap(rowOf(hunterGroup));
  wait(0.3);
  ASSERT_TRUE(claimOf(101)->isEnabled());
  const auto claim = claimOf(101);
  tap(claim);
  tap(claim);
  waitFor(Lang::Received());
  EXPECT_EQ(claimsHeard(), 1);
  // The reward's toast tells what was gained, the silver in green.
  const auto toasts = findAll<TextPopupPane>(stage.get());
  ASSERT_EQ(toasts.size(), 1U);
  std::string green = Common::setColorToString(Lang::Gain(), AssetsPack::LABEL_GREEN);
  green.erase(green.rfind("</font>"));
  EXPECT_THAT(findAll<GameLabel>(toasts[0]).at(0)->text(), testing::StartsWith(green));
  EXPECT_THAT(findAll<GameLabel>(toasts[0]).at(0)->text(), testing::HasSubstr("Silver ×3000"));
  EXPECT_FALSE(rowOf(hunterGroup)->hasDot());
  EXPECT_EQ(selectedGroup(), hunterGroup);

  // The group above the one shown goes: the pane shows the group now in that place.
  tap(rowOf(returnGroup));
  wait(0.3);
  sandbox.game->act("activities.remove", {std::to_string(hunterGroup)});
  wait(0.5);
  EXPECT_FALSE(rowOf(hunterGroup));
  EXPECT_EQ(selectedGroup(), harvestGroup);
  EXPECT_TRUE(shows(Common::Substitute(Lang::AddDungeon_DoubleExp(), "")));
}

// The harvest's bonus in the dungeons is the festival's, which the events list counts down: its tab
// ends when the festival does, not "Open for good" beside a festival with hours left.
TEST_F(ActivityGroups, TheHarvestEndsWithTheFestivalThatTheEventsListCountsDown) {
  sandbox.game->act("events.run");
  enterAsVeteran();
  visitTheCrier();
  tap(rowOf(harvestGroup));
  wait(0.3);
  EXPECT_EQ(selectedGroup(), harvestGroup);
  const auto ends = findAll<GameTimeCtl>(stage.get());
  EXPECT_TRUE(std::ranges::any_of(ends, [](const auto& end) {
    return end->timeLab()->title() == Lang::ActivityGroup_EndsIn();
  }));
  EXPECT_FALSE(shows(Lang::ActivityGroup_Forever()));

  double festivalEnd = 0;
  for (const auto& entry : Global::activityMgr()->getWonderfulData()) {
    const auto event = refCast<WonderfulGuideDB>(entry);
    if (event && event->type == Config::BannerActivity) festivalEnd = event->endTime;
  }
  ASSERT_GT(festivalEnd, 0) << "the festival is listed";
  for (const auto& group : Global::activityMgr()->wonderfulGroups()) {
    if (group->groupId != harvestGroup) continue;
    EXPECT_EQ(group->ExpireTime.value(), festivalEnd);
  }

  // The operator moves the server's clock on two hours: as the veteran comes in again, the tab and
  // the events list count down the same hours to the festival's end, on the server's new time.
  tap(findAll<GameWindows>(stage.get()).back()->windowClose());
  sandbox.game->act("clock.advance", {"2h"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  const auto left = [&] { return festivalEnd - sandbox.game->world.now(); };
  visitTheCrier();
  tap(rowOf(harvestGroup));
  wait(0.3);
  double tabLeft = -1;
  for (const auto& end : findAll<GameTimeCtl>(stage.get())) {
    if (end->timeLab()->title() == Lang::ActivityGroup_EndsIn())
      tabLeft = secondsIn(end->timeLab()->value());
  }
  EXPECT_NEAR(tabLeft, left(), 1);
  tap(findAll<GameWindows>(stage.get()).back()->windowClose());
  wait(0.5);
  tapPicture("hall/911");
  waitUntil([&] { return !findAll<ui::wonderful::WonderfulLayer>(stage.get()).empty(); });
  wait(0.5);
  double listLeft = -1;
  for (const auto& row : findAll<ui::wonderful::WonderfulCell>(stage.get())) {
    const auto event = refCast<WonderfulGuideDB>(Ref<Object>(row->data().object()));
    if (event && event->type == Config::BannerActivity)
      listLeft = secondsIn(row->countdown()->timeLab()->value());
  }
  // The list gives hours and minutes, the minute under way counted whole.
  EXPECT_NEAR(listLeft, left(), 60);
}

TEST_F(ActivityGroups, AVipCollectsThePurseOfTheLevelOnceADay) {
  enterAsVeteran();
  visitTheCrier();
  ASSERT_EQ(selectedGroup(), patronGroup);
  EXPECT_TRUE(rowOf(patronGroup)->hasDot());
  const std::string own = Lang::VipDaily_Own();
  EXPECT_TRUE(shows(own.substr(own.find("{0}") + 3)));
  const int silver = player()->Money;
  const int gold = player()->Gold;
  tap(Lang::Receive());
  waitFor(Lang::Activity_GetReward());
  EXPECT_EQ(sandbox.game->visit().heard<sandbox::request::GetActivityExpireGroupReward>(), 1);
  waitUntil([&] { return player()->Money == silver + 6000 && player()->Gold == gold + 30; });
  tap("OK");
  wait(0.5);
  EXPECT_TRUE(shows(Lang::Received()));
  EXPECT_FALSE(rowOf(patronGroup)->hasDot());

  // The next play day brings a new purse, which the pane on show offers as its row's dot does.
  sandbox.game->advance(std::chrono::hours(24));
  wait(1);
  EXPECT_TRUE(rowOf(patronGroup)->hasDot());
  EXPECT_FALSE(shows(Lang::Received()));
  EXPECT_TRUE(shows(Lang::Receive()));
}

// A newcomer's first purchase makes it a VIP, and its gift takes the place of the window on show,
// and leads back to it: at the crier again, the purse of VIP 1 waits, and its row has the dot that
// opens the window on it.
TEST_F(ActivityGroups, ANewcomersFirstPurchaseLightsThePurseOfItsNewLevel) {
  enterAsNewcomer();
  visitTheCrier();
  EXPECT_FALSE(rowOf(patronGroup)->hasDot());
  ASSERT_TRUE(sandbox::creditPurchase(sandbox.game->visit(), 7, "store-1"));
  waitUntil(
      [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_FIRST_RECHARGE_LAYER); });
  ASSERT_GT(player()->VipLevel, 0);
  tap(WayOut::find(*findAll<WindowsPane>(stage.get()).back()));
  waitUntil(
      [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER); });
  wait(0.5);
  EXPECT_EQ(selectedGroup(), patronGroup);
  EXPECT_TRUE(rowOf(patronGroup)->hasDot());
  tap(Lang::Receive());
  waitFor(Lang::Activity_GetReward());
  EXPECT_EQ(sandbox.game->visit().heard<sandbox::request::GetActivityExpireGroupReward>(), 1);
}

// The gift claimed from the banner of the VIP window that "Buy gold" pops up over the events
// window closes, although the VIP window, a window itself, went as the gift opened.
TEST_F(ActivityGroups, TheFirstPurchaseGiftClaimedFromTheVipWindowsBannerCloses) {
  enterAsNewcomer();
  visitTheCrier();
  ASSERT_TRUE(sandbox::creditPurchase(sandbox.game->visit(), 7, "store-1"));
  waitUntil(
      [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_FIRST_RECHARGE_LAYER); });
  tap(WayOut::find(*findAll<WindowsPane>(stage.get()).back()));
  waitUntil(
      [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_WONDERFULACTIVITY_LAYER); });
  tap(rowOf(returnGroup));
  tap(Lang::Activity_GotoCharge());
  waitUntil([&] { return !findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
  // Gold bought, the rewards of the bigger purchases pop up over the goods.
  wait(1);
  for (const auto& rewards : findAll<ui::recharge::RechargeReward>(stage.get())) {
    tap(WayOut::find(*rewards));
  }
  wait(1);
  tap(Lang::FreeGet());
  waitFor(Lang::Gift_Bag2());
  tap(Lang::Gift_Bag2());
  waitUntil([&] { return player()->FirstRecharge == -1; });
  wait(1);
  // The hero's reveal and the rewards pop up over the frame, which no longer holds the gift.
  EXPECT_NE(WindowsPane::shownId(), WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
}

}  // namespace
}  // namespace pelor::test
