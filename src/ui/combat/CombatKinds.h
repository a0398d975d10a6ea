#pragma once

#include <initializer_list>

namespace pelor::ui::combat {

/// The kind of the fight that runs, as the director tells it now; 0 without a director.
int currentCombatKind();

/// Whether `kind` is one of `kinds`. The combat overlay decides most of what it shows by such
/// lists of combat kinds; each list is named where it is used.
constexpr bool isKindOf(int kind, std::initializer_list<int> kinds) {
  for (const int each : kinds) {
    if (each == kind) return true;
  }
  return false;
}

/// Kinds in which the ultimate buttons only show their state: fights that the server decides, and
/// replays.
inline constexpr std::initializer_list<int> kWatchOnlyKinds = {8, 15, 16, 17, 18, 29};

}  // namespace pelor::ui::combat
