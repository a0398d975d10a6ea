/*
 * Plays one journey through the line-up window: a veteran opens a level, empties the stored team,
 * picks the strongest heroes and starts the fight. The helpers find window and cells on the stage
 * by type, so each step works on what is displayed then. The end checks tie the picks to the scene
 * entered and to the line-up saved in the player's record.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LineUps.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/FormationRoleSprite.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/scene/combat/FormationDate.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

class Formation : public testing::Test, public Journey {
 protected:
  /// The first level of the campaign.
  static int firstLevel() {
    // Takes the first normal level in the order of the sheet; 0 stands for none, which the test
    // rules out before it opens the map.
    for (const auto level : SheetDungeonLevelData::getDatas()) {
      if (level->Type == Enums::DungeonLevelType_Normal) return level->ID;
    }
    return 0;
  }

  // Searches the stage anew on each call, so null after the start of the fight shows that the
  // window has gone.
  Ref<ui::formation::FormationLayer> window() const {
    const auto found = findAll<ui::formation::FormationLayer>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  void pick(int roleId) {
    for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
      if (cell->item()->roleId() == roleId) {
        stage.tap(cell);
        wait(0.5);
        return;
      }
    }
    // A fatal failure here leaves only this helper; the test itself goes on to its next check.
    FAIL() << "no hero " << roleId << " to pick";
  }
};

TEST_F(Formation, TheVeteranArrangesALineUpAndStartsTheFight) {
  enterAsVeteran();
  const int level = firstLevel();
  ASSERT_NE(level, 0);
  // The map, opened as a task would open it, with the level's pop-up.
  Global::windowMgr()->open(WindowIds::WINDOW_LEVELLAYER,
                            make<LevelWindowData>(level, LevelWindowData::OPEN_WINDOW_DESC));
  wait(1);
  tapPicture("combat/continue");
  waitFor(Lang::Formation());

  // The stored team stands on the stage; a tap on each figure sends it down, and the five
  // strongest take its place.
  EXPECT_EQ(standing(*window()).size(), 5u);
  EXPECT_EQ(standing(*window()), savedFor(*window()));
  clearLineUp(*this, *window());
  EXPECT_TRUE(standing(*window()).empty());
  const auto strongest = Global::roleMgr()->maxCombatScoreRoleList();
  for (const auto& hero : strongest) pick(hero->RoleId);
  EXPECT_EQ(window()->roleSprite()->figures().size(), strongest.size());

  tapPicture("combatui/start_combat");
  // The scene's type alone is not enough: the combat scene must exist too before the level is
  // compared.
  waitUntil([&] {
    return Global::sceneMgr()->sceneType() == Enums::SceneType_Dungeon &&
           Global::sceneMgr()->combatScene();
  });
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(Global::sceneMgr()->levelId(), level);
  std::vector<int> saved(player()->CombatConfig.at(0)->EnabledRoles.begin(),
                         player()->CombatConfig.at(0)->EnabledRoles.end());
  // Both lists are sorted, so only who was saved counts, not the place: 3, 1, 2 matches 1, 2, 3.
  std::ranges::sort(saved);
  std::vector<int> picked;
  for (const auto& hero : strongest) picked.push_back(hero->RoleId);
  std::ranges::sort(picked);
  EXPECT_EQ(saved, picked);
}

}  // namespace
}  // namespace pelor::test
