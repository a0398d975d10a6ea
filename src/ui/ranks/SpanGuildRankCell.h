#pragma once

#include "game/records/GuildSpanRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class RankBadge;
class RankBandRewards;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::ranks {

/// A row of the guild board, 570 by 100: the place, the guild's name with its server (green for
/// the player's own guild), its points and what its rank wins, five rewards at most.
class SpanGuildRankCell : public CellOf<GuildSpanRankDB> {
 public:
  static constexpr double Width = 570;
  static constexpr double Height = 100;
  static constexpr int MostRewards = 5;

  ~SpanGuildRankCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& score() const { return score_; }
  const Ref<RankBandRewards>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBadge> badge_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  Ref<RankBandRewards> rewards_;
};

}  // namespace pelor::ui::ranks
