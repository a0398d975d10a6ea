#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class GameImageButton;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The bar at the foot of the bracket and the final: closed, only its tab shows above the screen's
/// lower edge; a tap on the tab slides it up, with the flower ranking, the player's supports and
/// the player's own records.
class KingCombatButton : public Sprite {
 public:
  static constexpr double Width = 800;
  static constexpr double Height = 72;

  double width() const override { return Width; }
  double height() const override { return Height; }

  bool isOpen() const { return isOpen_; }
  const Ref<GameImageButton>& toggle() const { return toggle_; }
  /// Where the bar rests while closed: just under the window's area.
  static double restingY();

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void onToggle();
  void placeToggle();
  void openRecords();

  Ref<GameImageButton> toggle_;
  bool isOpen_ = false;
};

}  // namespace pelor::ui::kingwar
