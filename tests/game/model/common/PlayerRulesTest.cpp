/*
 * Checks two rules of Common on a player who has entered: what power costs after a number of
 * purchases, and whether a feature is open, given campaign progress and level. Later steps change
 * the live player record in place.
 */
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/model/common/PlayerRules.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

class PlayerRulesTest : public testing::Test, public TestModel {};

TEST_F(PlayerRulesTest, PowerGetsDearerThroughTheDay) {
  enter();
  for (const auto& [bought, price] :
       {std::pair{1, 50}, {2, 100}, {5, 100}, {6, 200}, {9, 200}, {10, 400}}) {
    player()->BoughtPowerTime = bought;
    EXPECT_EQ(Common::buyPowerCost(), price);
  }
}

TEST_F(PlayerRulesTest, AClosedFeatureNamesTheCampaignBeforeTheLevel) {
  sheets.add(SheetOpenActionData{.ID = 91, .OpenLevel = 11, .OpenDungeonId = 3});
  sheets.setText("OpenNormalLevel", "From level {0}");
  enter();
  EXPECT_TRUE(Common::IsActionOpen(5));
  // Without the second argument a refusal is silent; with true it shows a toast. The || reaches
  // the second call because the first returns false.
  EXPECT_FALSE(Common::IsActionOpen(91) || Common::IsActionOpen(91, true));
  player()->MaxNormalDungeonId = 3;
  EXPECT_FALSE(Common::IsActionOpen(91, true));
  player()->Level = 11;
  EXPECT_TRUE(Common::IsActionOpen(91, true));
  EXPECT_EQ(host->takeShown(),
            (Lines{"toast ffffff UnPassNormalLevel", "toast ffffff From level 11"}));
}

}  // namespace
}  // namespace pelor::test
