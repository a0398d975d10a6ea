#pragma once

#include "engine/base/Object.h"
#include "game/data/ReturnChain.h"

namespace pelor {

/// The argument of the campaign map. One record travels with the player through any number of
/// fights, so the way back survives them.
class LevelWindowData : public Object {
 public:
  // What the map does with the level on arrival.
  static constexpr int PLAY_ANIMATION = 1;    ///< points the arrow at it
  static constexpr int OPEN_WINDOW_DESC = 2;  ///< opens its pop-up
  static constexpr int OPEN_WINDOW_ONLY = 3;  ///< only shows its page

  explicit LevelWindowData(int level = 0, int type = OPEN_WINDOW_ONLY)
      : levelId(level), openType(type) {}

  /// A normal or an elite level, or 0.
  int levelId;
  int openType;

  /// The window that closing the map opens, or 0, with its argument and its return chain.
  int lastwindowId = 0;
  Value arg;
  ReturnChain lastArg;
};

}  // namespace pelor
