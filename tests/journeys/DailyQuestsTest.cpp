#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/model/DataManager.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/dailyquest/DailyLivenessPane.h"
#include "ui/dailyquest/DayActivityCell.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/level/LevelLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::dailyquest::DailyLivenessPane;
using ui::dailyquest::DayActivityCell;
using ui::dailyquest::DayActivityLayer;

constexpr int intoBattle = 3;

class DailyQuests : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::ActivityButton> stripButton() const {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_DAY_ACTIVITY) return button;
    }
    return nullptr;
  }

  /// The strip's button in the town opens the window.
  void openDailyQuests() {
    wait(0.5);
    waitUntil([&] { return stripButton() != nullptr; });
    tap(stripButton()->button());
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
    waitUntil([&] { return !findAll<DailyLivenessPane>(stage.get()).empty(); });
    wait(0.5);
  }

  Ref<DayActivityCell> rowOf(int id) const {
    for (const auto& cell : findAll<DayActivityCell>(stage.get())) {
      if (cell->item()->quest->ID == id) return cell;
    }
    return nullptr;
  }

  /// Drags the list until the quest's row shows whole within it.
  void scrollTo(int id) {
    const auto list = findAll<GameList>(findAll<DayActivityLayer>(stage.get()).at(0)).at(0);
    for (int tries = 0; tries < 8; ++tries) {
      const double top = list->localToGlobal({0, 0}).y;
      const double bottom = list->localToGlobal({0, list->height()}).y;
      const auto row = rowOf(id);
      const double rowTop = row ? row->localToGlobal({0, 0}).y : bottom;
      const double rowBottom = rowTop + DayActivityCell::Height;
      if (row && rowTop >= top - 1 && rowBottom <= bottom + 1) return;
      const Point middle = list->localToGlobal({list->width() / 2, list->height() / 2});
      const double by = rowTop < top ? 60 : -60;
      stage.drag(middle, {middle.x, middle.y + by}, 1.5);
      wait(1);
    }
  }

  static Ref<Button> buttonOf(const Ref<DayActivityCell>& cell) {
    for (const auto& button : findAll<Button>(cell)) {
      if (refCast<GameButton>(button) || refCast<GameImageButton>(button)) return button;
    }
    return nullptr;
  }

  Ref<SpriteButton> chest(int tier) const {
    const auto pane = findAll<DailyLivenessPane>(stage.get()).at(0);
    for (const auto& button : findAll<SpriteButton>(pane)) {
      if (button->x() == 298 + 131 * tier) return button;
    }
    return nullptr;
  }

  int drawnState(int id) const {
    const auto pane = findAll<DailyLivenessPane>(stage.get()).at(0);
    const auto found = pane->drawnStates().find(id);
    return found == pane->drawnStates().end() ? 0 : found->second;
  }

  void closeRewards() {
    waitUntil([&] { return !findAll<GetRewardPane>(stage.get()).empty(); });
    wait(0.5);
    tap(findAll<GameButton>(findAll<GetRewardPane>(stage.get()).at(0)).at(0));
    wait(0.5);
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
};

TEST_F(DailyQuests, AFightQuestLeadsToTheMapIsClaimedOnceDoneAndItsLivenessOpensAChest) {
  enterAsVeteran();
  openDailyQuests();
  scrollTo(intoBattle);
  ASSERT_TRUE(rowOf(intoBattle));
  EXPECT_TRUE(shows("0/3"));

  // Its way to the goal is the campaign map, and closing the map comes back.
  tap(buttonOf(rowOf(intoBattle)));
  waitUntil([&] { return !findAll<ui::level::LevelLayer>(stage.get()).empty(); });
  wait(0.5);
  tap(findAll<ui::level::LevelLayer>(stage.get()).at(0)->windowClose());
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
  wait(0.5);
  scrollTo(intoBattle);

  // Three fights won: the row claims, and the strip's button has its dot.
  sandbox.game->act("deeds.count", {"fights", "3"});
  waitUntil(
      [&] { return rowOf(intoBattle) && refCast<GameImageButton>(buttonOf(rowOf(intoBattle))); });
  scrollTo(intoBattle);
  const auto claim = buttonOf(rowOf(intoBattle));
  tap(claim);
  tap(claim);
  closeRewards();
  EXPECT_EQ(heard<sandbox::request::GetDailyQuestReward>(), 1);
  waitUntil([&] { return !rowOf(intoBattle); });

  // The quest's liveness and some more open the first chest, and only that one.
  sandbox.game->act("deeds.liveness", {"60"});
  waitUntil([&] { return drawnState(1) == DailyLivenessPane::CANGET; });
  EXPECT_EQ(drawnState(2), DailyLivenessPane::CANNOTGET);
  EXPECT_TRUE(shows(Lang::CanOpen()));
  tap(chest(0));
  closeRewards();
  EXPECT_EQ(heard<sandbox::request::GetDailyQuestLivenessReward>(), 1);
  waitUntil([&] { return drawnState(2) == DailyLivenessPane::CANGET; });
  EXPECT_EQ(drawnState(1), DailyLivenessPane::HAVEGET);
  EXPECT_EQ(Global::dataMgr()->LivenessIdHaveGet, 1);
}

}  // namespace
}  // namespace pelor::test
