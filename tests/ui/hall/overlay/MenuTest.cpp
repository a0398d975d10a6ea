/*
 * Drives the hall's menu by taps, pushes and events, then checks which buttons it holds, where
 * they stand, which red dots show and which window a tap opens. Tests that limit the features add
 * their lock rows before they enter the world and build the layer. From there the menu's switch
 * opens and closes it, and buttons are looked up by window id only while it is open, since the
 * closed menu holds none.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "tests/ui/hall/overlay/TestWindow.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/hall/overlay/MenuSwitch.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::test {
namespace {

using Ids = WindowIds;
using ui::hall::MenuImageButton;
using ui::hall::MenuLayer;

class MenuTest : public testing::Test, public TestUi {
 protected:
  MenuTest() { provideTestWindows(); }

  /// Locks every feature but these.
  void unlockOnly(std::initializer_list<int> open) {
    // The walk follows the menu's own configuration, so a feature added there is locked here too.
    // The listed ids get no row at all: the tests rely on a feature without a row being open.
    for (const auto& [slot, config] : MenuLayer::configuration()) {
      if (std::ranges::count(open, config.windowId) == 0) {
        sheets.add(SheetOpenActionData{.ID = config.windowId, .OpenLevel = 99});
      }
    }
  }

  Ref<MenuLayer> show() {
    menu = screen->add<MenuLayer>();
    settle();
    return menu;
  }

  void toggle() {
    tap(menu->menuSwitch());
    settle();
  }

  // Searches the buttons held at this moment. The result is null for a locked feature and for a
  // closed menu, so look it up after toggle() has opened the menu.
  Ref<MenuImageButton> button(int windowId) const {
    for (const auto& button : menu->buttons()) {
      if (button->windId() == windowId) return button;
    }
    return nullptr;
  }

  // The dot is told by the count of direct children alone, so a child added to the layer for
  // another purpose would upset this check.
  bool switchHasDot() const { return menu->numChildren() == 3; }

  Ref<MenuLayer> menu;
};

/// The controls offered to the guide, by action.
class Guide : public Object, public GuideTargets {
 public:
  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
    targets[actionId] = target;
  }

  std::map<int, Ref<DisplayObject>> targets;
};

TEST_F(MenuTest, EachOpeningOffersTheGuideTheButtonsOfItsSteps) {
  unlockOnly({Ids::WINDOW_TASK, Ids::WINDOW_PARTNERLIST});
  const auto guide = make<Guide>();
  Global::helpMgr.set(guide);
  enter();
  show();
  // Closing drops the buttons, so the second opening has to offer its new ones again. The map is
  // cleared in between, or the first round's targets would still be there.
  for (int opening = 0; opening < 2; ++opening) {
    toggle();
    ASSERT_TRUE(menu->isOpen());
    for (const int step : {43, 59}) EXPECT_EQ(guide->targets[step], button(Ids::WINDOW_TASK));
    for (const int step : {25, 62, 68, 124})
      EXPECT_EQ(guide->targets[step], button(Ids::WINDOW_PARTNERLIST));
    guide->targets.clear();
    toggle();
  }
}

TEST_F(MenuTest, TheButtonsOfUnlockedFeaturesSlideIntoARowAndAColumn) {
  unlockOnly({Ids::WINDOW_TASK, Ids::WINDOW_PARTNERLIST, Ids::WINDOW_GUILD_LAYER,
              Ids::WINDOW_SPANRANKLAYER});
  enter();
  show();
  EventLog events(menu, {MenuLayer::OPEN, MenuLayer::CLOSE});
  toggle();
  EXPECT_TRUE(menu->isOpen());
  EXPECT_EQ(events.take(), Lines{"open"});
  // Positions count from the right and bottom edges: the task button stands at (622, 365) and the
  // partner list 80 to its left, the guild button at (710, 270) and the rank button 80 above it.
  const double width = 800;
  const double height = 450;
  EXPECT_EQ(button(Ids::WINDOW_TASK)->position(), (Point{width - 178, height - 85}));
  EXPECT_EQ(button(Ids::WINDOW_PARTNERLIST)->position(), (Point{width - 258, height - 85}));
  EXPECT_EQ(button(Ids::WINDOW_GUILD_LAYER)->position(), (Point{width - 90, height - 180}));
  EXPECT_EQ(button(Ids::WINDOW_SPANRANKLAYER)->position(), (Point{width - 90, height - 260}));
  EXPECT_EQ(menu->buttons().size(), 4u);

  toggle();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_TRUE(menu->buttons().empty());
  EXPECT_EQ(events.take(), Lines{"close"});
}

TEST_F(MenuTest, ASecondTapWhileItMovesIsIgnored) {
  enter();
  show();
  EventLog events(menu, {MenuLayer::OPEN, MenuLayer::CLOSE});
  // Taps the stage directly instead of using toggle(), whose settle() would let the slide finish
  // before the second tap.
  stage.tap(menu->menuSwitch()->globalBounds().center());
  advance(0.1);
  stage.tap(menu->menuSwitch()->globalBounds().center());
  advance(0.5);
  EXPECT_TRUE(menu->isOpen());
  EXPECT_TRUE(menu->menuSwitch()->isOpen());
  EXPECT_EQ(events.take(), Lines{"open"});
}

TEST_F(MenuTest, RedDotsShowOnTheSwitchWhileClosedAndOnTheButtonsWhileOpen) {
  unlockOnly({Ids::HALLWINDOW_MAIL_LAYER, Ids::WINDOW_TASK});
  enter();
  show();
  EXPECT_FALSE(switchHasDot());
  data()->handle_UpdateNewMailCount(1);
  EXPECT_TRUE(switchHasDot());
  toggle();
  EXPECT_FALSE(switchHasDot());
  EXPECT_TRUE(button(Ids::HALLWINDOW_MAIL_LAYER)->hasTalent());
  EXPECT_FALSE(button(Ids::WINDOW_TASK)->hasTalent());
  // The count falls to zero while the menu is open, so the button must drop its dot at once and
  // closing must not bring one back on the switch.
  data()->handle_UpdateNewMailCount(0);
  EXPECT_FALSE(button(Ids::HALLWINDOW_MAIL_LAYER)->hasTalent());
  toggle();
  EXPECT_FALSE(switchHasDot());
}

TEST_F(MenuTest, ALockedFeatureGetsNoDot) {
  unlockOnly({Ids::WINDOW_TASK});
  enter();
  show();
  data()->handle_UpdateNewMailCount(3);
  EXPECT_FALSE(switchHasDot());
}

TEST_F(MenuTest, TheGuildButtonLeadsToTheListWithoutAGuild) {
  unlockOnly({Ids::WINDOW_GUILD_LAYER});
  enter();
  show();
  toggle();
  tap(button(Ids::WINDOW_GUILD_LAYER));
  EXPECT_EQ(windows()->currentAction, Ids::WINDOW_GUILDLIST_LAYER);
  windows()->closeWindow();
  // The menu is not toggled between the two taps, so the destination has to follow the player's
  // present GuildId.
  player()->GuildId = EntityId{0x99};
  tap(button(Ids::WINDOW_GUILD_LAYER));
  EXPECT_EQ(windows()->currentAction, Ids::WINDOW_GUILD_LAYER);
  EXPECT_TRUE(menu->isOpen());
}

TEST_F(MenuTest, TheGuildButtonHintsAtAnOpenDungeonOnce) {
  unlockOnly({Ids::WINDOW_GUILD_LAYER});
  enter();
  player()->GuildId = EntityId{0x99};
  show();
  toggle();
  const auto guild = button(Ids::WINDOW_GUILD_LAYER);
  // The hint counts as one child more than this. The same state is pushed twice to show that a
  // repeat adds no second one.
  const int bare = guild->numChildren();
  server.push().UpdateGuildDungeonState(1);
  server.push().UpdateGuildDungeonState(1);
  EXPECT_EQ(guild->numChildren(), bare + 1);
  server.push().UpdateGuildDungeonState(0);
  EXPECT_EQ(guild->numChildren(), bare);
}

TEST_F(MenuTest, TheAvatarSettingOffClosesTheOpenMenu) {
  enter();
  Global::sceneMgr.set(make<SceneManager>());
  show();
  Global::sceneMgr()->dispatch(GameEvent::SCENE_UNIT_MOVE);
  EXPECT_FALSE(menu->menuSwitch()->isOutsideMoving);  // closed: nothing happens
  toggle();
  // The same event that left the closed menu alone now closes the open one.
  Global::sceneMgr()->dispatch(GameEvent::SCENE_UNIT_MOVE);
  settle();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(menu->menuSwitch()->isOpen());
}

TEST_F(MenuTest, WithNothingUnlockedTheMenuStillOpensAndCloses) {
  unlockOnly({});
  enter();
  show();
  toggle();
  EXPECT_TRUE(menu->isOpen());
  toggle();
  EXPECT_FALSE(menu->isOpen());
}

}  // namespace
}  // namespace pelor::test
