#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/Player.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Stamina.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int minute = 60;
constexpr int point = 6 * minute;

/// A player at level 1 of a sheet whose maximum power rises by one a level, and a client that
/// records the power that the sandbox tells it, and from when its next point is counted
/// ("+N": N seconds after the test began; "full": none is on its way).
class StaminaTest : public testing::Test, public SandboxClient {
 protected:
  StaminaTest() {
    sheets.add<SheetRoleLevelData>({{.Level = 1, .NeedExp = 10, .MaxPower = 60, .AddPower = 20},
                                    {.Level = 2, .NeedExp = 10, .MaxPower = 61, .AddPower = 20},
                                    {.Level = 3, .NeedExp = 10, .MaxPower = 62, .AddPower = 0}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveDebug(*visit);
    rpc->handle_PowerUpdated(owner, [this](int power, int counted) {
      pushes.push_back(fmt::format("{} {}", power, since(counted)));
    });
  }

  std::string since(int counted) const {
    return counted == 0 ? "full" : fmt::format("+{}", counted - start);
  }

  void wait(int seconds) {
    world.advance(std::int64_t{seconds} * 1000);
    flush();
  }

  /// Spends (or with a positive amount, gains) power as the game master's control does.
  void change(int amount) {
    rpc->Debug_ModifyPower(amount);
    flush();
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  const int start = world.now();
  std::vector<std::string> pushes;
};

TEST_F(StaminaTest, APointComesBackEverySixMinutesUntilTheMaximumAndSpendingKeepsTheCount) {
  change(-30);
  EXPECT_THAT(pushes, ElementsAre("30 +0")) << "the count starts as the power falls";
  pushes.clear();

  wait(point - 1);
  EXPECT_THAT(pushes, IsEmpty());
  wait(1);
  EXPECT_THAT(pushes, ElementsAre(fmt::format("31 +{}", point)));
  pushes.clear();

  // Half-way to the next point a fight costs 6: the point still comes at its time.
  wait(point / 2);
  change(-6);
  wait(point / 2);
  EXPECT_THAT(pushes, ElementsAre(fmt::format("25 +{}", point), fmt::format("26 +{}", 2 * point)));
  pushes.clear();

  // An hour's wait brings ten points, however the clock got there.
  wait(60 * minute);
  EXPECT_EQ(player().Power, 36);
  ASSERT_FALSE(pushes.empty());
  EXPECT_EQ(pushes.back(), fmt::format("36 +{}", 12 * point));
  pushes.clear();

  // Full, the count stops: no point past the maximum, and none told after.
  wait(24 * 60 * minute);
  EXPECT_THAT(pushes, ElementsAre("60 full"));
  pushes.clear();
  wait(60 * minute);
  EXPECT_THAT(pushes, IsEmpty());
  EXPECT_EQ(player().Power, 60);
}

// A level's gift may take the power past the maximum: it is kept, and the count waits until the
// power is below the maximum again.
TEST_F(StaminaTest, PowerPastTheMaximumIsKeptAndRegeneratesOnlyOnceBelowIt) {
  change(-6);
  pushes.clear();
  rpc->Debug_AddExp(10);
  flush();
  EXPECT_THAT(pushes, ElementsAre("74 full")) << "54 + 20, over 61";

  wait(60 * minute);
  change(-10);
  EXPECT_THAT(pushes, ElementsAre("74 full", "64 full")) << "still over 61";
  pushes.clear();
  change(-10);
  EXPECT_THAT(pushes, ElementsAre(fmt::format("54 +{}", 60 * minute)));
  pushes.clear();
  wait(point);
  EXPECT_THAT(pushes, ElementsAre(fmt::format("55 +{}", 60 * minute + point)));
  pushes.clear();

  // A level that raises the maximum without a gift starts the count of a full player.
  player().Power = 61;
  player().PowerUpdateTime = 0;
  rpc->Debug_AddExp(10);
  flush();
  EXPECT_EQ(player().Level, 3);
  wait(point);
  EXPECT_THAT(pushes, ElementsAre(fmt::format("61 +{}", 60 * minute + point), "62 full"));
}

// What the time away brought comes at once: the record that the client enters with carries it.
TEST_F(StaminaTest, TheTimeAwayBringsItsPointsAtOnce) {
  player().Power = 40;
  player().PowerUpdateTime = start - 2 * 60 * minute - 100;
  EXPECT_TRUE(settlePower(player(), world.now()));
  EXPECT_EQ(player().Power, 60);
  EXPECT_EQ(player().PowerUpdateTime, 0);

  player().Power = 40;
  player().PowerUpdateTime = start - 60 * minute - 100;
  EXPECT_TRUE(settlePower(player(), world.now()));
  EXPECT_EQ(player().Power, 50);
  EXPECT_EQ(player().PowerUpdateTime, start - 100) << "the next point is 100 s on its way";
  EXPECT_FALSE(settlePower(player(), world.now()));
}

}  // namespace
}  // namespace pelor::sandbox
