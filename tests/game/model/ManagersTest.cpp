/*
 * Checks that the managers as a group withstand bad or early messages from the server. The first
 * test sends meaningless data for the whole push table, both before and after the game is entered,
 * and then expects ordinary pushes and queries to work. The second sends activities while there is
 * no player yet.
 */
#include <gtest/gtest.h>

#include "game/model/Managers.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/ActivityDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/rpc/RpcArgumentInfo.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

class ManagersTest : public testing::Test, public TestModel {
 protected:
  /// Sends every push with blocks that hold no values, zeros and absent records, ids without rows,
  /// and negative indices. Those that do not decode are dropped on the way.
  void sendNonsense() {
    // Both low bytes are 1, whereas in a plain 1 the second byte is 0.
    constexpr int onePresentRecord = 0x0101;
    const auto send = [this](PushId id, int first, int rest) {
      server.pushShort(id, first, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest, rest);
    };
    // Push ids are consecutive from 1, so the first number outside the table ends the loop.
    // EnterGame is left out because the test decides itself when the game is entered.
    for (std::uint16_t number = 1; isInPushTable(PushId{number}); ++number) {
      const PushId id{number};
      if (id == PushId::EnterGame) continue;
      server.pushShort(id);
      for (const int first : {0, 1, -1, onePresentRecord}) send(id, first, 0);
      send(id, -1, -1);
    }
    // Time passes as well, so that work the managers do by the clock also meets this state.
    advance(5);
  }
};

TEST_F(ManagersTest, SurviveNonsenseBeforeAndAfterTheGameIsEntered) {
  const ExpectedFaults faults;
  sendNonsense();
  enter();
  sendNonsense();

  server.push().GoldUpdated(80, 12);
  EXPECT_EQ(player()->Gold, 80);
  EXPECT_NO_THROW(Global::activityMgr()->getWonderfulData());
  EXPECT_NO_THROW(Global::activityMgr()->isWonderful());
}

TEST_F(ManagersTest, ActivitiesThatArriveBeforeThePlayerAreAllChecked) {
  const auto group = [](int id) {
    return record<ActivityGroupDB>([&](auto& it) {
      it.groupId = id;
      it.Acitivitys = {make<ActivityDB>()};
    });
  };
  // There is no enter() before this push. Group 11 depends on the player's VIP level and cannot be
  // claimed without a player, but that must not end the check before group 12 has had its turn.
  server.push().InitActivitys({group(11), group(12)});
  const auto& groups = Global::activityMgr()->wonderfulGroups();
  EXPECT_FALSE(groups.at(0)->canGetReward) << "the group for VIPs";
  EXPECT_TRUE(groups.at(1)->canGetReward);
}

}  // namespace
}  // namespace pelor::test
