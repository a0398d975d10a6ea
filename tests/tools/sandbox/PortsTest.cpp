#include <optional>

#include <gmock/gmock.h>

#include "tests/support/runtime/TemporaryFolder.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/sandbox/Sandbox.h"

namespace pelor::sandbox {
namespace {

TEST(TheSandboxsPorts, StayTheSameAcrossARestartAndAreNotSharedWithAnotherSandbox) {
  test::TestRuntime runtime;
  test::TemporaryFolder content;
  std::optional<Sandbox> first(std::in_place, content.path());
  const int web = first->web.port();
  const int game = first->game->port();
  ASSERT_GT(web, 0);
  ASSERT_GT(game, 0);
  EXPECT_EQ(first->web.url(), fmt::format("http://127.0.0.1:{}", web));

  // Both are held: a second sandbox that asks for them takes free ones instead.
  {
    Sandbox other(content.path(), web, game);
    EXPECT_NE(other.web.port(), web);
    EXPECT_NE(other.game->port(), game);
    EXPECT_GT(other.web.port(), 0);
    EXPECT_GT(other.game->port(), 0);
  }

  // Started again on the ports it had, as after a kill: a client that knew them finds it there.
  first.reset();
  Sandbox again(content.path(), web, game);
  EXPECT_EQ(again.web.port(), web);
  EXPECT_EQ(again.game->port(), game);
  EXPECT_EQ(again.web.url(), fmt::format("http://127.0.0.1:{}", web));
}

}  // namespace
}  // namespace pelor::sandbox
