/*
 * Drives a hero's talent tree through the screens and checks each step against the stage, the
 * game's managers and the requests that the sandbox server has heard. Both tests enter as the
 * veteran, reach the hero through openBrannoc, tap the tree's first node and open its chain, where
 * materials are looked up and the raise is made. One test follows the raises and the search for
 * materials, then closes the windows back to the hero list; the other checks that a quick second
 * tap sends no raise.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/roletalent/PartnerRoleTalentPane.h"
#include "ui/roletalent/RoleTalentGetItemPane.h"
#include "ui/roletalent/RoleTalentIcon.h"
#include "ui/roletalent/UpLevelRoleTalent.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::partner::PartnerLayer;
using ui::partner::PartnerListLayer;
using ui::roletalent::PartnerRoleTalentPane;
using ui::roletalent::UpLevelRoleTalent;
namespace request = sandbox::request;

// The first is a RoleId, the other two are item ids.
constexpr int brannoc = 101;
constexpr int talentStone = 14;
constexpr int soulOfBrannoc = 3101;

/// The veteran's Brannoc, at level 20, raises the first node of his tree.
class RoleTalents : public testing::Test, public Journey {
 protected:
  // The position is static and outlives a test, so it is reset for each fixture, lest the list
  // open where an earlier test left it.
  RoleTalents() { PartnerListLayer::LastPostion = 0; }

  // Gives null when no T is on the stage, which lets waitUntil poll for a screen; whoever
  // dereferences the result at once must know that the screen is there.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  // 0 stands for no open window, so currentAction counts only while one is open.
  int windowShown() const {
    const auto windows = Global::windowMgr();
    return windows->isOen ? windows->currentAction : 0;
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  Ref<Role> hero() const { return Global::roleMgr()->getRoleById(brannoc); }
  // Looked up anew on each call, so a check after a raise reads the current level. The tests rely
  // on this first talent being the one behind the tree's first node.
  Ref<RoleTalent> hardiness() const { return hero()->roleTalentLists().at(0); }

  /// Menu → Heroes → Brannoc, among the heroes of the Alliance.
  void openBrannoc() {
    wait(0.5);
    // The menu may be open already, and its opening picture is tapped only when it is closed.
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

  Ref<PartnerRoleTalentPane> tree() const { return shown<PartnerRoleTalentPane>(); }

  // Needs UpLevelRoleTalent on the stage, or the call goes through null; the pane itself is
  // checked by the tests once they have tapped the formula.
  Ref<ui::roletalent::RoleTalentGetItemPane> chain() const {
    return shown<UpLevelRoleTalent>()->chainPane();
  }

  // The index counts the icons of the page that the chain shows now: 0 is the talent stones, and 1
  // at level 4 is the soul stone.
  void tapMaterial(int index) {
    tap(findAll<MaterialIcon>(chain()->content()).at(index));
    wait(0.5);
  }

  /// Raises Hardiness one level from the chain, and waits for the toast of the level reached.
  void raise() {
    // Taken before the tap, because the toast names the new level and the model's level changes
    // with the raise.
    const int next = hardiness()->level() + 1;
    tap(Lang::Life_Eat_btn());
    waitFor(Common::Substitute(Lang::RoleTalentSuccess(), "Hardiness", next));
    wait(0.5);
  }

  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    for (const auto& button : findAll<GameImageButton>(pane)) {
      // The search also finds buttons deeper in the window, so the parent must be the pane itself.
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        stage.tap(button);
        wait(1);
        return;
      }
    }
    throw Error("the window has no close button");
  }
};

TEST_F(RoleTalents, TheVeteranRaisesATalentAndSeeksItsStonesAndSoulStones) {
  enterAsVeteran();
  openBrannoc();
  tapPicture("images/endowment");
  wait(0.5);
  ASSERT_TRUE(tree());
  const auto& node = *tree()->nodes()[0];
  EXPECT_TRUE(node.showsMark());

  // The tooltip, and beside it what the first level takes.
  tap(node.icon());
  wait(0.5);
  ASSERT_TRUE(shown<UpLevelRoleTalent>());
  tap(Lang::RoleTalentUpLevel_Formula());
  wait(1);
  ASSERT_TRUE(chain());
  // Five stones held against the two that level 1 takes, which leaves the three checked after the
  // raise.
  EXPECT_TRUE(shows("5/2"));

  // Both are copied as plain numbers before the raise, to compare with the live values after it.
  const int score = hero()->CombatScore;
  const int money = player()->Money;
  raise();
  EXPECT_EQ(heard<request::PartnerUpgradeTalent>(), 1);
  EXPECT_EQ(hardiness()->level(), 1);
  EXPECT_EQ(player()->Money, money - 2000);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(talentStone), 3);
  EXPECT_GT(hero()->CombatScore, score);
  EXPECT_TRUE(shows(std::to_string(hero()->CombatScore.value())));

  // Three stones against the four of the next level: where they come from.
  EXPECT_TRUE(shows("3/4"));
  tapMaterial(0);
  ASSERT_TRUE(refCast<CombatItemPane>(chain()->content()));
  tap(Lang::Talent_GetTalentStone());
  wait(0.5);
  ASSERT_TRUE(shown<TalentStoneGetPane>());
  // The pop-up is taken away through the window manager before Return is tapped in the chain.
  Global::windowMgr()->removePopUp(shown<TalentStoneGetPane>(), true);
  wait(0.5);
  tap(Lang::Return());
  wait(0.5);

  // Up to level 4, whose next level takes one of Brannoc's soul stones.
  sandbox.game->act("heroes.give", {std::to_string(talentStone), "30"});
  wait(0.5);
  // The first crumb is the start of the chain, the talent, whose page has the button that raise()
  // taps.
  tap(chain()->crumbs().at(0));
  wait(0.5);
  for (int level = 2; level <= 4; ++level) raise();
  EXPECT_EQ(hardiness()->level(), 4);
  tapMaterial(1);
  // The talent and the item looked up from it.
  ASSERT_EQ(chain()->chain().size(), 2u);
  EXPECT_EQ(refCast<ItemDB>(chain()->chain().back())->Id, soulOfBrannoc);
  waitFor("The Howling Run");
  for (const auto& label : findAll<GameLabel>(chain())) {
    // A label may hold more than the place's name, so part of its text is enough. One tap is
    // wanted, hence the break.
    if (label->text().find("The Howling Run") != std::string::npos) {
      tap(Ref<DisplayObject>(label));
      break;
    }
  }
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_LEVELLAYER; });
  EXPECT_FALSE(shown<UpLevelRoleTalent>());
  wait(1);

  closeWindow();
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_PARTNER; });
  wait(0.5);
  // The hero's window must come back on the talent pane it was left from.
  EXPECT_EQ(shown<PartnerLayer>()->paneShown(), PartnerLayer::RoleTalentPane);
  closeWindow();
  waitUntil([&] { return windowShown() == WindowIds::WINDOW_PARTNERLIST; });
  // One raise to level 1 and three more up to level 4.
  EXPECT_EQ(sandbox.game->visit().heard<request::PartnerUpgradeTalent>(), 4);
}

// Return from where the stones are found, tapped twice as a hand does: the second tap falls where
// the talent's raise comes back under it, and raises nothing.
TEST_F(RoleTalents, TheChainsReturnTappedTwiceRaisesNothing) {
  enterAsVeteran();
  openBrannoc();
  tapPicture("images/endowment");
  wait(0.5);
  tap(tree()->nodes()[0]->icon());
  wait(0.5);
  tap(Lang::RoleTalentUpLevel_Formula());
  wait(1);
  ASSERT_TRUE(chain());
  ASSERT_TRUE(shows("5/2")) << "the stones are there to raise it";
  tapMaterial(0);
  ASSERT_TRUE(refCast<CombatItemPane>(chain()->content()));
  const int money = player()->Money;

  wait(1);
  // The layout is brought up to date before the point is measured. Both taps use that one point,
  // as Return itself is gone by the second.
  stage->validate();
  const Point at = findText(Lang::Return())->globalBounds().center();
  stage.press(at);
  stage.release(at);
  // Long enough for the talent's page to come back, yet short enough that CloseHold must still
  // hold the point, which is checked before the second tap.
  wait(0.45);
  EXPECT_TRUE(CloseHold::holds(at)) << "the second tap reached the raise";
  stage.tap(at);
  // Nothing can be waited for when nothing should happen, so a raise sent by mistake gets time to
  // arrive before the request count, level and money are compared.
  wait(1.5);
  EXPECT_EQ(heard<request::PartnerUpgradeTalent>(), 0);
  EXPECT_EQ(hardiness()->level(), 0);
  EXPECT_EQ(player()->Money, money);
  EXPECT_EQ(chain()->chain().size(), 1U) << "back at the talent";
}

}  // namespace
}  // namespace pelor::test
