#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/partner/ComposeItem.h"
#include "ui/partner/EquipIcon.h"
#include "ui/partner/GetItemPane.h"
#include "ui/partner/ItemToolPane.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/PartnerWidgets.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/ComposeTrailPane.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::partner::ComposeItem;
using ui::partner::EquipIcon;
using ui::partner::PartnerListLayer;

constexpr int brannoc = 101;
constexpr int helm = 1012;
constexpr int axe = 1011;
constexpr int axeFragment = 2011;
constexpr int wolfRun = 2;
constexpr int helmSlot = 1;
constexpr int axeSlot = 0;

/// The veteran's Brannoc at quality 2, who takes the Warden's pieces: the helm is in the bag, and
/// the axe is made of five fragments, one of which the bag lacks and Wolf Run drops.
class Compose : public testing::Test, public Journey {
 protected:
  Compose() { PartnerListLayer::LastPostion = 0; }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  int windowShown() const {
    const auto windows = Global::windowMgr();
    return windows->isOen ? windows->currentAction : 0;
  }

  /// Menu → Heroes → Brannoc, among the heroes of the Alliance.
  void openBrannoc() {
    wait(0.5);
    if (!shown<ui::hall::MenuLayer>()->isOpen()) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/1");
    waitUntil([&] { return shown<PartnerListLayer>() != nullptr; });
    wait(0.5);
    tap("Alliance");
    wait(0.5);
    for (const auto& cell : shown<PartnerListLayer>()->playerList()->cells()) {
      if (cell->role()->RoleId != brannoc) continue;
      stage.tap(cell->globalBounds().center());
      waitUntil([&] { return windowShown() == WindowIds::WINDOW_PARTNER; });
      wait(1);
      return;
    }
    throw Error("the list shows no Brannoc");
  }

  /// What the sandbox has changed of a hero, the client hears of at its next entry.
  void enterAgain() {
    quit();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
  }

  Ref<EquipIcon> slot(int index) const {
    for (const auto& icon : findAll<EquipIcon>(stage.get())) {
      if (icon->slot() == index) return icon;
    }
    throw Error("no slot {} is shown", index);
  }

  void tapSlot(int index) {
    stage.tap(slot(index)->globalBounds().center());
    waitUntil([&] { return shown<ComposeItem>() != nullptr; });
    wait(0.5);
  }

  /// Taps the trail's Return, and again at its spot a little under half a second after the first
  /// lift, as an impatient hand does. Whether the second press went nowhere.
  bool tapReturnTwice() {
    wait(1);
    stage->validate();
    const Point at = findText(Lang::Return())->globalBounds().center();
    stage.press(at);
    stage.release(at);
    wait(0.45);
    const bool held = CloseHold::holds(at);
    stage.tap(at);
    wait(1.5);
    return held;
  }

  Ref<Role> hero() const { return Global::roleMgr()->getRoleById(brannoc); }
  int held(int item) const { return Global::bagMgr()->getItemCountById(item); }

  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        stage.tap(button);
        wait(1);
        return;
      }
    }
    throw Error("the window has no close button");
  }

  /// Sweeps the level once from its pop-up on the map.
  void sweep(int levelId) {
    for (const auto& cell : findAll<ui::level::LevelCell>(stage.get())) {
      for (const auto& flag : cell->flags()) {
        if (flag->level() != levelId || !flag->isOnStage()) continue;
        stage.tap(flag->globalBounds().center());
        waitUntil([&] { return shown<ui::level::LevelDescPane>() != nullptr; });
        wait(0.5);
        tap("Sweep");
        waitUntil([&] { return shown<OnHookPane>() != nullptr; });
        wait(4);
        tap("OK");
        wait(0.5);
        // Its close picture is the image button without a picture of its own.
        if (const auto pane = shown<ui::level::LevelDescPane>()) {
          for (const auto& button : findAll<GameImageButton>(pane)) {
            if (button->url().empty()) stage.tap(button->globalBounds().center());
          }
          wait(0.5);
        }
        return;
      }
    }
    throw Error("no flag of level {} is shown", levelId);
  }
};

TEST_F(Compose, TheVeteranComposesASlotsItemFromWhatALevelDrops) {
  enterAsVeteran();
  sandbox.game->act("heroes.set", {std::to_string(brannoc), "7", "2", "0", "2"});
  // The veteran holds five of every item: no axe, and one fragment short of one.
  sandbox.game->act("heroes.give", {std::to_string(axe), "-5"});
  sandbox.game->act("heroes.give", {std::to_string(axeFragment), "-1"});
  enterAgain();
  ASSERT_EQ(held(axe), 0);
  ASSERT_EQ(held(axeFragment), 4);
  openBrannoc();
  EXPECT_EQ(slot(axeSlot)->item()->Id, axe);

  // Below the helm's level, Wear closes the tooltip and the hero window refuses it.
  tapSlot(helmSlot);
  tap("Wear");
  waitFor("The hero needs level 8 to wear this.");
  EXPECT_FALSE(shown<ComposeItem>());
  EXPECT_FALSE(hero()->getItemByIndex(helmSlot));
  sandbox.game->act("heroes.set", {std::to_string(brannoc), "20", "2", "0", "2"});
  waitUntil([&] { return hero()->Level == 20; });

  // A held item is worn from its tooltip.
  ASSERT_EQ(slot(helmSlot)->item()->Id, helm);
  // Once the refusal's toast has gone.
  wait(2);
  tapSlot(helmSlot);
  tap("Wear");
  waitUntil([&] { return hero()->getItemByIndex(helmSlot) != nullptr; });
  EXPECT_FALSE(shown<ComposeItem>());

  // The axe's recipe, down to its fragments, and to the level that drops them.
  tapSlot(axeSlot);
  tap(Lang::Synthetic_Formula());
  wait(0.5);
  const auto tooltip = shown<ComposeItem>();
  ASSERT_TRUE(tooltip->trailPane());
  tap(findAll<MaterialIcon>(tooltip->trailPane()).at(0));
  waitFor("1: Wolf Run\n");
  tap("1: Wolf Run\n");
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_LEVELLAYER; });
  EXPECT_FALSE(shown<ComposeItem>());
  const auto map = Global::windowMgr()->currentActionArg.as<Ref<LevelWindowData>>();
  EXPECT_EQ(map->openType, LevelWindowData::PLAY_ANIMATION);
  const auto record = map->arg.as<Ref<ComposeDate>>();
  EXPECT_EQ(record->openType, ComposeDate::COMPOSE_TYPE);
  wait(1);

  sweep(wolfRun);
  EXPECT_EQ(held(axeFragment), 5);
  closeWindow();
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_PARTNER && shown<ComposeItem>(); });
  wait(1);
  const auto back = shown<ComposeItem>();
  ASSERT_TRUE(back->trailPane());
  EXPECT_EQ(back->trailPane()->trail().back()->Id, axeFragment);

  // Back to the axe, which is composed once however quickly the button is tapped.
  stage.tap(back->trailPane()->crumbs().front()->globalBounds().center());
  wait(0.5);
  const int money = player()->Money;
  sandbox.game->delayMillis = 1000;
  tap(Lang::Synthetic());
  tap(Lang::Synthetic());
  sandbox.game->delayMillis = 0;
  waitFor("You made Warden's Axe.");
  EXPECT_EQ(player()->Money, money - 800);
  EXPECT_FALSE(shows("You lack some of the materials."));
  EXPECT_EQ(held(axe), 1);
  waitUntil([&] { return !back->trailPane(); });
  EXPECT_EQ(back->toolPane()->button()->label(), Lang::Wear());
  tap(Lang::Wear());
  waitUntil([&] { return hero()->getItemByIndex(axeSlot) != nullptr; });

  // The other four pieces are in the bag; once the sixth is worn, Evolve glows.
  const auto evolve = shown<ui::partner::PartnerLayer>()->evolutionButton();
  for (const int other : {2, 3, 4, 5}) {
    EXPECT_FALSE(evolve->glows()) << "before slot " << other;
    wait(1);
    tapSlot(other);
    tap(Lang::Wear());
    waitUntil([&] { return hero()->getItemByIndex(other) != nullptr; });
  }
  wait(0.5);
  EXPECT_FALSE(hero()->haveEmptyEquip());
  EXPECT_TRUE(evolve->glows());
}

// The trail's Return, tapped twice: once back from where the fragment is found, the second tap
// falls where the axe's Compose comes back, and composes nothing; once back from the only item of
// the trail, it falls beside the tooltip once that has slid back, and dismisses nothing.
TEST_F(Compose, TheTrailsReturnTappedTwiceTakesNothingThatComesBackUnderIt) {
  enterAsVeteran();
  sandbox.game->act("heroes.set", {std::to_string(brannoc), "20", "2", "0", "2"});
  // Five fragments make the axe, and no helm is held: the helm's tooltip tells where one is found.
  sandbox.game->act("heroes.give", {std::to_string(axe), "-5"});
  sandbox.game->act("heroes.give", {std::to_string(helm), "-5"});
  enterAgain();
  ASSERT_EQ(held(axeFragment), 5);
  openBrannoc();

  tapSlot(axeSlot);
  tap(Lang::Synthetic_Formula());
  wait(0.5);
  const auto tooltip = shown<ComposeItem>();
  ASSERT_TRUE(tooltip->trailPane());
  tap(findAll<MaterialIcon>(tooltip->trailPane()).at(0));
  waitFor("1: Wolf Run\n");
  const int money = player()->Money;
  EXPECT_TRUE(tapReturnTwice()) << "the second tap reached the axe's Compose";
  EXPECT_EQ(held(axe), 0);
  EXPECT_EQ(held(axeFragment), 5);
  EXPECT_EQ(player()->Money, money);
  ASSERT_TRUE(tooltip->trailPane());
  EXPECT_EQ(tooltip->trailPane()->trail().size(), 1U) << "back at the axe's recipe";
}

TEST_F(Compose, TheTrailsLastReturnTappedTwiceLeavesTheTooltipAlone) {
  enterAsVeteran();
  sandbox.game->act("heroes.set", {std::to_string(brannoc), "20", "2", "0", "2"});
  sandbox.game->act("heroes.give", {std::to_string(helm), "-5"});
  enterAgain();
  openBrannoc();

  tapSlot(helmSlot);
  tap(Lang::Gain_Method1());
  wait(0.5);
  const auto tooltip = shown<ComposeItem>();
  ASSERT_TRUE(tooltip->trailPane());
  EXPECT_TRUE(tapReturnTwice()) << "the second tap reached what lies under Return";
  EXPECT_FALSE(tooltip->trailPane()) << "the trail opened again";
  EXPECT_TRUE(shown<ComposeItem>()) << "the tap fell beside the tooltip and dismissed it";
}

}  // namespace
}  // namespace pelor::test
