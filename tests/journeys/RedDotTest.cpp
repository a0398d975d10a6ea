#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/Journey.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::hall::MenuImageButton;
using ui::hall::MenuLayer;

class RedDot : public testing::Test, public Journey {
 protected:
  /// With an empty mailbox, whose new mails would mark the menu as well.
  void enterAsNewcomer() {
    sandbox.game->world.bringsFirstMails = false;
    Journey::enterAsNewcomer();
    waitUntil([this] { return !findAll<MenuLayer>(stage.get()).empty(); });
    wait(1);
  }

  Ref<MenuLayer> menu() const { return findAll<MenuLayer>(stage.get()).at(0); }

  Ref<MenuImageButton> tasksButton() const {
    for (const auto& button : menu()->buttons()) {
      if (button->windId() == WindowIds::WINDOW_TASK) return button;
    }
    throw Error("the menu shows no tasks");
  }

  /// Taps the close button of the window shown.
  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        stage.tap(button);
        wait(0.5);
        return;
      }
    }
    throw Error("the window has no close button");
  }
};

TEST_F(RedDot, ATaskDotGoesWhenItIsClaimedAndComesBackWithTheNextOne) {
  enterAsNewcomer();
  // The first task waits to be handed in.
  EXPECT_TRUE(menu()->hasSwitchTalent());
  tapPicture("hall/menu2");
  wait(0.5);
  EXPECT_TRUE(menu()->isOpen());
  EXPECT_FALSE(menu()->hasSwitchTalent());
  EXPECT_TRUE(tasksButton()->hasTalent());

  tapPicture("hall/7");
  waitFor("A New Arrival");
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK));
  tapPicture("quest/getreward");
  waitFor("For A New Arrival you receive:");
  tap("OK");
  waitFor("Seasoned Traveller");
  closeWindow();

  // The menu stays open behind the window, and the next task is not done yet.
  EXPECT_TRUE(menu()->isOpen());
  EXPECT_FALSE(tasksButton()->hasTalent());
  tapPicture("hall/menu1");
  wait(0.5);
  EXPECT_FALSE(menu()->isOpen());
  EXPECT_FALSE(menu()->hasSwitchTalent());

  // The game master's window stands in for the fights that would raise the player's level, which
  // finishes the next task and brings the dot back.
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  waitFor(Lang::GM_Experience());
  type(9, "2500");
  tap(Lang::GM_Experience());
  waitUntil([&] { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });
  wait(1);
  stage.tap(Point{12, 12});
  wait(0.5);
  closeWindow();
  EXPECT_TRUE(menu()->hasSwitchTalent());
  tapPicture("hall/menu2");
  wait(0.5);
  EXPECT_TRUE(tasksButton()->hasTalent());
}

}  // namespace
}  // namespace pelor::test
