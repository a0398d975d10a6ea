#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/records/CombatRoleDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {

/// One client, played by the test, whose requests reach the sandbox's fights. Level 1 and 2 make
/// chapter 1, and level 2 carries the elite level 10000.
class CombatTest : public testing::Test, public SandboxClient {
 protected:
  static constexpr int slime = 900;
  static constexpr int won = 1;
  static constexpr int lost = 2;
  static constexpr int challengeLevel = 31001;
  static constexpr std::int64_t oneDay = 24 * 60 * 60 * 1000;

  CombatTest();

  /// Enters the level and reports its end, as the client's simulator would; gives the code of the
  /// entry.
  int fight(int levelId, int flag = won, int deaths = 0, EntityId mercenaryOwner = {},
            int mercenaryRoleId = 0);

  /// The same for the first daily challenge.
  int challenge(int flag, int type = 1, EntityId mercenaryOwner = {}, int mercenaryRoleId = 0);

  void listen();

  /// The amount of a resource among `rewards`.
  static int amountOf(const RecordList<ResourceDB>& rewards, int type, int arg = 0);

  test::TestSheets sheets;
  std::vector<std::string> pushes;
  RecordList<CombatRoleDB> roster;
  std::pair<int, int> end{0, 0};
  RecordList<ResourceDB> endRewards;
  std::pair<int, int> elite{0, 0};
};

}  // namespace pelor::sandbox
