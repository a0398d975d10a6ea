/*
 * Plays one veteran's session through the designations window: a locked row refuses, a grant from
 * the sandbox unlocks it, and the same button then wears it and takes it off. The fixture's
 * finders search the stage anew on each call, so they follow windows as they open and close. Each
 * step builds on the state left by the one before, above all on row 2 staying selected, so the
 * steps can't be reordered. The end checks that nothing reopens once the window has been closed.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/designation/DesigationContent.h"
#include "ui/designation/DesignationCell.h"
#include "ui/designation/DesignationLayer.h"
#include "ui/designation/DesignationList.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::dailyquest::DayActivityLayer;
using ui::designation::DesignationCell;
using ui::designation::DesignationLayer;
using ui::hall::ActivityButton;

class Designations : public testing::Test, public Journey {
 protected:
  // Null while no such layer is on the stage, which lets the test wait on this for both the
  // opening and the closing.
  Ref<DesignationLayer> layer() const {
    const auto layers = findAll<DesignationLayer>(stage.get());
    return layers.empty() ? nullptr : layers.front();
  }

  // Throws instead of returning null, so callers can use the row unchecked.
  Ref<DesignationCell> cellOf(int id) const {
    for (const auto& cell : findAll<DesignationCell>(stage.get())) {
      if (cell->item()->ID == id) return cell;
    }
    throw Error("no row {}", id);
  }

  Ref<ActivityButton> dailyDeedsButton() const {
    for (const auto& button : findAll<ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_DAY_ACTIVITY) return button;
    }
    throw Error("no button of Daily Deeds in the town");
  }

  // What the press does depends on the row selected last: here it is refused, wears the
  // designation, or takes it off.
  void pressButton() {
    tap(layer()->content()->button());
    wait(0.5);
  }
};

TEST_F(Designations, TheVeteranWearsAGrantedDesignationAndTakesItOff) {
  enterAsVeteran();
  wait(1);
  tap(findAll<ui::hall::UIHeader>(stage.get()).at(0)->head());
  waitFor(Lang::Designation());
  tap(Lang::Designation());
  waitUntil([&] { return layer() != nullptr; });
  wait(0.5);
  // The card's button takes the card down as it opens the designations, which close to the town.
  EXPECT_EQ(findAll<ui::player::PersonalMessagePane>(stage.get()).size(), 0u);
  EXPECT_EQ(layer()->content()->sheet()->ID, 1);
  EXPECT_TRUE(cellOf(1)->wornMark());
  EXPECT_TRUE(cellOf(2)->lock());

  tap(cellOf(2));
  wait(0.3);
  EXPECT_TRUE(shows("Not earned"));
  pressButton();
  EXPECT_TRUE(shows("You have not earned this designation yet."));
  // The refusal came without a request: the sandbox game has heard none.
  EXPECT_EQ(sandbox.game->visit().heard<server::request::ChangeDesignationId>(), 0);

  sandbox.game->act("designations.grant", {"2"});
  // Row 2 is still selected, so once the lock goes the next press acts on it without another tap.
  waitUntil([&] { return !cellOf(2)->lock(); });
  pressButton();
  waitFor("You now bear the designation Friend of Lanterns.");
  waitUntil([&] { return player()->DesignationId == 2; });
  EXPECT_TRUE(cellOf(2)->wornMark());
  EXPECT_FALSE(cellOf(1)->wornMark());
  EXPECT_TRUE(shows("Take off"));

  pressButton();
  waitFor("You no longer bear the designation Friend of Lanterns.");
  // An id of 0 means that no designation is worn; taking off 2 doesn't bring back 1.
  EXPECT_EQ(player()->DesignationId, 0);
  EXPECT_FALSE(cellOf(1)->wornMark());
  EXPECT_FALSE(cellOf(2)->wornMark());

  tap("Renown");
  waitFor("Keeper of the Flame");
  // Changing the kind clears the list's selection (-1), while the content keeps showing
  // designation 2.
  EXPECT_EQ(layer()->kinds()->list()->selectedIndex(), -1);
  EXPECT_EQ(layer()->content()->sheet()->ID, 2);

  tap(layer()->windowClose());
  waitUntil([&] { return layer() == nullptr && !WindowManager::isOen; });
  wait(1);
  EXPECT_EQ(findAll<ui::player::PersonalMessagePane>(stage.get()).size(), 0u);

  // Daily Deeds, opened from the town next, closes to the town as well: nothing of the
  // designations' way comes back with it.
  tap(dailyDeedsButton()->button());
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
  wait(1);
  tap(findAll<DayActivityLayer>(stage.get()).at(0)->windowClose());
  waitUntil([] { return !Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
  // Something that must not appear can't be waited for, so this leaves time for a stray window to
  // show before the checks.
  wait(2);
  EXPECT_EQ(layer(), nullptr);
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DESIGNATION_LAYER));
  EXPECT_FALSE(WindowManager::isOen);
}

}  // namespace
}  // namespace pelor::test
