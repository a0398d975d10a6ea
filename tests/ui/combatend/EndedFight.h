#pragma once

#include <vector>

#include "tests/support/ui/TestUi.h"

namespace pelor {
class CombatManager;
}

namespace pelor::test {

/// The moment after a fight: a director that has just fought a kind of fight, with a relay that
/// remembers the heroes as they were before it. The player owns three sample heroes, at level 3,
/// and the windows that result screens lead to exist.
class EndedFight : public TestUi {
 public:
  EndedFight();
  ~EndedFight();

  /// A fight of the kind just ended, with the team as its stored line-up (or, for fights that name
  /// their heroes themselves, as the fight's). Enters the game the first time.
  void fight(int kind, int levelId, std::vector<int> team);
  /// The fight's records of the heroes before it.
  void before(int roleId, int level, int exp);

  Ref<CombatManager> relay;
};

}  // namespace pelor::test
