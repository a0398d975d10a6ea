/*
 * Checks the king combat manager: which phase a moment falls in, which stages of a 32-player
 * bracket are built, and how flowers are fetched. setTime() moves the clock and refreshes the
 * phase, and receive() sends the bracket request and answers it. What is built depends on both the
 * time and the players' stages, so tests that care about the date set it before receive().
 */
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/FlowerRecord.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

class KingCombatManagerTest : public testing::Test, public TestModel {
 protected:
  static constexpr std::int64_t hourMillis = 3'600'000;
  // A zone away from UTC makes a calendar worked out in UTC give wrong phases.
  static constexpr std::int64_t utcOffset = 9 * hourMillis;

  KingCombatManagerTest() {
    environment.setUtcOffsetMillis(utcOffset);
    enter();
  }

  /// A local time in January 2024.
  static std::int64_t moment(int day, int hour) {
    // Subtracting the offset turns the local reading into a UTC instant: moment(1, 9) is exactly
    // the base value.
    return 1'704'067'200'000 + ((day - 1) * 24 + hour) * hourMillis - utcOffset;
  }

  void setTime(std::int64_t millis) {
    environment.setWallMillis(millis);
    war->refeashCombatState();
  }

  /// The upper player wins every bout. The signed-in player is the third, and loses his second.
  static RecordList<KingsWarCombatPlayerDB> bracket() {
    RecordList<KingsWarCombatPlayerDB> players;
    for (int place = 0; place < 32; ++place) {
      const auto& player = players.emplace_back(make<KingsWarCombatPlayerDB>());
      player->Id = place == 2 ? playerId : EntityId(100 + place);
      // The lowest set bit of the place gives the stage a player goes out in: place 3 gives 32,
      // place 2 gives 16, place 4 gives 8 and place 16 gives 2. Place 0 has no set bit and would
      // divide by zero, so the winner's 1 is set apart.
      player->stage = place == 0 ? 1 : 32 / (place & -place);
    }
    return players;
  }

  void receive(int result, const RecordList<KingsWarCombatPlayerDB>& players) {
    war->requestChampionCombatInfo();
    server.take<request::KingWarRequestChampionCombatInfo>().reply(result, players);
  }

  int builtStages() const {
    int count = 0;
    for (const int stage : {32, 16, 8, 4, 2}) count += war->getCombatPlayer(stage, 0) ? 1 : 0;
    return count;
  }

  Ref<KingCombatManager> war = Global::kingcombatMgr();
};

TEST_F(KingCombatManagerTest, ThePhaseFollowsTheLocalCalendar) {
  struct Case {
    std::int64_t now;
    int state, arg;
    bool flowers;
    std::int64_t end;
  };
  // The first phase includes both of its limits; the next begins one millisecond later. The
  // expected end is in milliseconds and is divided by 1000, as the manager gives seconds.
  for (const Case& c : {Case{moment(15, 4) - 1, 0, 0, false, moment(15, 4)},
                        {moment(15, 4), 1, 0, false, moment(20, 4)},
                        {moment(20, 4), 1, 0, false, moment(20, 4)},
                        {moment(20, 4) + 1, 2, 1, false, moment(20, 20)},
                        {moment(24, 20), 3, 32, true, moment(24, 20)},
                        {moment(28, 21), 3, 2, false, moment(28, 22)},
                        {moment(31, 23), 0, 0, false, moment(28, 22)}}) {
    setTime(c.now);
    EXPECT_EQ(
        std::tuple(war->combatState(), war->arg(), war->iscanSendFlower(), war->combatStateEnd()),
        std::tuple(c.state, c.arg, c.flowers, c.end / 1000));
  }
}

TEST_F(KingCombatManagerTest, BuildsTheStagesThatAreDue) {
  EventLog events(war, {GameEvent::UPDATE_KINGSWARINFO});
  setTime(moment(25, 20));
  receive(2, bracket());
  // Result 1 raises no second event and leaves the stages built from the reply before.
  receive(1, {});
  EXPECT_EQ(events.take(), Lines{"Update_KingsWarInfo"});
  EXPECT_FALSE(war->iscombate);
  EXPECT_EQ(builtStages(), 2);
  EXPECT_TRUE(war->combatPlayerList_32()[3]->isDead);
  // The bracket already says that this player goes out at 16, but that bout is not decided at this
  // hour.
  EXPECT_FALSE(war->getSelfCombatInfoByType(16)->player2()->isDead);
  // The second group starts at place 16, hence id 116.
  EXPECT_EQ(war->getCombatPlayerDataByType(32, 1).front()->player1()->Id, EntityId(116));

  setTime(moment(30, 0));
  receive(0, bracket());
  EXPECT_EQ(builtStages(), 5);
  EXPECT_TRUE(war->selfisIn32() && war->getSelfCombatInfoByType(16)->player2()->isDead);
  EXPECT_FALSE(war->getSelfCombatInfoByType(8));
  EXPECT_EQ(war->getCombatPlayerDataByType(4).size(), 8u);
}

TEST_F(KingCombatManagerTest, AStageNeedsAllItsPlayers) {
  auto players = bracket();
  // Place 4 now goes out at 16 like place 6, leaving seven players for the stage of 8. That stage
  // and the later ones are not built.
  players[4]->stage = players[6]->stage;
  receive(0, players);
  EXPECT_EQ(builtStages(), 2);
  // With 31 players even the first stage is incomplete, and the stages built before are dropped.
  players.pop_back();
  receive(0, players);
  EXPECT_EQ(builtStages(), 0);
  EXPECT_TRUE(war->getCombatPlayerDataByType(32, 1).empty());
}

TEST_F(KingCombatManagerTest, FlowersAreFetchedOnceAndBelongToOneStage) {
  receive(0, bracket());
  const auto flower =
      record<FlowerRecord>([](auto& it) { it.Id = EntityId(100), it.combatStage = 16; });
  // The failed reply marks nothing and allows another request; after the successful one
  // getmySurper() sends none.
  for (const int result : {1, 0}) {
    EXPECT_FALSE(war->getCombatPlayer(16, 0)->isSendFlower());
    war->getmySurper();
    server.take<request::KingWarRequestSupportInfo>().reply(result, {flower});
  }
  war->getmySurper();
  EXPECT_EQ(server.requests(), Lines{});
  EXPECT_TRUE(war->getCombatPlayer(16, 0)->isSendFlower());
  EXPECT_FALSE(war->getCombatPlayer(32, 0)->isSendFlower());
}

}  // namespace
}  // namespace pelor::test
