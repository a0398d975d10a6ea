#pragma once

#include "game/records/ClimbLevelRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
class RankBadge;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::climb {

/// A line of the tower's ranking: the place, the player's head with level, the name and the best
/// level climbed. The player's own line has a background of its own. A cell without data draws
/// nothing.
class ClimbRankCell : public CellOf<ClimbLevelRankDB> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 87;

  explicit ClimbRankCell(bool isSelf = false) : isSelf_(isSelf) {}
  ~ClimbRankCell() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  /// Shows the record; the list calls it too. Null hides everything.
  void show(const Ref<ClimbLevelRankDB>& record);
  const Ref<RankBadge>& rank() const { return rank_; }
  const Ref<GameLabel>& nameLabel() const { return name_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  bool isSelf_;
  Ref<Sprite> content_;
  Ref<RankBadge> rank_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> best_;
};

}  // namespace pelor::ui::climb
