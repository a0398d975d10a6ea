#pragma once

#include "engine/display/Sprite.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetCanyonLevelData.h"

namespace pelor {
class MovieClip;
}

namespace pelor::ui::canyon {

/// One square of the board: a closed box, an opened one once the player has landed on it today,
/// or a monster that stands on it. It stands at its row's place on the board.
class CanyonNode : public Sprite {
 public:
  /// The square's picture kind that shows a monster.
  static constexpr int MonsterIcon = 6;

  void init(Row<SheetCanyonLevelData> row);
  int id() const { return row_ ? row_->LevelId : 0; }
  int type() const { return row_ ? row_->Icon : 0; }
  /// Draws the square as the player's record has it now.
  void updata();

  const Ref<MovieClip>& clip() const { return clip_; }

 protected:
  void onDispose() override;

 private:
  Row<SheetCanyonLevelData> row_;
  Ref<MovieClip> clip_;
};

}  // namespace pelor::ui::canyon
