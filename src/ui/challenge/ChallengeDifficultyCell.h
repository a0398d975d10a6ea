#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameImageButton;
}

namespace pelor::ui::challenge {

/// One difficulty of a challenge: its picture, locked below its player level, and otherwise the
/// stamina that a fight costs.
///
/// Events: `Triggered` with the difficulty's combat level, when the picture is tapped.
class ChallengeDifficultyCell : public Sprite {
 public:
  static constexpr double Width = 124;
  static constexpr double Height = 185;

  ChallengeDifficultyCell(int type, int difficulty);
  ~ChallengeDifficultyCell() override;

  int difficulty() const { return difficulty_; }
  const Ref<GameImageButton>& button() const { return button_; }
  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  int type_;
  int difficulty_;
  Ref<GameImageButton> button_;
};

}  // namespace pelor::ui::challenge
