/*
 * Walks a veteran to the goldsmith, uses up the first group's two joins, is refused at the second
 * for lack of silver, and sees the first restored by a reset. Each step is checked on both sides:
 * what the window shows, and how many join requests the sandbox server heard.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/protocol/Requests.h"
#include "ui/goldgroup/GoldGroupCell.h"
#include "ui/goldgroup/GoldGroupLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"

namespace pelor::test {
namespace {

using server::request::JoinGoldGroup;
using ui::goldgroup::GoldGroupCell;
using ui::goldgroup::GoldGroupLayer;

/// The goldsmith who keeps the gold group, in Brightwater.
constexpr int goldsmith = 45;

class GoldGroupJourney : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  // Counts requests at the server, which tells a tap that was sent from one the window kept to
  // itself.
  int joins() const { return sandbox.game->visit().heard<JoinGoldGroup>(); }
  // Returns the layer found after the walk, so a caller that reopens the window must replace the
  // reference it held.
  Ref<GoldGroupLayer> openFromTown() {
    EXPECT_TRUE(walkToNpc(*this, goldsmith));
    waitUntil([&] { return shown<GoldGroupLayer>() != nullptr; });
    wait(0.5);
    return shown<GoldGroupLayer>();
  }
  Ref<GoldGroupCell> cell(int index) const {
    for (const auto& cell : findAll<GoldGroupCell>(stage.get())) {
      if (cell->index() == index) return cell;
    }
    return nullptr;
  }
  // The cell must be on the stage, as a null one is not handled here.
  std::string left(int index) const { return cell(index)->remaining()->text(); }
};

TEST_F(GoldGroupJourney, TheGoldsmithsGroupsAreJoinedUntilNoneIsLeftAndAResetGivesThemBack) {
  enterAsVeteran();
  auto layer = openFromTown();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->selected()->row->ID, 1);
  EXPECT_THAT(left(0), testing::EndsWith("2 / 2"));
  // Read before the first join, because the balance is later measured against it: 100 paid and 200
  // won turn 500 into 600.
  const int gold = player()->Gold;

  // Tapped twice before the answer, joined once; the highlight runs and the prize pops up.
  const Ref<GameButton> join = layer->joinButton();
  stage.tap(join);
  stage.tap(join);
  wait(0.3);
  ASSERT_EQ(joins(), 1);
  ASSERT_TRUE(layer->isRunning());
  // The window cannot be closed while the highlight runs; the button is enabled again by the time
  // the prize is shown.
  EXPECT_FALSE(layer->windowClose()->isEnabled());
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  EXPECT_TRUE(layer->windowClose()->isEnabled());
  EXPECT_THAT(left(0), testing::EndsWith("1 / 2"));
  // The price went, and the prize, the gold row of the bundle, came.
  waitUntil([&] { return player()->Gold == gold - 100 + 200; });
  wait(1);
  tap("OK");
  wait(1);

  stage.tap(join);
  waitUntil([&] { return shown<GetRewardPane>() != nullptr; });
  EXPECT_EQ(joins(), 2);
  EXPECT_THAT(left(0), testing::EndsWith("0 / 2"));
  EXPECT_FALSE(layer->joinButton()->isEnabled());
  wait(1);
  tap("OK");
  wait(1);

  // The silver circle, with too little silver.
  sandbox.game->visit().addMoney(100 - sandbox.game->visit().player().Money.value());
  // Adding the difference leaves exactly 100 silver whatever was there before: 1000 gets -900.
  wait(0.5);
  tap(Ref<DisplayObject>(cell(1)));
  wait(0.5);
  // Cells count from 0 and these rows from 1, so cell 1 selects row 2.
  EXPECT_EQ(layer->selected()->row->ID, 2);
  tap(Ref<DisplayObject>(layer->joinButton()));
  waitFor("You do not have enough silver");
  // Still 2: the refusal came without a request to the server.
  EXPECT_EQ(joins(), 2);
  tap("Cancel");
  wait(0.5);

  // A reset shows once the window is opened again.
  sandbox.game->act("goldgroup.reset", {});
  wait(0.5);
  tap(Ref<DisplayObject>(layer->windowClose()));
  wait(1);
  layer = openFromTown();
  ASSERT_TRUE(layer);
  EXPECT_THAT(left(0), testing::EndsWith("2 / 2"));
}

}  // namespace
}  // namespace pelor::test
