#pragma once

#include <gmock/gmock.h>

#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/CombatRoleDB.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/unit/Creature.h"
#include "tests/support/data/TestSheets.h"
#include "tools/fight/HeadlessHost.h"
#include "tools/fight/TraceWriter.h"

namespace pelor::sim {

/// A small fight to do things in by hand. Unless a test changes `info`, it is one hero against
/// another, and neither casts by itself.
class Arena : public testing::Test {
 protected:
  static constexpr int dummyRole = 1;  ///< Its one spell, `idleSpell`, is never ready.
  static constexpr int idleSpell = 1;
  static constexpr int fullHp = 12000;

  Arena();
  ~Arena() override;

  /// Level 50, with `fullHp`, 1000 physical attack and no defence or ratings.
  static Ref<CombatRoleDB> hero(int roleId = dummyRole);
  /// Makes `info` a fight of a level, each of whose waves is one monster of `dummyRole`'s kind.
  void useLevel(int waves);

  /// Makes the simulator and builds the first wave.
  void build();
  /// Also starts the wave and waits until the fighting has begun.
  void begin();
  void runFor(int milliseconds);

  Creature& unit(int id) { return *combat->getUnitById(id); }
  /// Adds the spell to the sheet, and has unit 1 cast it.
  void cast(const SheetSpellData& spell, Creature* target);

  /// The lines of the trace so far that hold `text`, without their time stamps.
  std::vector<std::string> events(std::string_view text);

  test::TestSheets sheets;
  Ref<CombatInfo> info;
  const Ref<fight::HeadlessHost> host = make<fight::HeadlessHost>();
  const Ref<LocalServerAPI> bridge = make<LocalServerAPI>();
  const Ref<fight::TraceWriter> trace = make<fight::TraceWriter>();
  Ref<ProxyCombatManager> combat;
};

}  // namespace pelor::sim
