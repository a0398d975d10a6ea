#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/base/Folders.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tools/sandbox/Sandbox.h"

namespace pelor::test {
namespace {

using namespace std::chrono_literals;

/// The sandbox as the play script starts it, its world kept in a file. A sandbox that stops
/// writes nothing more, so that its stop is as if its process had been killed.
class KeptWorld : public testing::Test, public ClientJourney {
 protected:
  KeptWorld() { startSandbox(); }
  ~KeptWorld() override { quit(); }

  /// On the ports given where they are free, as the play script asks for the ports of the start
  /// before.
  void startSandbox(int webPort = 0, int gamePort = 0) {
    sandbox.emplace(buildPath("content/server"), webPort, gamePort);
    sandbox->game->world.introducesNewcomers = false;
    sandbox->keepWorld(folder.path() / "world");
    writeSettings(sandbox->settingsText());
  }

  /// Closes the game, stops the sandbox, and starts both again.
  void restart() {
    quit();
    sandbox.reset();
    startSandbox();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
  }

  static int heroCount() { return static_cast<int>(Global::roleMgr()->getRoleList(0).size()); }

  TemporaryFolder folder;
  std::optional<sandbox::Sandbox> sandbox;
};

TEST_F(KeptWorld, TheNextStartBringsBackTheCharacterWithItsHeroesGoldAndProgress) {
  enterAsNewcomer("Wenna");
  // What the game master's window sends: every hero, and the levels of a long career.
  Global::rpc()->NBSet(1);
  Global::rpc()->Debug_ModifyGold(500);
  Global::rpc()->Debug_ModifyPassedLevel(3);
  waitUntil([&] { return player()->MaxNormalDungeonId == 3; });
  const int gold = player()->Gold;
  const int level = player()->Level;
  const int heroes = heroCount();
  const int heroLevel = Global::roleMgr()->getRoleList(0).at(0)->Level;
  ASSERT_GT(heroes, 4);
  sandbox->game->advance(25h);

  restart();
  EXPECT_EQ(player()->Name, "Wenna");
  EXPECT_EQ(player()->Gold, gold);
  EXPECT_EQ(player()->Level, level);
  EXPECT_EQ(player()->MaxNormalDungeonId, 3);
  EXPECT_EQ(heroCount(), heroes);
  EXPECT_EQ(Global::roleMgr()->getRoleList(0).at(0)->Level, heroLevel);
  // The server's clock goes on from where the operator left it, as real time passes.
  EXPECT_EQ(sandbox->game->world.clockOffsetMillis, 25 * 3'600'000);
  EXPECT_NEAR(Common::now(), sandbox->game->world.nowMillis(), 100);
}

// The game goes on while the sandbox is killed and started again on the same ports: the player's
// reconnection reaches the same character, signed in with the token of the first start.
TEST_F(KeptWorld, AGameStillRunningReconnectsToTheSandboxStartedAgain) {
  enterAsNewcomer("Wenna");
  const int gold = player()->Gold;
  Global::rpc()->Debug_ModifyGold(500);
  waitUntil([&] { return player()->Gold == gold + 500; });
  const int webPort = sandbox->web.port();
  const int gamePort = sandbox->game->port();

  sandbox.reset();
  waitFor(Lang::ReconnectOnLoss());
  startSandbox(webPort, gamePort);
  ASSERT_EQ(sandbox->web.port(), webPort);
  ASSERT_EQ(sandbox->game->port(), gamePort);
  tap("OK");
  waitForGame();
  EXPECT_EQ(player()->Name, "Wenna");
  EXPECT_EQ(player()->Gold, gold + 500);
}

}  // namespace
}  // namespace pelor::test
