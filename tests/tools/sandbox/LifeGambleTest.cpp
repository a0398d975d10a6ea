#include <gmock/gmock.h>

#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

constexpr int silverOnce = 0;
constexpr int goldOnce = 2;
constexpr int goldTen = 3;

/// One character, played by the test, gambling for life stones.
class LifeGambleTest : public testing::Test, public SandboxClient {
 protected:
  LifeGambleTest() {
    serveLife(*visit);
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
  }

  /// Gives the result of the gamble.
  int gamble(int type) {
    int code = -100;
    rpc->GambleLife(type).callback(
        owner, [&](int result, int, const RecordList<LifeDB>&) { code = result; });
    flush();
    return code;
  }
};

// A gamble for gold brings 1000 silver a stone, as a gold summons does and as the client's toast
// after it says; one for silver brings none.
TEST_F(LifeGambleTest, AGambleForGoldBringsTheSilverThatItsToastTells) {
  player().Gold = 1000;
  player().Money = 300'000;
  ASSERT_EQ(gamble(goldOnce), 0);
  EXPECT_EQ(player().Gold.value(), 950);
  EXPECT_EQ(player().Money.value(), 301'000);
  ASSERT_EQ(gamble(goldTen), 0);
  EXPECT_EQ(player().Gold.value(), 500);
  EXPECT_EQ(player().Money.value(), 311'000);
  ASSERT_EQ(gamble(silverOnce), 0);
  EXPECT_EQ(player().Money.value(), 291'000);
}

}  // namespace
}  // namespace pelor::sandbox
