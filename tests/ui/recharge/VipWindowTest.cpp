/*
 * Checks the VIP window as a whole: switching between goods and privilege pages, the line that
 * tells what is missing to the next level, and the room shared by banner, offer and goods list.
 * The argument given on opening selects the first view. Pushes from the test server then change
 * level, offer or first-recharge gift while the window is open, and the positions read back show
 * how it was laid out again.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/data/sheets/SheetVipMsgData.h"
#include "tests/ui/recharge/RechargeFixture.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/PushRecharger.h"
#include "ui/recharge/VipChargePane.h"
#include "ui/recharge/VipContentPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/VipImage.h"

namespace pelor::test {
namespace {

using ui::recharge::PushRecharger;
using ui::recharge::VipChargePane;
using ui::recharge::VipContentPane;

class VipWindow : public testing::Test, public RechargeFixture {
 protected:
  VipWindow() {
    for (int level = 0; level <= 6; ++level) {
      // The amount needed is the square of the level times 100: 400 for level 2, 900 for level 3
      // and 3600 for level 6, the last level in the sheet.
      sheets.add(SheetVipLevelData{.Level = level, .RechargeAmount = level * level * 100});
    }
    sheets.add(SheetVipMsgData{.Level = 5, .Row = 1, .RomMsg = "Five perks"});
    sheets.setText("Charge_Again_To_New_Vip", "{0} to {1}");
  }

  // Without data the window opens on the goods; the tests pass 1 or 2 to open it on the
  // privileges. Returns null if no window came up.
  Ref<ui::recharge::VIPLayer> open(Value data = {}) {
    windows()->open(WindowIds::WINDOW_VIP_LAYER, std::move(data));
    settle();
    return vipWindow();
  }
};

TEST_F(VipWindow, OpensOnThePrivilegesWhenAskedAndTogglesBack) {
  auto ann = newPlayer();
  ann->VipLevel = 5;
  enter(ann);
  const auto window = open(2);
  EXPECT_FALSE(window->showsGoods());
  EXPECT_TRUE(shows(Lang::VIP_Privilege()));
  const auto pages = findAll<VipContentPane>(window);
  ASSERT_EQ(pages.size(), 1u);
  advance(1);
  // Pages count from 0 and start with level 1, so level 5 is page 4.
  EXPECT_EQ(pages[0]->page(), 4);
  EXPECT_TRUE(shows("Five perks"));
  EXPECT_TRUE(pages[0]->next()->visible());
  EXPECT_TRUE(shows("VIP 5"));
  tap(pages[0]->next());
  advance(1);
  EXPECT_EQ(pages[0]->page(), 5);
  // Page 5 belongs to level 6, the last one in the sheet, so there is nothing to go on to.
  EXPECT_FALSE(pages[0]->next()->visible());

  tap(findText(Lang::Charge()));
  EXPECT_TRUE(window->showsGoods());
  EXPECT_TRUE(window->goods());
}

TEST_F(VipWindow, ALowLevelOpensOnTheFirstPageWithoutAWayBack) {
  enter();
  open(1);
  const auto pages = findAll<VipContentPane>(vipWindow());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->page(), 0);
  EXPECT_FALSE(pages[0]->previous()->visible());
  EXPECT_TRUE(pages[0]->next()->visible());
}

TEST_F(VipWindow, TheLevelLineShowsWhatIsMissingUntilTheTop) {
  auto ann = newPlayer();
  ann->VipLevel = 2;
  // Level 3 needs 900 and 500 are there, so 400 are missing.
  ann->VipExp = 500;
  enter(ann);
  open();
  EXPECT_TRUE(shows("400 to VIP 3"));
  // The sheet has no row for level 7, so the line changes to the text for the highest level.
  server.push().VipLevelUpdated(6);
  settle();
  EXPECT_TRUE(shows(Lang::Bag_IsMaxLevel()));
}

TEST_F(VipWindow, ALevelOrExperienceFarOutOfRangeWrapsInTheLevelLine) {
  auto ann = newPlayer();
  ann->VipLevel = 2;
  // 900 minus the lowest value is 2147484548, too large for 32 bits; taking away 4294967296 gives
  // the expected −2147482748.
  ann->VipExp = std::numeric_limits<std::int32_t>::min();
  enter(ann);
  open();
  EXPECT_TRUE(shows("-2147482748 to VIP 3"));
  // No row can follow the highest possible level, so the line must read as at the top instead of
  // failing on the lookup.
  server.push().VipLevelUpdated(std::numeric_limits<std::int32_t>::max());
  settle();
  EXPECT_TRUE(shows(Lang::Bag_IsMaxLevel()));
}

TEST_F(VipWindow, TheGoodsViewMakesRoomForTheBannerAndTheOffer) {
  enter();
  const auto window = open();
  EXPECT_TRUE(window->showsBanner());
  // The list ends at 175 + 230 = 405. With the offer but no banner, at the end of this test, it
  // ends at 220 + 185 = 405 again: the top edge moves and the height makes up for it.
  EXPECT_EQ(window->goods()->y(), 175);
  EXPECT_EQ(window->goods()->paneHeightShown(), 230);

  pushOffer(4, 3);
  ASSERT_TRUE(window->offer());
  EXPECT_EQ(window->offer()->y(), 182);
  EXPECT_EQ(window->goods()->y(), 264);
  std::vector<double> iconsAt;
  for (const auto& icon : findAll<TriggeredIcon>(window->offer())) iconsAt.push_back(icon->x());
  // Three rewards give three icons, 73 apart.
  EXPECT_THAT(iconsAt, testing::ElementsAre(472, 545, 618));

  // A second update leaves one row.
  pushOffer(5);
  EXPECT_EQ(findAll<PushRecharger>(window).size(), 1u);
  EXPECT_EQ(window->offer()->goods()->id, 5);

  // Claiming the gift takes the banner away and gives the goods its room.
  const auto before = window->goods();
  server.push().UpdateFirstRechargeInfo(-1);
  settle();
  EXPECT_FALSE(window->showsBanner());
  EXPECT_NE(window->goods(), before);
  EXPECT_EQ(window->goods()->y(), 220);
  EXPECT_EQ(window->goods()->paneHeightShown(), 185);
}

TEST_F(VipWindow, AnOfferUpdateOnThePrivilegePagesWaitsForTheGoods) {
  enter();
  const auto window = open(1);
  // The offer arrives while no goods view is there to hold it; it must be remembered and appear
  // after the switch.
  pushOffer(4);
  EXPECT_FALSE(window->offer());
  tap(findText(Lang::Charge()));
  EXPECT_TRUE(window->offer());
}

TEST_F(VipWindow, ThePurchaseOverlayLiesBelowTheCloseButton) {
  enter();
  const auto window = open();
  const auto road = window->road();
  road->purchaseAnim(1);
  settle();
  ASSERT_TRUE(road->loadingSp());
  // The last child is drawn on top, and here it is the close button. It has to stay above the
  // overlay, or a player could not leave during a purchase.
  tap(window->childAt(window->numChildren() - 1));
  EXPECT_FALSE(vipWindow());
  EXPECT_FALSE(road->loadingSp());
}

TEST_F(VipWindow, InReviewItShowsTheGoodsAloneWhateverItIsAsked) {
  // The fixture's constructor sets this to false, so it is changed here, before the window is
  // opened. The argument 2 would otherwise lead to the privileges.
  Settings::setInReview(true);
  enter();
  const auto window = open(2);
  EXPECT_TRUE(window->showsGoods());
  EXPECT_FALSE(window->showsBanner());
  EXPECT_TRUE(findAll<VipImage>(window).empty());
  // Without banner and level line the list starts near the top and is much taller than the 230 of
  // the usual layout.
  EXPECT_EQ(window->goods()->y(), 17);
  EXPECT_EQ(window->goods()->paneHeightShown(), 370);
  EXPECT_TRUE(shows(Lang::MonthCard_new()));
}

}  // namespace
}  // namespace pelor::test
