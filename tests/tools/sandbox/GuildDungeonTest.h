#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/records/GuildMemberDB.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {

struct GuildHall;

/// The veteran, in its guild, with what the dungeons' requests and pushes say: each push of the
/// event's phase, of the dungeons' states and of their teams is written into `said`.
class GuildDungeonTest : public testing::Test, public SandboxClient {
 protected:
  // The sample world's dungeons: the vault at guild level 1, the spire at 5, the archive at 2 with
  // heroes from level 20. The veteran's guild is of level 2.
  static constexpr int vault = 1;
  static constexpr int archive = 3;

  GuildDungeonTest();

  GuildHall& guild();
  /// Sets the event's phase as the operator does, and lets its pushes through.
  void phase(int to);
  /// The dungeons' states as the opening reply tells them.
  std::vector<std::string> dungeons();
  /// The code that the reply to `call` gives.
  int result(auto&& call) {
    int code = 99;
    call.callback(owner, [&code](int result, auto&&...) { code = result; });
    flush();
    return code;
  }
  /// The level of the veteran's hero, 0 for one that it lacks.
  int heroLevel(int roleId);
  /// The first member of the veteran's guild whom no player plays; null in a guild of players.
  Ref<GuildMemberDB> townspersonOfTheGuild();
  /// Makes `restarted`, a client of its own world, the veteran's in the world that `kept` holds, as
  /// a sandbox restarted from that file would have it.
  static void restartAsTheVeteran(SandboxClient& restarted, const Bytes& kept);

  test::TestRuntime runtime;
  test::TestContent content;
  std::vector<std::string> said;
};

}  // namespace pelor::sandbox
