#pragma once

#include "engine/base/Callback.h"
#include "game/data/Row.h"

namespace pelor {

struct SheetNPCData;

/// What the scene director asks of the hall scene, which lives in a feature above it. The hall
/// scene implements it beside `CommonScene`.
class IHallScene {
 public:
  virtual ~IHallScene() = default;

  /// Other players' avatars are hidden, for the rest of the run. The player card sets it and then
  /// announces `GameEvent::HALLSCENE_HIDDEN` on the scene manager.
  static inline bool IsHiddenUnit = false;

  /// Gets the NPC's row on arrival, or an empty row when another walk has replaced this one.
  using Arrival = Callback<void(Row<SheetNPCData>)>;

  /// Shows that city: set before `init` on a new scene, and again to switch cities.
  virtual void setHallsceneId(int city) = 0;
  /// Lets the other players of the city wander about, replacing any that do.
  virtual void enableBot() = 0;
  /// Walks the player's avatar to the NPC, and calls `arrived` when it is there.
  virtual void playerMoveToNPC(int npcId, Arrival arrived) = 0;
};

}  // namespace pelor
