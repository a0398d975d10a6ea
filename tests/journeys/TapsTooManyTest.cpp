#include <algorithm>
#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "engine/display/Stage.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LevelWin.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/climb/ClimbLayer.h"
#include "ui/climb/ClimbMonster.h"
#include "ui/formation/FormationLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/kingwar/KingChampionLayer.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/level/LevelLayer.h"
#include "ui/root/Game.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

/// The scout, who opens the campaign's map.
constexpr int scout = 13;

/// An impatient hand taps a window's close twice, up to half a second apart; the second tap lands
/// on whatever the close leaves under it: the town's buttons, its figures, or the window that the
/// closed one goes back to.
class TapsTooMany : public testing::Test, public Journey {
 protected:
  explicit TapsTooMany(int height = 450) : Journey(height) {}

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  /// The close of the window shown.
  Ref<DisplayObject> windowsClose() const {
    const auto games = findAll<ui::Game>(stage.get());
    if (games.empty() || !games.front()->windowsPane()->window()) return nullptr;
    return games.front()->windowsPane()->window()->windowClose();
  }

  Point avatarAt() const { return hall()->playerRole()->moveMgr()->position(); }

  void enterTheTown() {
    enterAsVeteran();
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
  }

  void openTower() {
    wait(0.5);
    tapPicture("hall/103");
    waitUntil([&] {
      return std::ranges::any_of(findAll<GameImageButton>(stage.get()), [](const auto& button) {
        return button->url() == "challenge/challenge_climb";
      });
    });
    tapPicture("challenge/challenge_climb");
    waitUntil([&] { return shown<ui::climb::ClimbLayer>() != nullptr; });
    wait(1);
  }

  /// Fights the tower's next floor from the veteran's line-up, and comes back to the tower.
  void winNextFloor() {
    fightNextFloor();
    tap(Lang::Return());
  }

  /// Fights the tower's next floor from the veteran's line-up, up to the victory's Return.
  void fightNextFloor() {
    const auto tower = shown<ui::climb::ClimbLayer>();
    const int next = tower->position().value_or(0) + 1;
    for (const auto& monster : tower->monsters()) {
      if (monster->level() == next) tap(monster);
    }
    waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
    tap(shown<ui::formation::FormationLayer>()->startButton());
    waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Cilmb; });
    for (int second = 0; second < 300 && !shows(Lang::Return()); ++second) wait(1);
  }

  /// Taps the close, and again at the same spot a moment later. The moment runs from the lift of
  /// the first tap, which closes, to the press of the second: a hand that taps twice two fifths of
  /// a second apart lifts and presses again a tenth of a second more after its pause, so that it
  /// comes down again up to more than half a second after the close has closed.
  void tapTwice(const Ref<DisplayObject>& close, double apart) {
    ASSERT_TRUE(close);
    wait(1);
    stage->validate();
    const Point at = close->globalBounds().center();
    stage.press(at);
    stage.release(at);
    wait(apart);
    stage.tap(at);
    wait(1.5);
  }

  /// The close tapped twice leaves the player in the town, standing where it stood, with no window
  /// open: neither the Quest button's walk to the tasks nor a walk to a figure or spot.
  void expectLeftInTheTown(const Ref<DisplayObject>& close, double apart) {
    // A town that the close builds again puts the player where it left it for the fight.
    const std::optional<Point> before =
        hall() ? std::optional(avatarAt()) : Global::sceneMgr()->hallPlayerPos();
    ASSERT_TRUE(before);
    tapTwice(close, apart);
    waitUntil([&] { return hall() && hall()->isOnStage() && hall()->playerRole(); });
    EXPECT_FALSE(Global::windowMgr()->isOen) << Global::windowMgr()->currentAction;
    const Point after = avatarAt();
    EXPECT_NEAR(after.x, before->x, 1);
    EXPECT_NEAR(after.y, before->y, 1);
  }
};

// A pane over the town, and full-screen windows: the tower from the challenge hub, before and after
// a fight, and the campaign's map from the scout.
TEST_F(TapsTooMany, AWindowsCloseTappedTwiceLeavesThePlayerInTheTown) {
  enterTheTown();
  {
    SCOPED_TRACE("the tasks");
    for (const auto& button : findAll<GameImageButton>(stage.get())) {
      if (button->url() == "hall/menu2") tap(button);
    }
    wait(0.5);
    tapPicture("hall/7");
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK); });
    expectLeftInTheTown(windowsClose(), 0.3);
  }
  {
    SCOPED_TRACE("the tower from the challenges");
    openTower();
    expectLeftInTheTown(shown<ui::climb::ClimbLayer>()->windowClose(), 0.55);
  }
  {
    // A fight takes the town down, and the tower it comes back to leaves it down: its close
    // builds the town again.
    SCOPED_TRACE("the tower after a fight");
    sandbox.game->act("tower.set", {"1", "10"});
    openTower();
    winNextFloor();
    waitUntil([&] { return shown<ui::climb::ClimbLayer>() != nullptr; });
    wait(1);
    ASSERT_FALSE(hall());
    expectLeftInTheTown(shown<ui::climb::ClimbLayer>()->windowClose(), 0.55);
  }
  {
    SCOPED_TRACE("the map from the scout");
    ASSERT_TRUE(visitNpc(*this, scout));
    waitUntil([&] { return shown<ui::level::LevelLayer>() != nullptr; });
    wait(1);
    expectLeftInTheTown(shown<ui::level::LevelLayer>()->windowClose(), 0.45);
  }
  {
    // A level's fight comes back to the map, which leaves the town down as the tower does.
    SCOPED_TRACE("the map after a fight");
    ASSERT_TRUE(visitNpc(*this, scout));
    winALevelFromTheMap(*this);
    waitUntil([&] { return shown<ui::level::LevelLayer>() != nullptr; });
    wait(1);
    ASSERT_FALSE(hall());
    expectLeftInTheTown(shown<ui::level::LevelLayer>()->windowClose(), 0.55);
  }
}

// The knockout of the king's war closes back to the war, whose close stands where its own did: a
// tap too many leaves the war open.
TEST_F(TapsTooMany, TheKnockoutsCloseTappedTwiceLeavesTheKingsWarOpen) {
  // Between two wars, when the war's button shows the last one's knockout.
  using namespace std::chrono;
  constexpr std::int64_t zoneOffset = 2 * 3'600'000;
  runtime.clock().setUtcOffsetMillis(zoneOffset);
  const auto local = sys_days(year(2030) / January / 10) + hours(12);
  runtime.clock().setWallMillis(duration_cast<milliseconds>(local.time_since_epoch()).count() -
                                zoneOffset);
  enterAsVeteran();
  wait(1);
  for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
    if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
  }
  wait(1);
  tapPicture("images/kingcombat");
  waitUntil([&] { return shown<ui::kingwar::KingCombatLayer>() != nullptr; });
  wait(1);
  tap(shown<ui::kingwar::KingCombatLayer>()->actionButton());
  waitUntil([&] { return shown<ui::kingwar::KingChampionLayer>() != nullptr; });
  wait(1);
  const auto knockout = shown<ui::kingwar::KingChampionLayer>();
  const auto warsClose = knockout->windowClose();
  tapTwice(warsClose, 0.55);
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_KINGCOMBATLAYER))
      << Global::windowMgr()->currentAction;
}

// The victory's Return goes back to the tower, whose sweep stands under it: a tap too many sweeps
// nothing.
TEST_F(TapsTooMany, TheTowersVictoryReturnTappedTwiceSweepsNothing) {
  enterTheTown();
  sandbox.game->act("tower.set", {"1", "10"});
  openTower();
  fightNextFloor();
  tapTwice(findText(Lang::Return()), 0.55);
  waitUntil([&] { return shown<ui::climb::ClimbLayer>() != nullptr; });
  wait(1);
  const auto tower = shown<ui::climb::ClimbLayer>();
  ASSERT_TRUE(tower->sweepButton()) << "the sweep stands under the Return";
  EXPECT_EQ(tower->position(), 2) << "no floor swept";
  EXPECT_FALSE(shows(Lang::Bonus()));
}

/// The same at both shapes of the screen, where the closes stand elsewhere over the town.
class TapsTooManyOverTheTown : public TapsTooMany, public testing::WithParamInterface<int> {
 protected:
  TapsTooManyOverTheTown() : TapsTooMany(GetParam()) {}
};

// The windows of townsfolk stand over the town's square and quay, and their closes over its
// ground: the player's tap there walks to the spot, or to the townsperson whose figure stands
// there. A tap too many on such a close walks nowhere.
TEST_P(TapsTooManyOverTheTown, ATownspersonsCloseTappedTwiceWalksNowhere) {
  enterTheTown();
  // Caravan Master Sef and Hourglass Keeper Wen on the quay, Steward Pell in the square.
  for (const int npc : {17, 25, 28}) {
    SCOPED_TRACE(npc);
    ASSERT_TRUE(visitNpc(*this, npc));
    waitUntil([&] { return windowsClose() != nullptr; });
    wait(1);
    const auto close = windowsClose();
    stage->validate();
    const Point at = close->globalBounds().center();
    expectLeftInTheTown(close, 0.55);
    // What the close left under its spot is the town's own: a tap there now is the player's.
    const auto under = stage->hitTest(at);
    ASSERT_TRUE(under && hall()->bgLayer()->contains(under));
    const Point before = avatarAt();
    wait(1);
    stage.tap(at);
    wait(0.5);
    EXPECT_FALSE(avatarAt() == before) << "a tap of the player's own walks";
    waitUntil([&] {
      return hall()->playerRole()->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP;
    });
    wait(1);
    if (Global::windowMgr()->isOen) tap(windowsClose());
    wait(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TapsTooManyOverTheTown, testing::Values(450, 600),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 450 ? "Wide" : "Narrow";
                         });

}  // namespace
}  // namespace pelor::test
