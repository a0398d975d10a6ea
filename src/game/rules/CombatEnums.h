#pragma once

#include <cstdint>

/// The states and results of a fight. The server shares them, so no value may change.
namespace pelor::CombatEnums {

/// Pixels along the lane in 10000 ms.
inline constexpr std::int32_t Combat_Basic_MoveSpeed = 1800;

/// As the left camp sees it.
enum CombatResult : std::int32_t {
  CombatResult_Invalid = 0,
  CombatResult_Win = 1,
  CombatResult_Fail = 2,  ///< Also when the time has run out.
};

enum CombatState : std::int32_t {
  CombatState_None = 0,   ///< The wave is set up.
  CombatState_Start = 1,  ///< It has begun, but the camps have not hit each other.
  CombatState_Enter = 2,
  CombatState_End = 3,
};

enum CombatTextPromptType : std::int32_t {
  CombatTextPromptType_Immune = 1,
  CombatTextPromptType_Interrupt = 2,
  CombatTextPromptType_RemovedAura = 3,
};

}  // namespace pelor::CombatEnums
