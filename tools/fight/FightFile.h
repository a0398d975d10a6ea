#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/simulator/CombatInfo.h"

namespace pelor::fight {

/// A request that the player makes at a given time.
struct Input {
  enum class Request { CastSpell, CombatEscrow, CombatImmediatelyWin, CombatStart };

  int at = 0;
  Request request = Request::CombatStart;
  int argument = 0;  ///< The role id, or the state of automatic play.
};

/// One fight and all that is done in it. docs/fight-traces.md describes the file.
struct FightFile {
  /// Both throw if the text is not a fight, or the file cannot be read.
  static FightFile parse(std::string_view json);
  static FightFile load(const std::string& path);

  Ref<sim::CombatInfo> info;
  int startDelay = 0;  ///< From a wave's `RequireCombatRoles` to its `CombatStart`.
  int waveGap = 0;     ///< From a wave's `CombatStop` to the next `RequireCombatRoles`.
  std::vector<Input> inputs;
};

/// Loads a game-data file into the sheets. Throws `Error` if it is missing or damaged.
void loadGameData(const std::string& path);

/// Throws `Error` if the file cannot be read.
std::string readWholeFile(const std::string& path);

}  // namespace pelor::fight
