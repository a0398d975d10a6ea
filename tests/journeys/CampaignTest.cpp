#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LineUps.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/rewards/OnHookRewardCell.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::level::LevelCell;
using ui::level::LevelDescPane;
using ui::level::LevelFlagPane;
using ui::level::LevelLayer;

/// The veteran, who has passed every level but the last of each kind, goes to the campaign.
class Campaign : public testing::Test, public Journey {
 protected:
  template <class T>
  std::vector<Ref<T>> shown() const {
    return findAll<T>(stage.get());
  }

  void tapOn(const Ref<DisplayObject>& object) {
    stage.tap(object->globalBounds().center());
    wait(0.3);
  }

  /// The flag of a level on the page in view.
  Ref<LevelFlagPane> flagOf(int levelId) const {
    for (const auto& cell : shown<LevelCell>()) {
      for (const auto& flag : cell->flags()) {
        if (flag->level() == levelId && flag->isOnStage()) return flag;
      }
    }
    return {};
  }
};

TEST_F(Campaign, TheVeteranWalksToTheMapSweepsABossLevelAndGoesIntoItsFight) {
  enterAsVeteran();
  Global::sceneMgr()->MoveToNpc(13);
  waitUntil([&] { return !shown<LevelLayer>().empty(); });
  wait(1);
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LEVELLAYER));

  // The last chapter, where the boss of the third level is passed and can be swept.
  const auto boss = flagOf(8);
  ASSERT_TRUE(boss);
  EXPECT_TRUE(boss->canCombat());
  tapOn(boss);
  waitUntil([&] { return !shown<LevelDescPane>().empty(); });
  wait(0.5);

  const int tickets = Global::bagMgr()->getItemCountById(Enums::ITEMID_SWEEP);
  const int money = player()->Money;
  tap("Sweep");
  waitUntil([&] { return !shown<OnHookPane>().empty(); });
  wait(4);
  // The run's block, with what it brought, and the money in the purse.
  EXPECT_FALSE(shown<OnHookRewardCell>().empty());
  EXPECT_GT(player()->Money, money);
  tap("OK");
  wait(0.5);
  EXPECT_TRUE(shown<OnHookPane>().empty());
  EXPECT_EQ(Global::bagMgr()->getItemCountById(Enums::ITEMID_SWEEP), tickets - 1);

  tapOn(shown<LevelDescPane>().front()->enterButton());
  waitUntil([&] { return !shown<ui::formation::FormationLayer>().empty(); });
  wait(0.5);
  const auto formation = shown<ui::formation::FormationLayer>().front();
  // The veteran's saved line-up of levels stands ready, and goes.
  EXPECT_EQ(standing(*formation).size(), 5u);
  EXPECT_EQ(standing(*formation), savedFor(*formation));
  tapOn(formation->startButton());
  waitUntil([&] { return refCast<CombatScene>(Global::sceneMgr()->combatScene()) != nullptr; });
  EXPECT_EQ(Global::sceneMgr()->levelId(), 8);

  // Leaving the fight for the map brings the player back to the level's chapter.
  wait(2);
  Global::sceneMgr()->RequestLeaveScene(WindowIds::WINDOW_LEVELLAYER);
  waitUntil([&] { return !shown<LevelLayer>().empty(); });
  wait(1);
  EXPECT_TRUE(flagOf(8));
}

// The tasks send the veteran to the last level of the campaign, the map's mark over it. Once it
// is won, the map comes back on it with no mark: there is no normal level left to play. That map
// closes back to the tasks, as the map that they opened does.
TEST_F(Campaign, TheLastLevelWonFromTheTasksKeepsNoMarkAndItsMapClosesBackToTheTasks) {
  enterAsVeteran();
  wait(0.5);
  tapPicture("hall/menu2");
  wait(0.5);
  tapPicture("hall/7");
  waitFor("The Barrow Sealed");
  wait(0.5);
  tap("Go there");
  waitUntil([&] { return flagOf(10) != nullptr; });
  wait(1);
  const auto marked = [&] {
    for (const auto& cell : shown<LevelCell>()) {
      if (cell->isOnStage() && cell->arrowTarget()) return cell->arrowTarget()->level();
    }
    return 0;
  };
  EXPECT_EQ(marked(), 10);

  tapOn(flagOf(10));
  waitUntil([&] { return !shown<LevelDescPane>().empty(); });
  wait(0.5);
  tapOn(shown<LevelDescPane>().front()->enterButton());
  waitUntil([&] { return !shown<ui::formation::FormationLayer>().empty(); });
  wait(0.5);
  // His saved five fall at the Warden; the five first listed, his strongest, win.
  const auto formation = shown<ui::formation::FormationLayer>().front();
  clearLineUp(*this, *formation);
  const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
  for (std::size_t i = 0; i < 5 && i < heroes.size(); ++i) {
    tapOn(heroes[i]);
    wait(0.3);
  }
  tapOn(formation->startButton());
  waitUntil([&] { return refCast<CombatScene>(Global::sceneMgr()->combatScene()) != nullptr; });
  for (int step = 0; step < 3000 && !shows(Lang::Return()) && !shows(Lang::OK()); ++step) {
    wait(0.1);
    for (const auto& icon : findAll<ui::combat::PlayerSpellIcon>(stage.get())) {
      if (icon->isReady()) stage.tap(icon->globalBounds().center());
    }
    const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
    if (scene && scene->passButton() && scene->passButton()->isOnStage() &&
        scene->passButton()->numChildren() > 0) {
      stage.tap(scene->passButton()->childAt(0));
    }
  }
  ASSERT_TRUE(shows(Lang::Return()));
  wait(0.5);
  tap(Lang::Return());
  waitUntil([&] { return !shown<LevelLayer>().empty() && flagOf(10) != nullptr; });
  wait(1);
  EXPECT_EQ(player()->MaxNormalDungeonId, 10);
  EXPECT_EQ(marked(), 0);

  tapOn(shown<LevelLayer>().front()->windowClose());
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK); });
}

}  // namespace
}  // namespace pelor::test
