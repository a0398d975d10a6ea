#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/dailyquest/DailyLivenessPane.h"
#include "ui/dailyquest/DayActivityCell.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::dailyquest::DayActivityCell;

/// The daily quest of three fights won, which gives experience.
constexpr int intoBattle = 3;

class LevelUp : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::ActivityButton> stripButton() const {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_DAY_ACTIVITY) return button;
    }
    return nullptr;
  }

  Ref<DayActivityCell> rowOf(int id) const {
    for (const auto& cell : findAll<DayActivityCell>(stage.get())) {
      if (cell->item()->quest->ID == id) return cell;
    }
    return nullptr;
  }

  bool showsLevelUp() const { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); }
};

// The experience of a daily deed lifts the player a level: the level-up pop-up shows, as for the
// experience of a fight, once the claim's rewards are closed. Shown over them, it took the tap on
// their OK and closed unread.
TEST_F(LevelUp, ADailyDeedsExperienceThatRaisesALevelShowsTheLevelUpPopUp) {
  enterAsVeteran();
  auto& record = sandbox.game->visit().player();
  const int level = record.Level;
  record.Exp = SheetRoleLevelData::findByPK(level)->NeedExp - 1;
  sandbox.game->act("deeds.count", {"fights", "3"});
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  wait(0.5);
  waitUntil([&] { return stripButton() != nullptr; });
  tap(stripButton()->button());
  waitUntil([&] { return !findAll<ui::dailyquest::DailyLivenessPane>(stage.get()).empty(); });
  wait(0.5);
  waitUntil([&] { return rowOf(intoBattle) != nullptr; });
  const auto claims = findAll<GameImageButton>(rowOf(intoBattle));
  ASSERT_FALSE(claims.empty()) << "the quest cannot be claimed";
  tap(claims.at(0));
  waitUntil([&] { return !findAll<GetRewardPane>(stage.get()).empty(); });
  waitUntil([&] { return player()->Level == level + 1; });
  // The tip waits for the rewards, whose OK it would otherwise take, closing itself unread.
  wait(3);
  EXPECT_FALSE(showsLevelUp()) << "over the rewards";
  tap(findAll<GameButton>(findAll<GetRewardPane>(stage.get()).at(0)).at(0));
  waitUntil([&] { return showsLevelUp(); });
  wait(1);
  EXPECT_TRUE(findAll<GetRewardPane>(stage.get()).empty());
  EXPECT_TRUE(showsLevelUp()) << "after the rewards";
}

}  // namespace
}  // namespace pelor::test
