#pragma once

namespace pelor::ui::guide {

/// The ultimates of the opening fight: a tap anywhere on the screen casts them.
inline bool tapsAnywhere(int actionId) {
  return actionId >= 1 && actionId <= 5;
}

/// The steps that point at an ultimate hold the fight until they are tapped.
inline bool pausesCombat(int actionId) {
  return tapsAnywhere(actionId) || actionId == 110 || actionId == 111;
}

/// The steps that lead to a person of the town, whom the bubble's own pointer walks to. 0: none.
inline int npcOf(int actionId) {
  if (actionId == 78) return 9;
  if (actionId == 91) return 10;
  return 0;
}

}  // namespace pelor::ui::guide
