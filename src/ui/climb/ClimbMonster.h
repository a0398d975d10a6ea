#pragma once

#include "game/data/sheets/SheetClimbLevelData.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class MovieClip;
}

namespace pelor::ui::climb {

/// The monster of one tower level, standing on its place of the floor: its figure facing the
/// player, its level's name above it, a red ring beneath it when the level carries a reward, and a
/// mark over the one to fight next. A tap on it, its name or its mark dispatches `Triggered`.
///
/// With the appearance effect a flash plays first and the figure shows half a second later; the
/// figure and the flash go with the monster.
class ClimbMonster : public SpriteButton {
 public:
  explicit ClimbMonster(bool playEffect = false) : playEffect_(playEffect) {}
  ~ClimbMonster() override;

  /// Shows the level at its place of the floor, 1 to 5.
  void updateInfo(int level, int place);

  int level() const { return level_; }
  /// The place on the floor.
  int index() const { return index_; }
  /// The level's row, once drawn; empty for a level that the sheet lacks.
  const Row<SheetClimbLevelData>& sheet() const { return sheet_; }
  /// Whether it is the next level to fight.
  bool isCurrentCombatMonster() const;
  /// The figure, once drawn.
  const Ref<MovieClip>& figure() const { return figure_; }
  /// The mark over the next level to fight, once drawn; none over the others.
  const Ref<MovieClip>& mark() const { return mark_; }

 protected:
  void onDispose() override;

 private:
  /// Adds the level's figure, name and marks; once, after `updateInfo`. Not the control's `draw`,
  /// which runs again whenever the control is validated.
  void showLevel();

  bool playEffect_;
  int level_ = 0;
  int index_ = 0;
  Row<SheetClimbLevelData> sheet_;
  Ref<MovieClip> figure_;
  Ref<MovieClip> mark_;
};

}  // namespace pelor::ui::climb
