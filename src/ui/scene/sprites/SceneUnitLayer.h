#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class SceneUnit;

/// The layer of the unit sprites of a scene, hall or battle. Its children are unit sprites only,
/// and their order is the draw order: the scene re-sorts them every tick. In the hall it also hides
/// the avatars of other players while the hall asks it to.
///
/// The orders are not strict: an NPC is drawn behind every avatar of another y, whichever side it
/// is compared from. So they go only to a stable merge sort, never to `std::sort`.
class SceneUnitLayer : public Sprite {
 public:
  /// Inserts before the first sprite further down the screen, visible or hidden as the hall wants.
  void addUnit(const Ref<SceneUnit>& unit);
  /// Removes and disposes it.
  void removeUnit(const Ref<SceneUnit>& unit);

  /// Dead first, then from the top of the screen down, NPCs behind the avatars; ties by shape.
  void sortUnits();
  /// As `sortUnits`, but the player's own avatar over everything, and no NPC rule.
  void BossSortUnits();

  /// Hide or show the hall avatars of other players, with their labels and shadows. What is added
  /// later follows the last call.
  void hiddenUnit();
  void showUnit();

  /// Negative draws `a` first, positive `b`.
  static int compareByY(const SceneUnit& a, const SceneUnit& b);
  static int bossCompareByY(const SceneUnit& a, const SceneUnit& b);

 private:
  void showOthers(bool visible);
  template <class Compare>
  void sortBy(Compare compare);

  bool hidesOthers_ = false;
};

}  // namespace pelor
