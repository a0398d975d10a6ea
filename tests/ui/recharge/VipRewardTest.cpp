/*
 * Checks the VIP reward window, where buying a listed goods earns a reward for each VIP tier. The
 * test server pushes the event and the player's progress, and the button of a row follows them
 * from price to claim to received. A claim is sent on a tap and answered by hand, so the tests can
 * refuse it, repeat it or answer it after the window has closed. Rows are found by goods id, and
 * the progress itself is kept in the player.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/VipRechargeDB.h"
#include "game/records/VipRechargeLevelDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/recharge/VipRewardCell.h"
#include "ui/recharge/VipRewardLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::recharge::VipRewardCell;
using ui::recharge::VipRewardLayer;

// Builds one goods of the event, with its tiers in the order given. Each tier's reward grows with
// its level, so tiers differ: level 0 gives 100, level 3 gives 400 and level 6 gives 700.
Ref<VipRechargeDB> goods(int id, std::vector<int> vipLevels) {
  return record<VipRechargeDB>([&](auto& made) {
    made.Id = id;
    for (const int level : vipLevels) {
      made.Info.push_back(record<VipRechargeLevelDB>([&](auto& tier) {
        tier.VipLevel = level;
        tier.Reward = {ResourceDB::create(1, 100 * (level + 1))};
      }));
    }
  });
}

// The first value is the goods id and the second its state: 0 means bought and ready to claim, 1
// means received.
Ref<IntInt> progress(int goodsId, int state) {
  return record<IntInt>([&](auto& made) { made.iVal1 = goodsId, made.iVal2 = state; });
}

class VipReward : public testing::Test, public TestUi {
 protected:
  VipReward() {
    WindowTable::provide<VipRewardLayer>(WindowIds::WINDOW_VIPREWARDLAYER);
    sheets.setText("VipRewardVipMsg", "VIP {0}");
  }

  /// The sample event: goods 10 with tiers VIP 0, 3 and 6, and 11 with two tiers.
  void enterWithEvent(int vipLevel = 3) {
    auto ann = newPlayer();
    ann->VipLevel = vipLevel;
    enter(ann);
    // The player has to be in the game before the push. The event began a minute ago and ends in
    // an hour, so it is running whenever a test opens the window.
    server.push().UpdateVipRechargeInfo(now() - 60, now() + 3600,
                                        {goods(10, {0, 3, 6}), goods(11, {1, 9})});
    settle();
  }

  // Returns the window found last, or null if none is open. Tests that reopen the window rely on
  // the closed one having left the stage.
  Ref<VipRewardLayer> open() {
    windows()->open(WindowIds::WINDOW_VIPREWARDLAYER);
    settle();
    const auto found = findAll<VipRewardLayer>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  // Searches anew on each call. Tests repeat it after a push or a reopening instead of trusting a
  // cell they fetched earlier.
  Ref<VipRewardCell> cellOf(int goodsId) const {
    for (const auto& cell : findAll<VipRewardCell>(stage.get())) {
      if (cell->item() && cell->item()->Id == goodsId) return cell;
    }
    return nullptr;
  }
};

TEST_F(VipReward, EachGoodsShowsItsTiersColouredByTheRealVipLevel) {
  enterWithEvent(3);
  const auto layer = open();
  const auto first = cellOf(10);
  ASSERT_TRUE(first);
  // At level 3 the tiers 0 and 3 are reached and white, while tier 6 is not and takes the other
  // colour. Goods 10 has three tiers, so the fourth icon is hidden; its text and colour here are
  // placeholders that are never compared.
  for (const auto& [index, visible, text, color] : {std::tuple{0, true, "VIP 0", kWhite},
                                                    {1, true, "VIP 3", kWhite},
                                                    {2, true, "VIP 6", Rgb{0xFFDE00}},
                                                    {3, false, "", Rgb{0}}}) {
    SCOPED_TRACE(index);
    const auto icon = first->icon(index);
    EXPECT_EQ(icon->visible(), visible);
    if (!visible) continue;
    EXPECT_EQ(icon->label()->text(), text);
    EXPECT_EQ(icon->label()->color(), color);
  }
  const auto second = cellOf(11);
  EXPECT_TRUE(second->icon(1)->visible());
  EXPECT_FALSE(second->icon(2)->visible());
  EXPECT_FALSE(second->icon(3)->visible());
  // Without any progress the buttons carry the price.
  EXPECT_EQ(first->button()->label(), Lang::Yuan() + "2.99");
  EXPECT_EQ(second->button()->label(), Lang::Yuan() + "4.99");

  // A limited VIP level does not count.
  layer->close();
  // The fields are set directly, without a push, so the window is closed before and opened again
  // after to read them. The limited level 6 is valid for an hour and would cover tier 3, but the
  // real level 0 does not, so the tier changes colour.
  player()->VipLevel = 0;
  player()->LimtVipLevel = 6;
  player()->VipLimtEndTime = now() + 3600;
  open();
  EXPECT_EQ(cellOf(10)->icon(1)->label()->color(), Rgb{0xFFDE00});
}

TEST_F(VipReward, TheCreditedGoodsIsClaimedOnceAndThenReadsReceived) {
  enterWithEvent();
  const auto layer = open();
  // The overlay is raised by hand, so that its absence after the push proves something.
  layer->road()->purchaseAnim(1);
  ASSERT_TRUE(layer->road()->loadingSp());

  // The server's progress takes the overlay away and turns the price into the claim.
  server.push().UpdateVipRechargeProgress(progress(10, 0));
  settle();
  EXPECT_FALSE(layer->road()->loadingSp());
  const auto button = cellOf(10)->button();
  EXPECT_EQ(button->label(), Lang::Activity_GetReward1());
  EXPECT_TRUE(button->isEnabled());

  tap(button);
  // The second tap comes before the answer and must not send a second claim, which the empty
  // request list below confirms.
  tap(button);
  auto claim = server.take<request::GetVipRechargeReward>();
  EXPECT_EQ(claim.id, 10);
  EXPECT_TRUE(server.requests().empty());

  // A refusal changes nothing, and the claim can be sent again.
  claim.reply(3, {});
  settle();
  EXPECT_TRUE(findAll<GetRewardPane>(stage.get()).empty());
  EXPECT_EQ(cellOf(10)->button()->label(), Lang::Activity_GetReward1());
  tap(cellOf(10)->button());
  server.take<request::GetVipRechargeReward>().reply(0, {ResourceDB::create(1, 500)});
  settle();
  EXPECT_EQ(findAll<GetRewardPane>(stage.get()).size(), 1u);
  EXPECT_EQ(cellOf(10)->button()->label(), Lang::Received());
  EXPECT_FALSE(cellOf(10)->button()->isEnabled());
  // No progress was pushed after the claim, so the client itself has moved the state from 0 to 1.
  // Goods 11 has no progress and keeps its price.
  EXPECT_EQ(player()->VipRechargeProgress.at(0)->iVal2, 1);
  EXPECT_EQ(cellOf(11)->button()->label(), Lang::Yuan() + "4.99");

  // The event starts again for everyone.
  server.push().ClearVipRechargeInfo();
  settle();
  EXPECT_EQ(cellOf(10)->button()->label(), Lang::Yuan() + "2.99");
}

TEST_F(VipReward, AClaimAnsweredAfterTheWindowClosedStillCountsForItsGoods) {
  enterWithEvent();
  server.push().UpdateVipRechargeProgress(progress(11, 0));
  const auto layer = open();
  // Sends the claim for goods 11; the window is then closed while the answer is outstanding.
  tap(cellOf(11)->button());
  layer->close();
  settle();
  // The answer must change the player's progress even though no window is left to show it. The
  // reward list is empty, so the change depends on the code alone.
  server.take<request::GetVipRechargeReward>().reply(0, {});
  settle();
  EXPECT_EQ(player()->VipRechargeProgress.at(0)->iVal2, 1);
  open();
  EXPECT_EQ(cellOf(11)->button()->label(), Lang::Received());
}

TEST_F(VipReward, TheCountdownEndsWithTheEventAndTheRowsStay) {
  enterWithEvent();
  // Replaces the event from enterWithEvent with one that ends in two seconds. Goods 99 is there as
  // an id for which the client has nothing to sell.
  server.push().UpdateVipRechargeInfo(now() - 60, now() + 2, {goods(10, {0}), goods(99, {0})});
  settle();
  const auto layer = open();
  EXPECT_NE(layer->countdown()->text(), Lang::KingCombatActicityEnd());
  // Three seconds go past the end. The countdown switches to its closing text, while the row of
  // goods 10 stays and can still be bought.
  advance(3);
  EXPECT_EQ(layer->countdown()->text(), Lang::KingCombatActicityEnd());
  EXPECT_TRUE(cellOf(10)->button()->isEnabled());
  // A goods that the client does not sell cannot be bought.
  EXPECT_FALSE(cellOf(99)->button()->isEnabled());
}

// Opening must work before any event data has arrived, giving a window with no rows instead of no
// window.
TEST_F(VipReward, AnEventNeverPushedShowsAnEmptyList) {
  enter();
  const auto layer = open();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->list()->dataProvider().length(), 0);
}

}  // namespace
}  // namespace pelor::test
