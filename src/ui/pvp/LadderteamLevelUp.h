#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class Quad;
}  // namespace pelor

namespace pelor::ui::pvp {

/// A ladder team has climbed a tier: over a dark layer the clip of the climb from `index` to the
/// next plays; the layer fades after 4 s, and the pop-up goes when the clip ends. It never holds
/// the screen: it takes no touches.
class LadderteamLevelUp : public Sprite {
 public:
  explicit LadderteamLevelUp(int index) : index_(index) {}
  ~LadderteamLevelUp() override;

  int index() const { return index_; }
  /// Pops it up, not modal.
  static void show(int index);

 protected:
  void onCreate() override;

 private:
  int index_;
};

}  // namespace pelor::ui::pvp
