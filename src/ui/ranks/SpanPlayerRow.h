#pragma once

#include "game/records/ActivityRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
class RankBadge;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::ranks {

/// A player's row of a cross-server board, 570 by 100: the place, the head with the level, the
/// name with its server (green for the player's own row) and the score under `scoreTitle`.
class SpanPlayerRow : public CellOf<ActivityRankDB> {
 public:
  static constexpr double Width = 570;
  static constexpr double Height = 100;

  explicit SpanPlayerRow(std::string (*scoreTitle)()) : scoreTitle_(scoreTitle) {}
  ~SpanPlayerRow() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::string (*scoreTitle_)();
  Ref<RankBadge> badge_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
};

}  // namespace pelor::ui::ranks
