/*
 * Checks the awakening pop-up of the hero window: the layout of its costs, the result pane with
 * the new spell, and an answer that comes after the pop-up has closed. The fixture enters with one
 * hero and a bag holding two kinds of items, and openWindow() goes through the real hero window,
 * so each test starts with the pop-up already open. Layout is compared in global coordinates,
 * since the parts are drawn at different scales.
 */
#include <gmock/gmock.h>

#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/AwakenPaneLayer.h"
#include "ui/partner/AwakenSucessPane.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::partner::AwakenPaneLayer;
using ui::partner::AwakenSucessPane;
using ui::partner::PartnerLayer;

class Awakening : public testing::Test, public TestUi {
 protected:
  Awakening() {
    WindowTable::provide<PartnerLayer>(WindowIds::WINDOW_PARTNER);
    enter(newPlayer(), {sampleHero(brannoc, 90, 5, 11)});
    for (const auto& [item, count] : {std::pair{400, 20}, {3201, 60}})
      server.push().UpdateOneBagItem(ItemDB::Item(item, count), 0);
    settle();
  }

  Ref<Role> hero() { return Global::roleMgr()->getRoleById(brannoc); }

  // The window is opened with a record that names the hero, then its awaken button is tapped. The
  // hero window is returned and not the pop-up, because the last test checks that window's own
  // button.
  Ref<PartnerLayer> openWindow() {
    const auto record = make<ComposeDate>();
    record->role = hero();
    windows()->open(WindowIds::WINDOW_PARTNER, record);
    settle();
    const auto window = findAll<PartnerLayer>(frame).at(0);
    tap(window->awakenButton());
    return window;
  }

  // Searches the whole stage and not only the frame, so pop-ups are found too.
  template <class T>
  std::vector<Ref<T>> shown() const {
    return findAll<T>(stage.get());
  }
};

TEST_F(Awakening, TheCostsShowAsSmallIconsWithCountsAsLargeAsTheirHeading) {
  openWindow();
  const auto pane = shown<AwakenPaneLayer>().at(0);
  const auto icons = findAll<IconBaseLab>(pane);
  ASSERT_EQ(icons.size(), 2u);
  const Rect heading = findText("Costs")->globalBounds();
  // Carries the right edge of the last count from icon to icon: each icon must begin at or after
  // it, so neither overlaps the other, and after the loop it marks where the costs end.
  double rightOfLast = 0;
  for (const auto& icon : icons) {
    EXPECT_DOUBLE_EQ(icon->scaleOff(), 0.45);
    const auto count = findAll<GameLabel>(icon).at(0);
    const Rect drawn = count->globalBounds();
    // A count may be a fifth smaller than the heading at most: for a heading 20 high it must be at
    // least 16.
    EXPECT_GE(drawn.height, heading.height * 0.8) << count->text();
    EXPECT_GE(icon->globalBounds().x, rightOfLast) << count->text();
    rightOfLast = drawn.right();
  }
  EXPECT_LE(rightOfLast, findText("Find relics")->globalBounds().x);
}

TEST_F(Awakening, TheResultTellsTheNewSpellInFullBesideItsIcon) {
  openWindow();
  tap("Awaken");
  server.take<request::PartnerAwaken>().reply(0);
  settle();
  const auto pane = shown<AwakenSucessPane>().at(0);
  const auto icons = findAll<RoleSpellIcon>(pane);
  ASSERT_EQ(icons.size(), 1u);
  const Rect icon = icons[0]->globalBounds();
  const auto text = refCast<TextField>(findText(Lang::AwakenSucessPorpUp()));
  ASSERT_TRUE(text);
  const Point at = text->localToGlobal({0, 0});
  // textWidth() and textHeight() are in the field's own units, so they are multiplied by the drawn
  // scale before being compared with the icon. A field 200 wide that is drawn 100 wide gives 0.5,
  // and the margin of 20 below becomes 10.
  const double scale = text->globalBounds().width / text->width();
  EXPECT_LE(at.x + text->textWidth() * scale, icon.x);
  // The words stay on the red band, which ends with the icon.
  EXPECT_GE(at.y, icon.y - 20 * scale);
  EXPECT_LE(at.y + text->textHeight() * scale, icon.bottom() + 20 * scale);
}

TEST_F(Awakening, AnAnswerAfterThePopUpHasClosedStillTakesTheButtonFromTheHeroWindow) {
  const auto window = openWindow();
  tap("Awaken");
  auto awaken = server.take<request::PartnerAwaken>();
  // The request is already out when the pop-up goes, so the answer has to reach the hero and the
  // hero window without it.
  PopUpManager::removeAll();
  settle();
  ASSERT_TRUE(shown<AwakenPaneLayer>().empty());
  awaken.reply(0);
  settle();
  EXPECT_TRUE(hero()->isawaken());
  // The button is removed, not just hidden: the accessor gives a null reference once the hero is
  // awakened.
  EXPECT_FALSE(window->awakenButton());
  // The pop-up that was closed opens nothing in its place.
  EXPECT_TRUE(shown<AwakenSucessPane>().empty());
}

}  // namespace
}  // namespace pelor::test
