#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/model/achievements/AchievementInfo.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/achievement/AchievementLayer.h"
#include "ui/climb/ClimbFlyIconEffect.h"
#include "ui/climb/ClimbLayer.h"
#include "ui/climb/ClimbMonster.h"
#include "ui/climb/ClimbRankCell.h"
#include "ui/climb/ClimbRankPane.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/formation/ExpeditionCell.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::climb::ClimbLayer;
using ui::climb::ClimbMonster;
using ui::formation::BurningFormationLayer;

constexpr int towerWarden = 20;
constexpr int lanternport = 2001;
constexpr int harbourRoad = 6;

/// The tower, reached through the town's challenge button and the challenge hub.
class Tower : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  bool showsPicture(std::string_view path) const {
    const auto buttons = findAll<GameImageButton>(stage.get());
    return std::ranges::find(buttons, path, &GameImageButton::url) != buttons.end();
  }

  Ref<ClimbLayer> waitForTower() {
    waitUntil([&] {
      const auto tower = shown<ClimbLayer>();
      return tower && tower->position().has_value();
    });
    wait(1);
    return shown<ClimbLayer>();
  }

  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  /// The tower's warden in the town, whom the newcomer walks to: the challenge button leads it
  /// straight to the daily trials while the hub's other modes are closed.
  Ref<ClimbLayer> visitTheWarden() {
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
    // She stands in the lantern quarter, down the road from the fountain square.
    if (hall()->hallsceneId() != lanternport) {
      EXPECT_TRUE(walkToNpc(*this, harbourRoad));
      waitUntil([&] { return hall()->hallsceneId() == lanternport; });
      wait(1);
    }
    walkToNpc(*this, towerWarden);
    return waitForTower();
  }

  Ref<ClimbLayer> openTower() {
    wait(0.5);
    tapPicture("hall/103");
    waitUntil([&] { return showsPicture("challenge/challenge_climb"); });
    tapPicture("challenge/challenge_climb");
    return waitForTower();
  }

  /// The tower by the Go of the achievement that asks for its floors, from the town's menu.
  Ref<ClimbLayer> openFromTheAchievements() {
    constexpr std::string_view title = "Tower Climber";
    wait(0.5);
    if (showsPicture("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    for (const auto& button : findAll<ui::hall::MenuLayer>(stage.get()).at(0)->buttons()) {
      if (button->windId() == WindowIds::WINDOW_ACHIEVEMENT_LAYER) tap(button);
    }
    waitUntil([&] { return shown<ui::achievement::AchievementLayer>() != nullptr; });
    tap("Trials");
    wait(0.5);
    const auto list = shown<ui::achievement::AchievementLayer>()->list();
    for (int i = 0; i < list->dataProvider().length(); ++i) {
      if (list->dataProvider().at<AchievementInfo>(i)->sheet()->Title == title)
        list->scrollToDisplayIndex(i);
    }
    waitFor(title);
    for (auto parent = findText(title)->parent(); parent; parent = parent->parent()) {
      if (const auto go = findAll<GameButton>(parent); !go.empty()) {
        tap(go.front());
        return waitForTower();
      }
    }
    ADD_FAILURE() << "no Go beside " << title;
    return nullptr;
  }

  static bool achievementsOpen() {
    return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
  }

  static std::vector<int> levelsShown(const Ref<ClimbLayer>& tower) {
    std::vector<int> levels;
    for (const auto& monster : tower->monsters()) levels.push_back(monster->level());
    return levels;
  }

  void tapMonster(const Ref<ClimbLayer>& tower, int level) {
    for (const auto& monster : tower->monsters()) {
      if (monster->level() == level) return tap(monster);
    }
    FAIL() << "no monster of level " << level;
  }

  /// Walks to the next monster, starts its fight from the tower's line-up and watches it to the
  /// end; back in the tower once it is won.
  void winLevel(const Ref<ClimbLayer>& tower, int level) {
    tapMonster(tower, level);
    waitUntil([&] { return shown<BurningFormationLayer>() != nullptr; });
    const auto formation = shown<BurningFormationLayer>();
    EXPECT_EQ(formation->combatBase()->combatType(), Enums::SceneType_Cilmb);
    EXPECT_EQ(formation->combatBase()->level(), level);
    // A newcomer's first climb has no line-up yet: every hero goes; the veteran's saved one
    // stands ready.
    if (std::ranges::none_of(formation->slots(),
                             [](const auto& slot) { return slot != nullptr; })) {
      for (const auto& cell : findAll<ui::formation::ExpeditionCell>(formation)) tap(cell);
    }
    tap(formation->startButton());
    wait(0.5);
    if (shows(Lang::OK()) && !shown<ui::climb::ClimbRankPane>()) tap(Lang::OK());
    waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Cilmb; });
    for (int second = 0; second < 300 && !shows(Lang::Return()); ++second) wait(1);
    tap(Lang::Return());
  }
};

TEST_F(Tower, ANewcomerClimbsAFloorAndItsRewardFliesInBeforeTheNextFloor) {
  enterAsNewcomer();
  auto tower = visitTheWarden();
  EXPECT_EQ(*tower->position(), 0);
  EXPECT_THAT(levelsShown(tower), testing::ElementsAre(1, 2, 3, 4, 5));
  EXPECT_TRUE(tower->monsters()[0]->isCurrentCombatMonster());

  tapMonster(tower, 2);
  waitFor(Lang::Climb_Error());
  winLevel(tower, 1);
  tower = waitForTower();
  EXPECT_EQ(*tower->position(), 1);
  EXPECT_THAT(levelsShown(tower), testing::ElementsAre(2, 3, 4, 5));
  EXPECT_EQ(player()->ClimbLevelTotalSerial, 1);

  // On to the floor's last level.
  sandbox.game->act("tower.set", {"4", "4"});
  tap(tower->windowClose());
  wait(1);
  tower = visitTheWarden();
  winLevel(tower, 5);
  tower = waitForTower();
  const auto box = tower->rewardBox();
  ASSERT_TRUE(box);
  EXPECT_THAT(levelsShown(tower), testing::IsEmpty()) << "the reward comes first";
  waitUntil([&] { return box->collectButton() != nullptr; });
  EXPECT_EQ(box->resourceInfo().size(), 3u);
  tap(box->collectButton());
  wait(1);
  EXPECT_THAT(levelsShown(tower), testing::ElementsAre(6, 7, 8, 9, 10));

  tap(Lang::Climb_Rank());
  waitUntil([&] {
    const auto pane = shown<ui::climb::ClimbRankPane>();
    return pane && pane->ownCell() && pane->ownCell()->rank()->rank() > 0;
  });
}

TEST_F(Tower, AVeteranSweepsTheRestOfAFloorOnceForGold) {
  enterAsVeteran();
  sandbox.game->act("tower.set", {"5", "10"});
  const int tickets = sandbox.game->visit().countOf(Enums::ITEMID_SWEEP);
  if (tickets > 0) {
    sandbox.game->act("heroes.give",
                      {std::to_string(Enums::ITEMID_SWEEP), std::to_string(-tickets)});
  }
  const auto tower = openTower();
  EXPECT_EQ(*tower->position(), 5);
  ASSERT_TRUE(tower->sweepButton());
  const int gold = player()->Gold;
  tap(tower->sweepButton());
  waitFor(Common::Substitute(Lang::SweptNumNotEnoughCostGold(), 5));
  tap(tower->sweepButton());
  tap(Lang::OK());
  // Tapped twice more before the reply: one sweep.
  tap(tower->sweepButton());
  waitUntil([&] { return shown<OnHookPane>() != nullptr; });
  // Five levels for five gold, and the floor's reward of thirty.
  EXPECT_EQ(player()->Gold, gold - 5 + 30);
  for (int second = 0; second < 30 && !shows(Lang::OK()); ++second) wait(1);
  tap(Lang::OK());
  waitUntil([&] { return tower->position() == 10 && tower->monsters().size() == 5; });
  EXPECT_EQ(tower->floorNumber()->num(), 3);
}

// Opened from the achievements, the tower closes back to them, after a fight and after its line-up
// closed without one as well.
TEST_F(Tower, OpenedFromTheAchievementsItClosesBackToThemAfterItsFights) {
  enterAsVeteran();
  sandbox.game->act("tower.set", {"1", "10"});
  auto tower = openFromTheAchievements();
  ASSERT_TRUE(tower);
  winLevel(tower, 2);
  tower = waitForTower();
  EXPECT_EQ(*tower->position(), 2);
  tapMonster(tower, 3);
  waitUntil([&] { return shown<BurningFormationLayer>() != nullptr; });
  tap(shown<BurningFormationLayer>()->closeButton());
  tower = waitForTower();
  tap(tower->windowClose());
  waitUntil(achievementsOpen);
  const auto achievements = shown<ui::achievement::AchievementLayer>();
  ASSERT_TRUE(achievements);
  tap(achievements->windowClose());

  // From the challenge hub it closes to the town, as the hub passes no way back.
  auto fromHub = openTower();
  tap(fromHub->windowClose());
  waitUntil([&] { return hall() && hall()->isOnStage(); });
  EXPECT_FALSE(Global::windowMgr()->isOen);
}

}  // namespace
}  // namespace pelor::test
