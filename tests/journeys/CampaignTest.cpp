#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LevelWin.h"
#include "tests/support/journey/LineUps.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/sandbox/game/World.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SwichtButton.h"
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

  /// From the line-up shown, the fight of the five heroes listed first, the veteran's strongest.
  void startWithTheFirstFive() {
    waitUntil([&] { return !shown<ui::formation::FormationLayer>().empty(); });
    wait(0.5);
    const auto formation = shown<ui::formation::FormationLayer>().front();
    clearLineUp(*this, *formation);
    const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
    for (std::size_t i = 0; i < 5 && i < heroes.size(); ++i) {
      tapOn(heroes[i]);
      wait(0.3);
    }
    tapOn(formation->startButton());
    waitUntil([&] { return refCast<CombatScene>(Global::sceneMgr()->combatScene()) != nullptr; });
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
  // His saved five fall at the Warden; the five first listed, his strongest, win.
  startWithTheFirstFive();
  playToTheResult(*this);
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

// The Warden's Barrow won opens the last elite level, The Warden Wakes, on the map's elite page:
// its fight costs the level's power, takes one of the day's three tries and wins the stars that the
// server records, and its result leads back to the elite page, whose map closes to the town.
TEST_F(Campaign, TheVeteranWinsTheLastEliteLevelForTheStarsAndTheTryThatTheServerCounts) {
  enterAsVeteran();
  ASSERT_TRUE(visitNpc(*this, 13));
  waitUntil([&] { return flagOf(10) != nullptr; });
  wait(1);
  tapOn(flagOf(10));
  waitUntil([&] { return !shown<LevelDescPane>().empty(); });
  wait(0.5);
  tapOn(shown<LevelDescPane>().front()->enterButton());
  startWithTheFirstFive();
  playToTheResult(*this);
  ASSERT_TRUE(shows(Lang::Return()));
  tap(Lang::Return());
  waitUntil([&] { return !shown<LevelLayer>().empty() && flagOf(10) != nullptr; });
  wait(1);

  constexpr int theWardenWakes = 10005;
  const auto map = shown<LevelLayer>().front();
  ASSERT_TRUE(map->modeSwitch());
  tapOn(Ref<DisplayObject>(map->modeSwitch()));
  waitUntil([&] { return map->mode() == LevelLayer::EliteMode && flagOf(theWardenWakes); });
  wait(1);
  tapOn(flagOf(theWardenWakes));
  waitUntil([&] { return !shown<LevelDescPane>().empty(); });
  wait(0.5);
  EXPECT_TRUE(shows("Tries today: 3/3"));
  const auto level = SheetDungeonLevelData::findByPK(theWardenWakes);
  ASSERT_TRUE(level);
  const auto& server = sandbox.game->visit();
  const int power = server.player().Power;
  EXPECT_EQ(player()->Power, power);
  tapOn(shown<LevelDescPane>().front()->enterButton());
  startWithTheFirstFive();
  EXPECT_EQ(Global::sceneMgr()->sceneType(), Enums::SceneType_Elite);
  EXPECT_EQ(Global::sceneMgr()->levelId(), theWardenWakes);
  playToTheResult(*this);
  ASSERT_TRUE(shows(Lang::Return()));

  // The result lights the stars that the server kept, and counts what it paid: the level's
  // experience, and its silver with the purses of its bundles.
  const auto result = findAll<ui::combatend::CombatSuccess>(stage.get());
  ASSERT_EQ(result.size(), 1u);
  ASSERT_TRUE(result.front()->hasStars());
  const int stars = server.character->stars.at(theWardenWakes);
  EXPECT_GE(stars, 1);
  EXPECT_EQ(result.front()->stars(), stars);
  EXPECT_EQ(Global::normalMgr()->getDungeonLevelGetStar(theWardenWakes), stars);
  int silver = level->Money;
  for (const int bundle : {level->LevelRewardId, level->WorldRewardId}) {
    for (const auto& reward : SheetRewardData::findByID(bundle)) {
      if (reward->rewardType == Enums::eResourceType_Money) silver += reward->RewardNum;
    }
  }
  const auto amounts = resultAmounts(*this);
  EXPECT_EQ(amounts.at(Enums::eResourceType_Money), silver);
  EXPECT_EQ(amounts.at(Enums::eResourceType_PlayerExp), level->Exp);
  // The level's power spent, and one try of the day's three, on both sides.
  EXPECT_EQ(server.player().Power, power - level->CostPower);
  EXPECT_EQ(player()->Power, power - level->CostPower);
  EXPECT_EQ(player()->MaxEliteDungeonId, theWardenWakes);
  EXPECT_EQ(server.player().MaxEliteDungeonId, theWardenWakes);
  EXPECT_EQ(NormalLevelManager::getEliteLevelCombatRemainTimes(
                Global::normalMgr()->getEliteLevelsById(theWardenWakes)),
            2);

  // Back on the elite page, the level's pop-up tells of the tries left; the map closes to the town.
  tap(Lang::Return());
  waitUntil([&] { return !shown<LevelLayer>().empty() && flagOf(theWardenWakes) != nullptr; });
  wait(1);
  EXPECT_EQ(shown<LevelLayer>().front()->mode(), LevelLayer::EliteMode);
  tapOn(flagOf(theWardenWakes));
  waitUntil([&] { return !shown<LevelDescPane>().empty(); });
  wait(0.5);
  EXPECT_TRUE(shows("Tries today: 2/3"));
  tapOn(shown<LevelDescPane>().front()->closeButton());
  waitUntil([&] { return shown<LevelDescPane>().empty(); });
  tapOn(shown<LevelLayer>().front()->windowClose());
  waitUntil([] {
    return Global::sceneMgr()->sceneType() == Enums::SceneType_City && !WindowManager::isOen;
  });
}

}  // namespace
}  // namespace pelor::test
