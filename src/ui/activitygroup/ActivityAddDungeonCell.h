#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class GameLabel;
class TriggeredIcon;
struct SheetDungeonLevelData;
struct SheetRewardData;
}  // namespace pelor

namespace pelor::ui::activitygroup {

/// What a row of the dungeon-bonus pane stands for: double experience in a level, or an extra drop
/// of a level.
class DungeonBonus : public Object {
 public:
  DungeonBonus(Row<SheetDungeonLevelData> level, Row<SheetRewardData> drop)
      : level(level), drop(drop) {}

  Row<SheetDungeonLevelData> level;
  /// Absent for double experience.
  Row<SheetRewardData> drop;
};

/// A row of the dungeon-bonus pane: the bonus, and a way to the campaign map once the level is
/// open to the player.
class ActivityAddDungeonCell : public CellOf<DungeonBonus> {
 public:
  static constexpr double Width = 608;
  static constexpr double Height = 90;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void goToLevel();

  Ref<DisplayObject> background_;
  Ref<TriggeredIcon> icon_;
  Ref<GameLabel> text_;
};

}  // namespace pelor::ui::activitygroup
