#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::ui::combatend {

/// A card of the defeat screen that points to one way of getting stronger. Its `arg` is the id of
/// the window where that is done.
///
/// Events: `Triggered` when tapped.
class CombatFailWarningPane : public SpriteButton {
 public:
  static constexpr double Width = 200;
  static constexpr double Height = 250;

  /// A kind outside 1 to 4 throws when it is made.
  explicit CombatFailWarningPane(int type) : type_(type) {}

  /// The window of a kind, or 0 for none.
  static int windowOf(int type);

  int type() const { return type_; }
  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void onCreate() override;

 private:
  int type_;
};

}  // namespace pelor::ui::combatend
