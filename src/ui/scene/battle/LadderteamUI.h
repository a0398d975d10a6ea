#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

/// The team ladder's overlay, live and replayed: both players' heads, names and scores, read once
/// from the director's players' card. A replay moves the attacker's side 80 units right, a live
/// fight the defender's 40.
class LadderteamUI : public Sprite {
 protected:
  void onCreate() override;
};

}  // namespace pelor
