/*
 * Follows the ways into the endowment tree of the hero window: by its button, by a record that
 * asks for the tree, and not at all while the player's level is too low. The fixture registers the
 * window and enters at level 10; open() wraps Brannoc and an open type in a record and returns the
 * window it finds in the frame.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/roletalent/PartnerRoleTalentPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::partner::PartnerLayer;
using ui::roletalent::PartnerRoleTalentPane;

/// The hero window on Brannoc, at player level 10.
class HeroWindowRoleTalents : public testing::Test, public TestUi {
 protected:
  HeroWindowRoleTalents() {
    WindowTable::provide<PartnerLayer>(WindowIds::WINDOW_PARTNER);
    auto ann = newPlayer();
    ann->Level = 10;
    enter(ann, {sampleHero(brannoc, 20)});
  }

  Ref<PartnerLayer> open(int openType) {
    const auto record = make<ComposeDate>();
    record->role = Global::roleMgr()->getRoleById(brannoc);
    record->openType = openType;
    windows()->open(WindowIds::WINDOW_PARTNER, record);
    settle();
    return findAll<PartnerLayer>(frame).at(0);
  }
};

TEST_F(HeroWindowRoleTalents, TheEndowmentButtonShowsTheTreeWhichAMapTripReopensFirst) {
  auto window = open(ComposeDate::PUBLIC_TYPE);
  EXPECT_EQ(window->paneShown(), PartnerLayer::CardPane);
  ASSERT_TRUE(window->roleTalentButton());
  tap(window->roleTalentButton());
  EXPECT_EQ(window->paneShown(), PartnerLayer::RoleTalentPane);
  EXPECT_TRUE(refCast<PartnerRoleTalentPane>(window->rightPane()));

  // open() returns the first PartnerLayer in the frame, so the old window has to be gone before
  // the next one is opened.
  window->close();
  settle();
  window = open(ComposeDate::ROLETALENTUPLEVEL_TYPE);
  EXPECT_EQ(window->paneShown(), PartnerLayer::RoleTalentPane);
  // The request is used up: the record falls back to the public type, the one that opened on the
  // card above.
  EXPECT_EQ(window->record()->openType, ComposeDate::PUBLIC_TYPE);
}

TEST_F(HeroWindowRoleTalents, TheButtonIsLeftOutWhileTheTreeIsClosedToThePlayer) {
  // Level 11 is one above the player's 10, which closes the tree. The row has to be there before
  // the window is built.
  sheets.add(SheetOpenActionData{.ID = 2, .OpenLevel = 11});
  EXPECT_FALSE(open(ComposeDate::PUBLIC_TYPE)->roleTalentButton());
  EXPECT_FALSE(shows("Unlocks at level 11."));
}

}  // namespace
}  // namespace pelor::test
