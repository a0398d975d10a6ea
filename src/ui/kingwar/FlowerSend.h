#pragma once

#include "engine/base/EventType.h"
#include "engine/base/Ref.h"

namespace pelor {
class KingsWarCombatPlayerDB;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The flower on its way, sent from a pair's pop-up or from the final window: one at a time for
/// the whole war, so that a screen closed and opened again while one waits sends no second.
///
/// A flower that goes through joins the player's supports and counts for its champion. When the
/// send ends, whichever way, the manager announces `FlowerSent`, so that the screen then shown
/// draws its flower buttons again.
class FlowerSend {
 public:
  static constexpr EventType FlowerSent = "kingWar_flowerSent";

  static bool isBusy();
  /// Sends a flower to `champion` for the stage; does nothing while another is on its way.
  static void send(int stage, const Ref<KingsWarCombatPlayerDB>& champion);
};

}  // namespace pelor::ui::kingwar
