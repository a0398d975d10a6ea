#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class DisplayObject;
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
  /// Keeps the tab out of sight while `popUp`, on the stage, stands over the bar's window: at 4:3
  /// the tab rests below the window's area, where a pop-up of the window's size leaves it showing.
  void hideToggleUnder(const Ref<DisplayObject>& popUp);

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void onToggle();
  void placeToggle();
  void openRecords();
  /// Pops `popUp` up over the bar's window.
  void showOverWindow(const Ref<DisplayObject>& popUp);

  Ref<GameImageButton> toggle_;
  bool isOpen_ = false;
  std::vector<Weak<DisplayObject>> toggleHiddenUnder_;
};

}  // namespace pelor::ui::kingwar
