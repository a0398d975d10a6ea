/*
 * Plays one long visit to the fate window by taps alone, from the town's menu to the hero list, a
 * hero, that hero's partners and back out. The fixture's helpers search the stage anew at each
 * call, and those that look for one particular item throw when it is not there. The test checks
 * each step both in the role records and in the texts shown. Its steps share one session, so each
 * depends on the binding that the step before has left.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/fate/OtherFateToopTip.h"
#include "ui/fate/RoleFateCell.h"
#include "ui/fate/RoleFateFooterCell.h"
#include "ui/fate/RoleFateLayer.h"
#include "ui/fate/RoleFateToopTip.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using ui::fate::OtherFateToopTip;
using ui::fate::RoleFateFooterCell;
using ui::fate::RoleFateLayer;
namespace request = sandbox::request;

// The same ids serve for heroes and for partners: a tile is matched by RoleId, a row by
// NeedRoleId, and a bound partner is stored in FateRoleId.
constexpr int brannoc = 101;
constexpr int maelis = 102;
constexpr int ysolt = 105;

class Fates : public testing::Test, public Journey {
 protected:
  // LastPostion is static and outlives a test, so without this reset an earlier test in the same
  // process could decide where the list starts.
  Fates() { ui::partner::PartnerListLayer::LastPostion = 0; }

  Ref<Role> hero(int roleId) const { return Global::roleMgr()->getRoleById(roleId); }

  // Gives the first match, or null when the stage holds none, so callers wait for a non-null
  // result before they use it.
  template <class T>
  Ref<T> shown() const {
    const auto all = findAll<T>(stage.get());
    return all.empty() ? nullptr : all.front();
  }

  /// Menu → Heroes → the hero, among those of the Alliance.
  void openHero(int roleId) {
    wait(0.5);
    if (!findAll<ui::hall::MenuLayer>(stage.get()).at(0)->isOpen()) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/1");
    waitUntil([&] { return shown<ui::partner::PartnerListLayer>() != nullptr; });
    wait(0.5);
    tap("Alliance");
    wait(0.5);
    // The tap goes to wherever the cell lies, with no scrolling first, so the hero must already be
    // in view.
    for (const auto& cell : shown<ui::partner::PartnerListLayer>()->playerList()->cells()) {
      if (cell->role()->RoleId != roleId) continue;
      stage.tap(cell->globalBounds().center());
      waitUntil([&] { return shown<ui::partner::PartnerLayer>() != nullptr; });
      wait(1);
      return;
    }
    throw Error("the list shows no hero {}", roleId);
  }

  // Rows belong to the hero selected at the moment, so look the row up again after each select()
  // instead of keeping it.
  Ref<RoleFateFooterCell> row(int partnerId) const {
    for (const auto& cell : findAll<RoleFateFooterCell>(stage.get())) {
      if (cell->item() && cell->item()->NeedRoleId == partnerId) return cell;
    }
    throw Error("the fate window shows no partner {}", partnerId);
  }

  void select(int roleId) {
    // A pop-up that has just gone leaves its overlay for a moment.
    wait(0.5);
    for (const auto& tile : findAll<ui::fate::RoleFateCell>(stage.get())) {
      if (tile->item() && tile->item()->RoleId == roleId) {
        stage.tap(tile->globalBounds().center());
        wait(0.5);
        return;
      }
    }
    throw Error("the fate window shows no hero {}", roleId);
  }

  // One button, two outcomes: a free partner is bound at once, while one held by another hero
  // brings up OtherFateToopTip.
  void tapRowButton(int partnerId) { stage.tap(row(partnerId)->button()->globalBounds().center()); }

  /// Taps the close button of the window shown.
  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    // The pane's contents may hold image buttons too; the close button is the one that is a direct
    // child of the pane and has no url.
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        stage.tap(button);
        wait(1);
        return;
      }
    }
    throw Error("the window has no close button");
  }
};

TEST_F(Fates, AVeteranBindsAPartnerAndTakesItBackFromAnotherHero) {
  enterAsVeteran();
  openHero(brannoc);
  stage.tap(shown<ui::partner::PartnerLayer>()->fateButton()->globalBounds().center());
  waitUntil([&] { return shown<RoleFateLayer>() != nullptr; });
  wait(1);
  EXPECT_TRUE(shows("Sworn partners"));
  EXPECT_TRUE(shows("Companions"));
  EXPECT_EQ(shown<RoleFateLayer>()->selected()->RoleId, brannoc);

  // An owned partner that no one holds binds at once.
  const int unbound = hero(brannoc)->CombatScore;
  tapRowButton(maelis);
  waitFor("Partner bound.");
  EXPECT_EQ(hero(brannoc)->FateRoleId, maelis);
  EXPECT_GT(hero(brannoc)->CombatScore, unbound);
  EXPECT_EQ(row(maelis)->state()->text(), "Bound to this hero");

  // Ysolt's rows name Maelis too: Brannoc holds her, and the question releases her.
  select(ysolt);
  EXPECT_TRUE(shows("Bound to Brannoc"));
  tapRowButton(maelis);
  waitUntil([&] { return shown<OtherFateToopTip>() != nullptr; });
  wait(0.5);
  stage.tap(shown<OtherFateToopTip>()->button()->globalBounds().center());
  waitFor("The partner is free again.");
  EXPECT_EQ(hero(brannoc)->FateRoleId, 0);
  // The release only frees the partner: 0 means none, and Ysolt would need a second tap to bind
  // her.
  EXPECT_EQ(hero(ysolt)->FateRoleId, 0);
  EXPECT_EQ(row(maelis)->state()->text(), "Free to bind, in place of any other partner");

  // Again, with the release answered only after the question has been dismissed.
  select(brannoc);
  tapRowButton(maelis);
  waitUntil([&] { return hero(brannoc)->FateRoleId == maelis; });
  const int bound = hero(brannoc)->CombatScore;
  select(ysolt);
  tapRowButton(maelis);
  waitUntil([&] { return shown<OtherFateToopTip>() != nullptr; });
  wait(0.5);
  // The reply is held for 2000 ms, while the waits below add up to 0.6 s, so the question is gone
  // before the answer comes.
  sandbox.game->delayMillis = 2000;
  stage.tap(shown<OtherFateToopTip>()->button()->globalBounds().center());
  wait(0.1);
  // A point near the stage's corner, outside the pop-up, dismisses it.
  stage.tap(Point{4, 4});
  wait(0.5);
  EXPECT_EQ(shown<OtherFateToopTip>(), nullptr);
  sandbox.game->delayMillis = 0;
  waitUntil([&] { return hero(brannoc)->FateRoleId == 0; });
  // The late reply must still take effect with its pop-up gone: the score falls, and the row below
  // changes its text.
  EXPECT_LT(hero(brannoc)->CombatScore, bound);
  wait(0.5);
  EXPECT_EQ(row(maelis)->state()->text(), "Free to bind, in place of any other partner");

  // A partner's icon lists its bonuses; the window closes to the hero it was opened for.
  stage.tap(findAll<TriggeredIcon>(row(maelis)).at(0)->globalBounds().center());
  waitUntil([&] { return shown<ui::fate::RoleFateToopTip>() != nullptr; });
  EXPECT_TRUE(shows("Ysolt gains Ward +30"));
  wait(0.5);
  stage.tap(Point{4, 4});
  wait(0.5);
  closeWindow();
  waitUntil([&] { return shown<ui::partner::PartnerLayer>() != nullptr; });
  // Ysolt was the last hero selected in the fate window, so finding Brannoc here shows that the
  // selection there does not change the hero window.
  EXPECT_EQ(shown<ui::partner::PartnerLayer>()->record()->role->RoleId, brannoc);
  // And the hero window still closes to the list that it was opened from.
  wait(0.5);
  closeWindow();
  waitUntil([&] { return shown<ui::partner::PartnerListLayer>() != nullptr; });
  wait(0.5);
  // The third closing, after the fate and hero windows, leaves no window open.
  closeWindow();
  waitUntil([&] { return !Global::windowMgr()->isOen; });
}

}  // namespace
}  // namespace pelor::test
