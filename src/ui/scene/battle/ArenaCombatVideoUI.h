#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

/// The overlay of an arena or king-war replay: its title and both players' heads and names, read
/// once from the director's players' card.
class ArenaCombatVideoUI : public Sprite {
 protected:
  void onCreate() override;
};

}  // namespace pelor
